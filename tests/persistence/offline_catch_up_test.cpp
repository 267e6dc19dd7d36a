/*
 * Checks what a production record gains for the time the game was away. A started scene supplies
 * the record and the storage; a test writes saved times and a pause stamp into the record, runs
 * InitTimeAfterPause again, then reads the stock and the times left. The clock is fixed, so the
 * time away runs from the stamp to a known now. The expected numbers put the cap at 300 seconds:
 * an ore with a 10 second cycle gets 30 cycles from them, and one more if a cycle was already due
 * when saved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "core/storage.h"
#include "engine/date_time.h"
#include "persistence/cycle_credit.h"
#include "support/clock_fixture.h"
#include "support/production_scene.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

using engine::DateTime;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The catch-up run again on a started scene's record, at a fixed now.
struct OfflineCatchUpTest : testing_support::FixedClock {
    // Declared before the scene, so it is destroyed after it and the scene has its folder to the
    // end.
    testing_support::ScratchFolder folder;
    std::optional<testing_support::ProductionScene> scene;

    void SetUp() override {
        FixedClock::SetUp();
        // Built once the clock is fixed, as the start-up runs the catch-up too and must see the
        // same now.
        scene.emplace(folder.Path());
    }
    UserData& Record() const { return scene->storage->GetUserData(); }
    // The catch-up clears the stamp it has credited, so the stamp is written again before the
    // call.
    void CatchUp(DateTime stamp) const {
        Record().dateTimeOfPause = stamp;
        scene->storage->InitTimeAfterPause();
    }
    // The flags are all false and match the types in number, while the times are stored as given.
    // The batches expected from such a record show that a slot counts as producing by its saved
    // time, not by its flag.
    void SetAlloyRecord(std::vector<EntityType> types, std::vector<float> times) const {
        Record().alloyFactEntityType = std::move(types);
        Record().alloyFactIsMining.assign(Record().alloyFactEntityType.size(), false);
        Record().alloysRemainingTime = std::move(times);
    }
};

DateTime At(int year, unsigned month, unsigned day, int hour, int minute, int second) {
    return DateTime::FromCivil(year, month, day, hour, minute, second, engine::DateTimeKind::Local);
}

// The time away counts whole dates as well as the time of day. Copper's cycle is 10 seconds.
TEST_F(OfflineCatchUpTest, AnOreGetsTheWholeCyclesOfTheTimeAwayUpToTheCap) {
    struct Case {
        const char* name;
        DateTime stamp;
        float saved;
        int cycles;
        float remaining;
        // The two rows that cross a date set their own now; the others take this one.
        DateTime now = testing_support::Now();
    };
    // Not midnight to the tick, but still without a whole second in its time of day; the table
    // expects no credit for it, as for midnight itself.
    const DateTime halfPastMidnight(At(2026, 5, 4, 0, 0, 0).Ticks() + DateTime::kTicksPerSecond / 2,
                                    engine::DateTimeKind::Local);
    // With 4 s left and 120 s away, cycles end at 4, 14 and so on to 114: that is 12, with 4 s
    // left of the next. A mine not started begins a full cycle, so 25 s give 2 cycles and leave 5.
    // A saved -0.25 is one cycle due at once, and the 5 s away leave 5 of the next.
    const Case cases[] = {
        {"three hours", testing_support::SecondsBefore(3 * 3600), 4, 30, 4},
        {"two minutes", testing_support::SecondsBefore(120), 4, 12, 4},
        {"two seconds", testing_support::SecondsBefore(2), 4, 0, 2},
        {"credited already", DateTime(), 4, 0, 4},
        {"stamped at midnight", At(2026, 5, 4, 0, 0, 0), 4, 0, 4},
        {"stamped half a second after midnight", halfPastMidnight, 4, 0, 4},
        {"stamped later than now", testing_support::SecondsBefore(-600), 4, 0, 4},
        {"mine not started", testing_support::SecondsBefore(25), Mine::NOT_STARTED, 2, 5},
        {"due when saved", testing_support::SecondsBefore(5), -0.25f, 1, 5},
        {"over midnight", At(2026, 5, 3, 23, 59, 58), 10, 0, 5, At(2026, 5, 4, 0, 0, 3)},
        {"over the new year", At(2025, 12, 31, 23, 59, 57), 10, 0, 6, At(2026, 1, 1, 0, 0, 1)},
        {"a day less a minute", At(2026, 5, 3, 13, 31, 0), 10, 30, 10},
        {"a day later, a minute earlier", At(2026, 5, 5, 13, 29, 0), 10, 0, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetNow(c.now);
        scene->SetStock(EntityType::Copper, 0);
        // Replaces the whole map, so Iron has no entry and its time reads as -1 below.
        Record().oresFactoryTime = {{EntityType::Copper, c.saved}};
        CatchUp(c.stamp);
        EXPECT_EQ(scene->Stock(EntityType::Copper), c.cycles);
        EXPECT_FLOAT_EQ(scene->storage->GetRemainingTimeByType(EntityType::Copper), c.remaining);
        EXPECT_EQ(scene->storage->GetRemainingTimeByType(EntityType::Iron), -1);
    }
}

TEST_F(OfflineCatchUpTest, AProducingSlotGetsItsBatchesAndOthersOnlyTheirTime) {
    struct Case {
        const char* name;
        float timePerCycle;
        float saved;
        int batches;
        float remaining;
    };
    // The hour away is capped to 300 s. With 45 s left the first batch ends at 45 and four more by
    // 285, so 15 s of the sixth are done and 45 remain. A waiting slot makes no batch: a 600 s
    // cycle goes down to 300, while a 60 s cycle, shorter than the credited time, stays not
    // started.
    const Case cases[] = {
        {"producing", 60, 45, 5, 45},
        {"producing, due when saved", 60, 0, 6, 60},
        {"waiting, long cycle", 600, Mine::NOT_STARTED, 0, 300},
        {"waiting, short cycle", 60, Mine::NOT_STARTED, 0, Mine::NOT_STARTED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scene->storage->GetEntity(EntityType::Steel)->timePerCycle = c.timePerCycle;
        scene->SetStock(EntityType::Steel, 0);
        SetAlloyRecord({EntityType::Steel, EntityType::None}, {c.saved, 0});
        CatchUp(testing_support::SecondsBefore(3600));
        EXPECT_EQ(scene->Stock(EntityType::Steel), c.batches);
        EXPECT_FLOAT_EQ(Record().alloysRemainingTime[0], c.remaining);
        EXPECT_EQ(Record().alloysRemainingTime[1], 0);  // the empty slot
    }
}

TEST_F(OfflineCatchUpTest, TheStartUpClearsTheStampItCredited) {
    CatchUp(testing_support::SecondsBefore(200));
    EXPECT_EQ(Record().dateTimeOfPause, DateTime());
    // Another catch-up on the same record, as after a crash before any save, credits nothing.
    Record().oresFactoryTime = {{EntityType::Copper, 4}};
    scene->SetStock(EntityType::Copper, 0);
    // Called directly, since CatchUp would write a new stamp first.
    scene->storage->InitTimeAfterPause();
    EXPECT_EQ(scene->Stock(EntityType::Copper), 0);
}

TEST_F(OfflineCatchUpTest, DamagedRecordsFinishAndCreditNoMoreThanTheCapAllows) {
    // A cycle shorter than the game runs credits nothing; the shortest one it runs, with a huge yield,
    // fills the stock to the top and no further.
    scene->storage->GetEntity(EntityType::Duralumin)->timePerCycle = 1e-30f;
    scene->storage->GetEntity(EntityType::Iron)->timePerCycle = kShortestCycle;
    // Two such yields come to 2147483646, one below the top of the stock, so a third would
    // overflow without a clamp.
    scene->storage->GetEntity(EntityType::Iron)->minedCountPerCycle =
        std::numeric_limits<std::int32_t>::max() / 2;
    // Adding 10 to -1e30f does not change it, so a loop that stepped such a time up cycle by cycle
    // would never end.
    Record().oresFactoryTime = {
        {EntityType::Copper, -1e30f}, {EntityType::Iron, 5}, {EntityType::Carbon, kNaN}};
    Record().alloyFactEntityType = {EntityType::Duralumin, EntityType::Steel, EntityType::Steel,
                                    EntityType::Plastic};
    Record().alloyFactIsMining = {true};
    Record().alloysRemainingTime = {3, kNaN};  // shorter than the type list
    CatchUp(testing_support::SecondsBefore(3600));

    EXPECT_EQ(scene->Stock(EntityType::Copper), 31);  // a time below zero counts as a cycle just due
    EXPECT_EQ(scene->Stock(EntityType::Iron), std::numeric_limits<std::int32_t>::max());
    EXPECT_TRUE(std::isnan(scene->storage->GetRemainingTimeByType(EntityType::Carbon)));
    EXPECT_EQ(scene->Stock(EntityType::Duralumin), 0);
    EXPECT_EQ(scene->Stock(EntityType::Steel), 0);
    EXPECT_EQ(Record().alloysRemainingTime[0], 3);
    EXPECT_TRUE(std::isnan(Record().alloysRemainingTime[1]));
    // The slots beyond the list are skipped; the catch-up does not lengthen it.
    EXPECT_EQ(Record().alloysRemainingTime.size(), 2u);
}

}  // namespace
}  // namespace game
