#include <gtest/gtest.h>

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
    std::size_t parentsWithNodes = 0;
    for (const EntityTemplateData& entity : catalogue.entities) {
        const MapLayout::Node* node = layout.Find(entity.entityType);
        ASSERT_EQ(node != nullptr, entity.kind != EntityKind::Ore) << EntityTypeName(entity.entityType);
        if (node == nullptr) {
            continue;
        }
        EXPECT_TRUE(places.emplace(node->position.x, node->position.y).second) << EntityTypeName(node->type);
        // Any node can be brought to the middle of the view with map all around it.
        EXPECT_LE(std::abs(node->position.x) + view.x / 2, layout.size.x / 2 + 0.01f);
        EXPECT_LE(std::abs(node->position.y) + view.y / 2, layout.size.y / 2 + 0.01f);
        for (EntityType parent : entity.parents) {
            parentsWithNodes += layout.Find(parent) != nullptr ? 1 : 0;
        }
        for (const auto* needs : {&entity.parents, &entity.ingredients}) {
            for (EntityType need : *needs) {
                if (const MapLayout::Node* above = layout.Find(need)) {
                    EXPECT_GT(above->position.y, node->position.y)
                        << EntityTypeName(need) << " above " << EntityTypeName(node->type);
                }
            }
        }
    }
    EXPECT_EQ(layout.links.size(), parentsWithNodes);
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
