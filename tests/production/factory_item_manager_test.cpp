/*
 * Drives the manager of a three-slot factory line as a player would: record a slot, then choose a
 * product for it or clear it. The tests follow the item between its slot and the container where
 * unused items are parked, and check the ingredient stock, the slot's placeholder and buttons, and
 * the number of saves. Time moves only when a test steps the engine, so placing an item and
 * starting its cycle can be checked separately.
 */
#include <gtest/gtest.h>

#include "core/storage.h"
#include "engine/log.h"
#include "production/factory_item_manager.h"
#include "support/booster_fixture.h"
#include "support/factory_line.h"
#include "support/log_lines.h"
#include "support/store_fixture.h"

namespace game {
namespace {

using testing_support::FactoryLine;

// An alloy line of three open slots offering Steel (2 Iron, 1 Carbon) and Duralumin (no ingredients).
struct FactoryItemManagerTest : testing_support::IdleBoosters {
    engine::Engine engine;
    Storage* storage = nullptr;
    FactoryLine line;

    // The store is built before the line, with Iron at 5 and Carbon at 3. One Steel cycle
    // therefore leaves 3 Iron and 2 Carbon, and a full refund restores 5 and 3.
    void SetUp() override {
        IdleBoosters::SetUp();
        testing_support::StoreBuilder builder(engine);
        builder.Template<Ore>(EntityType::Iron, true).currentCount = 5;
        builder.Template<Ore>(EntityType::Carbon, true).currentCount = 3;
        Alloy& steel = builder.Template<Alloy>(EntityType::Steel, true);
        // The two lists are matched by index: 2 Iron, then 1 Carbon.
        steel.ingredients = {EntityType::Iron, EntityType::Carbon};
        steel.ingredientCount = {2, 1};
        builder.Template<Alloy>(EntityType::Duralumin, true);
        builder.Template<Alloy>(EntityType::Plastic, true);  // offered by no item of the line
        storage = &builder.Build();
        line = testing_support::BuildFactoryLine(
            engine,
            {.products = {EntityType::Steel, EntityType::Duralumin}, .slotCount = 3, .openAtStart = 3});
    }

    int Stock(EntityType type) const { return storage->GetEntity(type)->currentCount; }
    // Counts matching lines in the whole log, so tests take the count beforehand and compare the
    // difference.
    static long Saves() { return testing_support::CountLogLines("Game data saved!"); }
    // Every item of a product the line holds, parked or placed.
    std::vector<SmartMine*> ItemsOf(EntityType type) const {
        std::vector<SmartMine*> found;
        // The argument includes inactive objects; without it parked items would be missed and a
        // needless clone could not be told from a reused item.
        for (SmartMine* mine : line.root->GetComponentsInChildren<SmartMine>(true)) {
            if (mine->GetEntityType() == type) {
                found.push_back(mine);
            }
        }
        return found;
    }
    // An empty slot has three signs that must agree: no item, a visible placeholder and hidden
    // buttons.
    void ExpectEmpty(int slot) const {
        EXPECT_EQ(line.ItemIn(slot), nullptr);
        EXPECT_TRUE(line.Placeholder(slot).IsActiveSelf());
        EXPECT_FALSE(line.Buttons(slot).IsActiveSelf());
    }
};

TEST_F(FactoryItemManagerTest, PlacingFillsTheRecordedEmptySlotAndSaves) {
    const long saves = Saves();
    // Records both the slot and the product it shows. This has to come first, because the
    // replacement that follows is given only a product and acts on the recorded slot.
    line.manager->SetCurrentFactoryIndex(1);
    EXPECT_EQ(line.manager->currentEntityType, EntityType::None);
    EXPECT_EQ(line.manager->currentFactoryIndex, 1);

    line.manager->ReplaceScrollItemByOther(EntityType::Steel);
    SmartMine* steel = line.ItemIn(1);
    ASSERT_NE(steel, nullptr);
    EXPECT_EQ(steel->GetEntityType(), EntityType::Steel);
    EXPECT_EQ(&line.Slot(1).GetChild(0), &steel->GetSceneObject());
    EXPECT_FALSE(line.Placeholder(1).IsActiveSelf());
    EXPECT_TRUE(line.Buttons(1).IsActiveSelf());
    EXPECT_EQ(Saves(), saves + 1);

    engine.Step(1);  // the placed item produces
    EXPECT_TRUE(steel->IsMining());
    // The cycle takes its 2 Iron when it starts, on the first step and not on placement: 5 - 2 =
    // 3.
    EXPECT_EQ(Stock(EntityType::Iron), 3);

    line.manager->SetCurrentFactoryIndex(1);
    EXPECT_EQ(line.manager->currentEntityType, EntityType::Steel);
    line.manager->ReplaceScrollItemByOther(EntityType::Steel);  // the same product: nothing, no save
    EXPECT_EQ(line.ItemIn(1), steel);
    EXPECT_TRUE(steel->IsMining());
    EXPECT_EQ(Saves(), saves + 1);
}

TEST_F(FactoryItemManagerTest, RemovingAnItemRefundsARunningCycleParksTheItemAndSaves) {
    struct Case {
        const char* name;
        int framesBeforeRemoving;
        int ironWhileInSlot;
    };
    // Three frames in, the cycle holds 2 Iron, so 3 are left and removal brings back 5. An item
    // that never ran took nothing, and must stay at 5 rather than rise to 7.
    const Case cases[] = {{"running", 3, 3}, {"never ran", 0, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        line.Place(0, EntityType::Steel);
        SmartMine* steel = line.ItemIn(0);
        engine.RunFrames(c.framesBeforeRemoving, 1);
        EXPECT_EQ(Stock(EntityType::Iron), c.ironWhileInSlot);

        const long saves = Saves();
        line.Remove(0);
        EXPECT_EQ(Stock(EntityType::Iron), 5);
        EXPECT_EQ(Stock(EntityType::Carbon), 3);
        ExpectEmpty(0);
        EXPECT_FALSE(steel->IsMining());
        EXPECT_FALSE(steel->GetSceneObject().IsActiveSelf());
        EXPECT_EQ(steel->GetSceneObject().GetParent(), line.manager->container);
        EXPECT_EQ(line.manager->currentEntityType, EntityType::None);
        EXPECT_EQ(Saves(), saves + 1);

        // Twenty steps of 1 s outlast Steel's 10 s cycle, so an item still running while parked
        // would have changed the stock by now.
        engine.RunFrames(20, 1);  // parked: takes and makes nothing
        EXPECT_EQ(Stock(EntityType::Iron), 5);
        EXPECT_EQ(Stock(EntityType::Steel), 0);
    }
}

TEST_F(FactoryItemManagerTest, ASecondSlotOfAProductGetsAWaitingCloneAndAParkedCopyIsReusedLater) {
    line.Place(0, EntityType::Steel);
    // Three steps bring the first item from 10 s to 7 s, so a clone that copied its source's
    // progress would differ from a fresh one.
    engine.RunFrames(3, 1);
    SmartMine* first = line.ItemIn(0);
    ASSERT_TRUE(first->IsMining());

    line.Place(1, EntityType::Steel);
    SmartMine* clone = line.ItemIn(1);
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, first);
    EXPECT_EQ(ItemsOf(EntityType::Steel).size(), 2u);
    // The clone starts waiting with the full time, whatever its source was doing.
    EXPECT_FALSE(clone->IsMining());
    EXPECT_EQ(clone->remainingTime, 10);
    EXPECT_EQ(clone->hoursTxt->color.a, SmartMine::WAITING_ALPHA);
    // The clone needs a text of its own, or the two items would overwrite each other's time
    // display.
    EXPECT_NE(clone->hoursTxt, first->hoursTxt);
    EXPECT_TRUE(first->IsMining());
    EXPECT_EQ(first->remainingTime, 7);
    EXPECT_EQ(Stock(EntityType::Iron), 3);  // the clone took nothing yet

    line.Remove(1);
    line.Place(2, EntityType::Steel);
    // The parked clone is taken before another is made, so the line still holds two Steel items.
    EXPECT_EQ(line.ItemIn(2), clone);
    EXPECT_EQ(ItemsOf(EntityType::Steel).size(), 2u);
    EXPECT_FALSE(clone->IsMining());
}

TEST_F(FactoryItemManagerTest, ChoosingAnotherProductParksTheOldItemWithItsRefund) {
    line.Place(0, EntityType::Steel);
    engine.RunFrames(2, 1);
    SmartMine* steel = line.ItemIn(0);
    const long saves = Saves();

    line.Place(0, EntityType::Duralumin);
    SmartMine* duralumin = line.ItemIn(0);
    ASSERT_NE(duralumin, nullptr);
    EXPECT_EQ(duralumin->GetEntityType(), EntityType::Duralumin);
    EXPECT_FALSE(duralumin->IsMining());
    // The refund makes it 3 + 2 = 5, and Duralumin, having no ingredients, takes nothing.
    EXPECT_EQ(Stock(EntityType::Iron), 5);
    EXPECT_FALSE(steel->IsMining());
    EXPECT_FALSE(steel->GetSceneObject().IsActiveSelf());
    EXPECT_TRUE(line.Buttons(0).IsActiveSelf());
    EXPECT_FALSE(line.Placeholder(0).IsActiveSelf());
    // Parking the old item and placing the new one count as one change, with a single save.
    EXPECT_EQ(Saves(), saves + 1);
}

TEST_F(FactoryItemManagerTest, AProductTheLineHasNoItemForLeavesTheSlotAsItWas) {
    const long saves = Saves();
    // Plastic is open in the store but no item of this line makes it, so being open is not enough
    // to be placed.
    line.Place(0, EntityType::Plastic);
    ExpectEmpty(0);

    line.Place(1, EntityType::Steel);
    engine.Step(1);
    SmartMine* steel = line.ItemIn(1);
    // None tags the placeholders, which a hidden one of another slot must not stand in for.
    for (EntityType missing : {EntityType::Plastic, EntityType::None}) {
        line.Place(1, missing);
        EXPECT_EQ(line.ItemIn(1), steel);
        EXPECT_EQ(&line.Slot(1).GetChild(0), &steel->GetSceneObject());
        EXPECT_TRUE(steel->IsMining());
    }
    EXPECT_EQ(line.Placeholder(1).GetParent(), &line.Slot(1));
    EXPECT_EQ(Saves(), saves + 1);  // only the placement that happened
}

TEST_F(FactoryItemManagerTest, SlotIndexesOutsideTheLineAreRefused) {
    // The slots are 0 to 2, so 3 is the first index past the end.
    for (int index : {-1, 3, 100}) {
        SCOPED_TRACE(index);
        line.manager->SetCurrentFactoryIndex(0);
        line.manager->SetCurrentFactoryIndex(index);
        EXPECT_EQ(line.manager->currentFactoryIndex, 0);
        line.manager->DisableItemInFactory(index);
        // Slot 0 is still the recorded index, yet Steel chosen after a refused index must not land
        // there. The loop at the end checks this.
        line.manager->ReplaceScrollItemByOther(EntityType::Steel);
        EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                          "FactoryItemManager: there is no slot " + std::to_string(index)));
    }
    for (int slot = 0; slot < 3; ++slot) {
        ExpectEmpty(slot);
    }
}

TEST_F(FactoryItemManagerTest, ASlotShowingTwoTaggedObjectsIsReportedAndTheFirstWins) {
    line.Place(0, EntityType::Steel);
    // Shows the placeholder beside the placed item, a state that normal placing avoids. Steel is
    // the slot's first child, so it is the one recorded.
    line.Placeholder(0).SetActive(true);
    line.manager->SetCurrentFactoryIndex(0);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                      "Ошибка: не должно быть более одного элемента в фабрике!"));
    EXPECT_EQ(line.manager->currentEntityType, EntityType::Steel);
}

TEST_F(FactoryItemManagerTest, PlacingAsRestoredRunningTakesNoIngredients) {
    line.manager->SetCurrentFactoryIndex(0);
    // The flag marks a cycle whose ingredients were paid for before the save. After 1 s the
    // remaining time goes from 4 to 3 and Iron stays at 5, where a fresh start would leave 3.
    EXPECT_TRUE(line.manager->ReplaceEmptyByItem(EntityType::Steel, true));
    SmartMine* steel = line.ItemIn(0);
    steel->SetRemainingTime(4);
    engine.Step(1);
    EXPECT_TRUE(steel->IsMining());
    EXPECT_EQ(steel->remainingTime, 3);
    EXPECT_EQ(Stock(EntityType::Iron), 5);
}

TEST_F(FactoryItemManagerTest, UpdateOpenItemsPlacesEveryOpenProductInSlotOrder) {
    // With Duralumin closed, Steel alone is both open and offered by the line. It takes slot 0,
    // and slot 1 stays empty even though Plastic is open.
    storage->GetEntity(EntityType::Duralumin)->isOpen = false;
    line.manager->UpdateOpenItems();
    ASSERT_NE(line.ItemIn(0), nullptr);
    EXPECT_EQ(line.ItemIn(0)->GetEntityType(), EntityType::Steel);
    EXPECT_EQ(line.ItemIn(1), nullptr);
}

}  // namespace
}  // namespace game
