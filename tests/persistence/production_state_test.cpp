/*
 * Checks how the state of the production lines goes into the saved record and comes back. A test
 * arranges slots and mines in a running scene, calls SaveStorageEntities and compares the record's
 * lists, or writes a record, restarts the scene and looks at the slots. A line is saved as three
 * parallel lists, item type, running flag and time left, with one entry for each open slot. In
 * them a running item has its seconds left, a waiting one -1, and an empty slot None, false and 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/storage.h"
#include "engine/log.h"
#include "persistence/save_serial.h"
#include "support/clock_fixture.h"
#include "support/log_lines.h"
#include "support/production_restarts.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

struct ProductionStateTest : testing_support::ProductionRestarts {
    UserData& Record() const { return scene->storage->GetUserData(); }
    // The count includes lines logged by earlier saves, so a test takes it before and after and
    // uses the difference.
    static long EmptySlotLines() { return testing_support::CountLogLines("СОХРАНИЛИ None 0"); }
    // Steel running with 12.5 s left in slot 0, Steel waiting in slot 1, slot 2 open and empty.
    void FillThreeSlots() {
        const testing_support::FactoryLine& alloys = scene->alloys;
        alloys.slots[1]->OpenItemWithoutMoney();
        alloys.slots[2]->OpenItemWithoutMoney();
        scene->SetStock(EntityType::Iron, 2);
        scene->SetStock(EntityType::Carbon, 1);
        alloys.Place(0, EntityType::Steel);
        // The 19 frames make 47.5 s of Steel's 60 s cycle, which leaves 12.5.
        scene->engine.RunFrames(19, 2.5f);
        scene->SetStock(EntityType::Iron, 0);  // what the ore mines made meanwhile
        alloys.Place(1, EntityType::Steel);
        // A frame with both items in place: the second lacks Iron and goes on waiting, while the
        // first runs down by another half second.
        scene->engine.Step(0.5f);
        // Puts back the half second, so that the tests can expect 12.5, which a float holds
        // exactly.
        scene->alloys.ItemIn(0)->SetRemainingTime(12.5f);
    }
};

TEST_F(ProductionStateTest, ThreeOpenSlotsSaveTheirItemsFlagsAndTimesAndComeBackTheSame) {
    FillThreeSlots();
    // Taken before the save, which logs a line for each empty open slot: the third of the alloys
    // and the first of the two other lines.
    const long emptyLines = EmptySlotLines();
    scene->storage->SaveStorageEntities();
    EXPECT_EQ(Record().alloyFactEntityType,
              (std::vector{EntityType::Steel, EntityType::Steel, EntityType::None}));
    EXPECT_EQ(Record().alloyFactIsMining, (std::vector{true, false, false}));
    EXPECT_EQ(Record().alloysRemainingTime, (std::vector{12.5f, -1.0f, 0.0f}));
    // Each other line has its one open slot, empty.
    EXPECT_EQ(Record().simpleProductFactEntityType, std::vector{EntityType::None});
    EXPECT_EQ(Record().smartRemainingTime, std::vector{0.0f});
    EXPECT_EQ(EmptySlotLines(), emptyLines + 3);

    Restart();  // the stamp was cleared at start-up: no time is credited
    const testing_support::FactoryLine& alloys = scene->alloys;
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_TRUE(alloys.slots[static_cast<std::size_t>(slot)]->IsOpenFactory()) << slot;
    }
    ASSERT_NE(alloys.ItemIn(0), nullptr);
    ASSERT_NE(alloys.ItemIn(1), nullptr);
    EXPECT_EQ(alloys.ItemIn(0)->GetEntityType(), EntityType::Steel);
    EXPECT_EQ(alloys.ItemIn(1)->GetEntityType(), EntityType::Steel);
    // Both slots hold Steel, so the types alone would not show that each got an item of its own.
    EXPECT_NE(alloys.ItemIn(0), alloys.ItemIn(1));
    EXPECT_TRUE(alloys.ItemIn(0)->IsMining());
    EXPECT_FALSE(alloys.ItemIn(1)->IsMining());
    EXPECT_EQ(alloys.ItemIn(0)->GetRemainingTime(), 12.5f);
    EXPECT_EQ(alloys.ItemIn(2), nullptr);
    EXPECT_TRUE(alloys.Placeholder(2).IsActiveSelf());
    EXPECT_TRUE(alloys.Buttons(0).IsActiveSelf());
    EXPECT_FALSE(alloys.Buttons(2).IsActiveSelf());
    EXPECT_FALSE(alloys.slots[1]->openBtn->IsActiveSelf());

    // The restored running item finishes its cycle without taking ingredients again.
    scene->SetStock(EntityType::Iron, 0);
    // The 27 frames make 13.5 s, enough for the 12.5 left but not for another 60 s cycle, so
    // exactly one Steel is made. With no Iron in stock, an item that had to pay again could not
    // finish.
    scene->engine.RunFrames(27, 0.5f);
    EXPECT_EQ(scene->Stock(EntityType::Steel), 1);
}

TEST_F(ProductionStateTest, EachOpenSlotKeepsItsPlaceAndALineWithNoneOpenSavesNothing) {
    // Stale lists from an earlier save, which the next save must replace whole.
    Record().alloyFactEntityType = {EntityType::Steel};
    Record().alloyFactIsMining = {true};
    Record().alloysRemainingTime = {5};
    // With no slot open the three lists must come out empty, not keep the stale entry.
    for (FactoryItem* slot : scene->alloys.slots) {
        slot->isOpen = false;
    }
    // An open slot whose placeholder went missing, with no item in it either.
    scene->components.Placeholder(0).SetActive(false);
    scene->components.slots[1]->OpenItemWithoutMoney();
    // No frame runs after this, so the item is saved as waiting, with false and -1.
    scene->components.Place(1, EntityType::SteamEngine);
    scene->storage->SaveStorageEntities();

    EXPECT_TRUE(Record().alloyFactEntityType.empty());
    EXPECT_TRUE(Record().alloyFactIsMining.empty());
    EXPECT_TRUE(Record().alloysRemainingTime.empty());
    // The empty first slot still takes an entry; without it the SteamEngine would come back one
    // slot too early.
    EXPECT_EQ(Record().simpleProductFactEntityType, (std::vector{EntityType::None, EntityType::SteamEngine}));
    EXPECT_EQ(Record().simpleProductFactIsMining, (std::vector{false, false}));
    EXPECT_EQ(Record().simpleRemainingTime, (std::vector{0.0f, -1.0f}));
}

TEST_F(ProductionStateTest, OnlyTheMinesOfOpenOresAreSaved) {
    scene->engine.Step(1);
    // A closed ore is left out of the map. The two open ones have run 1 s of their 10 s cycles and
    // are saved with 9.
    scene->storage->GetEntity(EntityType::Carbon)->isOpen = false;
    scene->storage->SaveStorageEntities();
    EXPECT_EQ(Record().oresFactoryTime,
              (std::map<EntityType, float>{{EntityType::Copper, 9}, {EntityType::Iron, 9}}));
}

TEST_F(ProductionStateTest, ADamagedRecordRestoresWhatItCanAndNothingElse) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    UserData damaged = Record();
    // Without a stamp the restart credits no time, so the restored values are the record's own.
    damaged.dateTimeOfPause = engine::DateTime();
    damaged.alloyFactEntityType = {EntityType::Steel, EntityType::Plastic, EntityType::Duralumin,
                                   EntityType::Steel, EntityType::Steel};
    damaged.alloyFactIsMining = {true, true, false, true, true};
    damaged.alloysRemainingTime = {kNaN, 5, 3, 5, 5};             // more slots than the line has
    damaged.simpleProductFactEntityType = {EntityType::StanokI};  // an item of another line
    damaged.simpleProductFactIsMining = {true};
    damaged.simpleRemainingTime = {5};
    // Goes through the same save the restarted scene loads from.
    SaveSerial::Instance().SaveUserData(damaged);

    Restart();
    const testing_support::FactoryLine& alloys = scene->alloys;
    ASSERT_NE(alloys.ItemIn(0), nullptr);
    EXPECT_TRUE(alloys.ItemIn(0)->IsMining());
    // A time that is not a number is restored as not started, while the item keeps its running
    // flag.
    EXPECT_EQ(alloys.ItemIn(0)->GetRemainingTime(), Mine::NOT_STARTED);
    // The entry that cannot be restored leaves its slot empty with the placeholder showing, and
    // the entries after it do not move up: Duralumin is still in slot 2.
    EXPECT_EQ(alloys.ItemIn(1), nullptr);
    EXPECT_TRUE(alloys.Placeholder(1).IsActiveSelf());
    ASSERT_NE(alloys.ItemIn(2), nullptr);
    EXPECT_EQ(alloys.ItemIn(2)->GetEntityType(), EntityType::Duralumin);
    EXPECT_FALSE(alloys.ItemIn(2)->IsMining());
    EXPECT_EQ(scene->components.ItemIn(0), nullptr);

    // A running item restored without its time starts a full cycle.
    scene->engine.Step(1);
    // One second off Steel's full cycle of 60.
    EXPECT_EQ(alloys.ItemIn(0)->GetRemainingTime(), 59);
}

}  // namespace
}  // namespace game
