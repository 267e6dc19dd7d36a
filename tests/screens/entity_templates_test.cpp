/*
 * Builds a three-entity catalogue by hand, turns it into templates with MakeEntityTemplates, and
 * checks that a Storage given those templates serves live entities carrying the catalogue's
 * values. It uses a bare engine and no game scene, so it depends on none of the shipped numbers.
 */
#include <gtest/gtest.h>

#include "core/storage.h"
#include "screens/art/entity_art.h"
#include "screens/entity_templates.h"

namespace game {
namespace {

TEST(EntityTemplates, BecomeLiveEntitiesOfTheirKindWithTheCataloguesValues) {
    Catalogue catalogue;
    EntityTemplateData copper;
    copper.entityType = EntityType::Copper;
    copper.kind = EntityKind::Ore;
    copper.isOpen = true;
    copper.minedCountPerCycle = 3;
    copper.timePerCycle = 4;
    copper.nextEntityType = EntityType::Iron;
    EntityTemplateData steel;
    steel.entityType = EntityType::Steel;
    steel.kind = EntityKind::Alloy;
    steel.openPrice = 500;
    steel.ingredients = {EntityType::Iron, EntityType::Carbon};
    // Runs parallel to ingredients, entry by entry: here a batch takes 2 Iron and 1 Carbon.
    steel.ingredientCount = {2, 1};
    steel.parents = {EntityType::Iron};
    EntityTemplateData cutter;
    cutter.entityType = EntityType::Cutter;
    cutter.kind = EntityKind::Invention;
    catalogue.entities = {copper, steel, cutter};

    engine::Engine engine;
    engine::SceneObject& storeObject = engine.GetScene().CreateObject("Storage");
    // Kept inactive until prefabs is filled, so that Storage does not start up with no templates
    // to make its entities from.
    storeObject.SetActive(false);
    Storage& storage = storeObject.AddComponent<Storage>();
    storage.prefabs = MakeEntityTemplates(engine.GetScene(), catalogue);
    storeObject.SetActive(true);

    const auto* liveCopper = storage.GetEntity<Ore>(EntityType::Copper);
    ASSERT_NE(liveCopper, nullptr);
    EXPECT_EQ(liveCopper->GetNextEntityType(), EntityType::Iron);
    EXPECT_EQ(liveCopper->GetMinedCountPerCycle(), 3);
    EXPECT_TRUE(liveCopper->IsOpen());
    auto* liveSteel = storage.GetEntity<Alloy>(EntityType::Steel);
    ASSERT_NE(liveSteel, nullptr);
    EXPECT_EQ(liveSteel->GetIngredientCount(), (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(liveSteel->GetOpenPrice(), 500.0);
    // Of the three entries only Cutter has the kind Invention, so a count of 1 also shows that the
    // ore and the alloy were kept out.
    EXPECT_EQ(storage.GetAllInventions().size(), 1u);
    EXPECT_NE(art::EntityPicture(EntityType::Steel, EntityKind::Alloy), nullptr);
}

}  // namespace
}  // namespace game
