/*
 * Checks how the storage turns templates into live clones sorted by kind, what it reports for
 * doubles and unknown types, and how it derives the game level. These tests hand their templates
 * to the builder first and then call Build, which returns the storage under test. The last two
 * tests concern the singleton lookup, with the monitor controller as the example.
 */
#include <gtest/gtest.h>

#include "core/storage.h"
#include "engine/log.h"
#include "monitor/monitor_controller.h"
#include "support/store_fixture.h"

namespace game {
namespace {

using testing_support::StoreBuilder;

// The engine is declared before the builder because the builder is constructed from it and must be
// destroyed first.
struct StorageTest : testing::Test {
    engine::Engine engine;
    StoreBuilder builder{engine};
};

TEST_F(StorageTest, ClonesEachTemplateIntoItsKindListAndSkipsObjectsWithoutAnEntity) {
    builder.Template<Ore>(EntityType::Copper, true);
    builder.Template<Alloy>(EntityType::Steel);
    builder.AddPlainTemplate(engine.GetScene().CreateTemplate("decoration"));
    builder.Template<SimpleProduct>(EntityType::SteamEngine);
    builder.Template<SmartProduct>(EntityType::StanokII);
    builder.Template<Invention>(EntityType::Cutter);
    builder.Template<Product>(EntityType::Engine);  // a plain product goes into no list
    Storage& storage = builder.Build();

    EXPECT_EQ(storage.GetAllOre().size(), 1u);
    EXPECT_EQ(storage.GetAllAlloy().size(), 1u);
    EXPECT_EQ(storage.GetAllSimpleProducts().size(), 1u);
    EXPECT_EQ(storage.GetAllSmartProducts().size(), 1u);
    EXPECT_EQ(storage.GetAllInventions().size(), 1u);
    // Seven templates went in and six clones come out: one for each list plus the plain product.
    // Only the decoration, which has no entity, is skipped.
    EXPECT_EQ(storage.GetSceneObject().GetChildCount(), 6u);
    engine::SceneObject* live = storage.GetPrefabByType(EntityType::Copper);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetParent(), &storage.GetSceneObject());
    EXPECT_TRUE(storage.IsOpen(EntityType::Copper));

    storage.AddMinedResource(EntityType::Copper, 7);
    // 8 is more than the 7 in stock, so this call changes nothing; the next one leaves 7 - 3 = 4.
    storage.MinusMinedResource(EntityType::Copper, 8);
    storage.MinusMinedResource(EntityType::Copper, 3);
    EXPECT_EQ(storage.GetEntity(EntityType::Copper)->GetCurrentCount(), 4);

    storage.OnCreate();  // a second run of the creation step changes nothing
    EXPECT_EQ(storage.GetSceneObject().GetChildCount(), 6u);
    EXPECT_EQ(storage.GetAllOre().size(), 1u);
}

TEST_F(StorageTest, ASecondTemplateOfATypeIsReportedAndTheRestStillLoads) {
    // The counts 1 and 2 tell the two Copper templates apart, so the check below shows that the
    // first one was kept.
    builder.Template<Ore>(EntityType::Copper).currentCount = 1;
    builder.Template<Ore>(EntityType::Copper).currentCount = 2;
    builder.Template<Ore>(EntityType::Iron);
    Storage& storage = builder.Build();
    EXPECT_EQ(storage.GetEntity(EntityType::Copper)->GetCurrentCount(), 1);
    EXPECT_NE(storage.GetPrefabByType(EntityType::Iron), nullptr);
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error, "Storage: a second template of Copper is ignored"));
}

TEST_F(StorageTest, UnknownTypesAndOresWithoutTimeAreReported) {
    Storage& storage = builder.Build();
    // Drops what was logged while building, so the message checked next comes from the lookup.
    engine::Log::Clear();
    EXPECT_EQ(storage.GetPrefabByType(EntityType::None), nullptr);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "GetPrefabByType None"));
    // -1 means that no time is recorded for the ore, which keeps it distinct from a time that has
    // run down to 0.
    EXPECT_EQ(storage.GetRemainingTimeByType(EntityType::Copper), -1.0f);
    storage.oreRemainingTimeEntities[EntityType::Copper] = 4;
    EXPECT_EQ(storage.GetRemainingTimeByType(EntityType::Copper), 4.0f);
}

TEST_F(StorageTest, GameLevelFollowsTheFirstOpenOfFourProducts) {
    // Templates are added from the highest level down, so the result can't come from their order.
    for (EntityType type :
         {EntityType::JetEngine, EntityType::CPU, EntityType::ElectroEngine, EntityType::Engine}) {
        builder.Template<SimpleProduct>(type);
    }
    Storage& storage = builder.Build();
    auto open = [&](EntityType type) { storage.GetEntity(type)->SetOpen(); };
    // The most advanced open product decides, whether or not those below it are open. With none
    // open the level is 1, ElectroEngine alone gives 3 while Engine is still closed, CPU gives 4
    // and JetEngine 5.
    EXPECT_EQ(storage.GetGameLevel(), 1);
    open(EntityType::ElectroEngine);
    EXPECT_EQ(storage.GetGameLevel(), 3);
    open(EntityType::Engine);
    open(EntityType::CPU);
    EXPECT_EQ(storage.GetGameLevel(), 4);
    open(EntityType::JetEngine);
    EXPECT_EQ(storage.GetGameLevel(), 5);
}

TEST(Singleton, MakesAnObjectNamedAfterTheKindOnceAndForgetsADestroyedOne) {
    engine::Engine engine;
    MonitorController& first = MonitorController::Instance();
    EXPECT_EQ(first.GetSceneObject().GetName(), "MonitorController");
    EXPECT_EQ(&MonitorController::Instance(), &first);
    // One root object after two calls shows that the second call made nothing new.
    EXPECT_EQ(engine.GetScene().GetRootCount(), 1u);

    // A second one placed in the scene removes itself in its creation step.
    engine::SceneObject& duplicate = engine.GetScene().CreateObject("another");
    duplicate.AddComponent<MonitorController>();
    EXPECT_TRUE(duplicate.IsDestroyed());

    engine.GetScene().Destroy(first.GetSceneObject());
    // After this step `first` may no longer exist and must not be used. The new instance is
    // checked by its state and name, because its address could happen to equal the old one.
    engine.Step(0.1f);
    MonitorController& second = MonitorController::Instance();
    EXPECT_FALSE(second.IsDestroyed());
    EXPECT_EQ(second.GetSceneObject().GetName(), "MonitorController");
}

TEST(Singleton, FindsAnActiveOneInTheSceneBeforeMakingOne) {
    engine::Engine engine;
    engine::SceneObject& placed = engine.GetScene().CreateObject("hud");
    // The component is added while its object is inactive, and the object is switched on only
    // afterwards. Instance must still return this one and not make another.
    placed.SetActive(false);
    auto& hidden = placed.AddComponent<MonitorController>();
    placed.SetActive(true);
    EXPECT_EQ(&MonitorController::Instance(), &hidden);
}

}  // namespace
}  // namespace game
