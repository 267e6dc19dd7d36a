#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "content/game_content.h"
#include "screens/map_layout.h"

namespace game {
namespace {

EntityTemplateData Entity(EntityType type, EntityKind kind, std::vector<EntityType> parents = {},
                          std::vector<EntityType> ingredients = {}) {
    EntityTemplateData entity;
    entity.entityType = type;
    entity.kind = kind;
    entity.parents = std::move(parents);
    entity.ingredients = std::move(ingredients);
    entity.ingredientCount.assign(entity.ingredients.size(), 1);
    return entity;
}

TEST(MapLayout, PutsEveryNodeBelowWhatItNeedsAndNoTwoInOnePlace) {
    const Catalogue& catalogue = LoadGameContent(ShippedAssetDir()).content.catalogue;
    const engine::Vec2 view{1000, 1200};
    const MapLayout layout = LayOutInventionMap(catalogue, view);
    std::set<std::pair<float, float>> places;
    std::size_t needsWithNodes = 0;
    for (const EntityTemplateData& entity : catalogue.entities) {
        const MapLayout::Node* node = layout.Find(entity.entityType);
        ASSERT_EQ(node != nullptr, entity.kind != EntityKind::Ore) << EntityTypeName(entity.entityType);
        if (node == nullptr) {
            continue;
        }
        EXPECT_TRUE(places.emplace(node->position.x, node->position.y).second) << EntityTypeName(node->type);
        // Its whole cell lies on the map, whose edges are those of the cells: no empty band around them.
        EXPECT_LE(std::abs(node->position.x) + layout.cell.x / 2, layout.size.x / 2 + 0.01f);
        EXPECT_LE(std::abs(node->position.y) + layout.cell.y / 2, layout.size.y / 2 + 0.01f);
        // In a cell of the one grid, so a view whose edges are on the cells' cuts no node.
        const float column = (node->position.x + layout.size.x / 2 - layout.margin.x) / layout.cell.x;
        EXPECT_FLOAT_EQ(column - std::floor(column), 0.5f) << EntityTypeName(node->type);
        std::set<EntityType> needs(entity.parents.begin(), entity.parents.end());
        for (EntityType need : entity.ingredients) {
            const EntityTemplateData* made = catalogue.Find(need);
            if (made != nullptr && made->kind != EntityKind::Alloy) {
                needs.insert(need);
            }
        }
        needsWithNodes += static_cast<std::size_t>(std::count_if(
            needs.begin(), needs.end(), [&](EntityType need) { return layout.Find(need) != nullptr; }));
        for (const auto* needs : {&entity.parents, &entity.ingredients}) {
            for (EntityType need : *needs) {
                if (const MapLayout::Node* above = layout.Find(need)) {
                    EXPECT_GT(above->position.y, node->position.y)
                        << EntityTypeName(need) << " above " << EntityTypeName(node->type);
                }
            }
        }
    }
    // Every need is drawn, ingredients too (but for the alloys, which most things are made of): the
    // Machine is joined to the Gear it is made of.
    EXPECT_EQ(layout.links.size(), needsWithNodes);
    EXPECT_NE(
        std::find(layout.links.begin(), layout.links.end(), std::pair{EntityType::Gear, EntityType::StanokI}),
        layout.links.end());
    EXPECT_EQ(layout.margin.x, 0);
    EXPECT_EQ(layout.margin.y, 0);
    // Whole cells fill the view, none smaller than a node needs.
    EXPECT_FLOAT_EQ(layout.cell.x, 1000.0f / 3);
    EXPECT_FLOAT_EQ(layout.cell.y, 300);
}

TEST(MapLayout, CutsALoopInTheDataInsteadOfFollowingIt) {
    Catalogue catalogue;
    catalogue.entities = {Entity(EntityType::Steel, EntityKind::Alloy, {EntityType::Cutter}),
                          Entity(EntityType::Cutter, EntityKind::SimpleProduct, {EntityType::Steel}),
                          Entity(EntityType::Iron, EntityKind::Ore)};
    const MapLayout layout = LayOutInventionMap(catalogue, {1000, 1200});
    EXPECT_EQ(layout.nodes.size(), 2u);
    EXPECT_EQ(layout.tiers, 2);
}

}  // namespace
}  // namespace game
