/*
 * Checks how time away turns into ore and alloy. Leaving or quitting stamps the record and saves
 * it; a return, a restart or a skipped stall then credits the mines and the running alloy item,
 * for at most 300 s. After a return the stamp becomes DateTime(), which keeps the same absence
 * from being paid twice. The clock is fixed, so a test sends the background or quit event first,
 * then moves the clock, then comes back.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/storage.h"
#include "engine/date_time.h"
#include "engine/log.h"
#include "persistence/save_serial.h"
#include "support/clock_fixture.h"
#include "support/production_scene.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

using engine::DateTime;
using testing_support::SecondsBefore;

// A started game whose Copper mine has 4 s left of its cycle and whose first alloy slot runs Steel with
// 45 s left.
struct SleepServiceTest : testing_support::FixedClock {
    // Declared before scene, so it is destroyed after it and the folder object outlives the scene
    // that uses its path.
    testing_support::ScratchFolder folder;
    std::optional<testing_support::ProductionScene> scene;

    void SetUp() override {
        FixedClock::SetUp();
        Start();
        scene->SetStock(EntityType::Iron, 2);
        scene->SetStock(EntityType::Carbon, 1);
        scene->alloys.Place(0, EntityType::Steel);
        scene->engine.Step(6);
        scene->alloys.ItemIn(0)->SetRemainingTime(45);
        // Copper's cycle is 10 s, so the 6 s step leaves 4. A failed ASSERT here keeps the test
        // body from running on a wrong start.
        ASSERT_EQ(scene->mines.at(EntityType::Copper)->GetRemainingTime(), 4);
        ASSERT_TRUE(scene->alloys.ItemIn(0)->IsMining());
    }
    void Start() { scene.emplace(folder.Path()); }
    void Restart() {
        scene.reset();
        Start();
    }
    UserData& Record() const { return scene->storage->GetUserData(); }
    UserData SavedRecord() const { return SaveSerial::Instance().LoadUserData(); }
    // A negative argument to SecondsBefore gives a time after Now(). The return is counted from
    // Now(), not from where the clock stands, so a second call needs the clock set back first.
    void LeaveFor(double seconds) {
        scene->engine.SendBackground();
        SetNow(testing_support::SecondsBefore(-seconds));
        scene->engine.SendForeground();
    }
};

TEST_F(SleepServiceTest, LeavingStampsTheRecordAndSaves) {
    scene->engine.SendBackground();
    EXPECT_EQ(Record().dateTimeOfPause, testing_support::Now());
    EXPECT_EQ(SavedRecord().dateTimeOfPause, testing_support::Now());
    EXPECT_EQ(SavedRecord().alloyFactEntityType.front(), EntityType::Steel);
}

TEST_F(SleepServiceTest, AReturnCreditsAtMostFiveMinutesToMinesAndRunningItems) {
    scene->SetStock(EntityType::Copper, 0);
    // Three hours count as 300 s. Copper delivers after 4 s, then 29 times in the other 296 s with
    // 6 s over: 30 pieces, 4 s left. Steel delivers after 45 s, then 4 times in 255 s with 15 s
    // over: 5 pieces, 45 s left.
    LeaveFor(3 * 3600);
    EXPECT_EQ(scene->Stock(EntityType::Copper), 30);
    EXPECT_FLOAT_EQ(scene->mines.at(EntityType::Copper)->GetRemainingTime(), 4);
    SmartMine* steel = scene->alloys.ItemIn(0);
    EXPECT_EQ(scene->Stock(EntityType::Steel), 5);
    EXPECT_FLOAT_EQ(steel->GetRemainingTime(), 45);
    EXPECT_TRUE(steel->IsMining());
    // The credited time is marked, and saved with what it made.
    EXPECT_EQ(Record().dateTimeOfPause, DateTime());
    const UserData saved = SavedRecord();
    EXPECT_EQ(saved.dateTimeOfPause, DateTime());
    EXPECT_EQ(saved.entities.at(EntityType::Steel).currentCount, 5);
}

TEST_F(SleepServiceTest, AMineKeepsExactlyWhatTheTimeAwayLeavesOfItsCycle) {
    struct Case {
        const char* name;
        float remaining;
        double away;
        int cycles;
        float after;
    };
    // In the second case 4 s finish the first cycle and 290 s make 29 more; the time left is then
    // a full 10, not 0. Its 294 s stay under the cap.
    const Case cases[] = {
        {"a short absence", 4, 0.5, 0, 3.5f},
        {"whole cycles and nothing over", 4, 294, 30, 10},
        {"a time left longer than the cycle", 15, 2, 0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Mine& copper = *scene->mines.at(EntityType::Copper);
        copper.SetRemainingTime(c.remaining);
        scene->SetStock(EntityType::Copper, 0);
        // Without this the second case would leave 0.5 s after Now() and be away for 293.5 s
        // instead of 294.
        SetNow(testing_support::Now());
        LeaveFor(c.away);
        EXPECT_EQ(scene->Stock(EntityType::Copper), c.cycles);
        EXPECT_FLOAT_EQ(copper.GetRemainingTime(), c.after);
    }
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Ошибка в расчетах остака времени майнинга"));
    // Steel is not reset between the cases, so the absences add up: 44.5 s left, then 50.5 s after
    // five finished cycles of 60 s, then 48.5 s.
    EXPECT_FLOAT_EQ(scene->alloys.ItemIn(0)->GetRemainingTime(), 45 - 0.5f - 294 + 5 * 60 - 2);
}

TEST_F(SleepServiceTest, AWaitingItemGetsNothingWhileAway) {
    scene->alloys.slots[1]->OpenItemWithoutMoney();
    scene->alloys.Place(1, EntityType::Steel);  // no stock left: it waits
    scene->engine.Step(0.1f);
    SmartMine* waiting = scene->alloys.ItemIn(1);
    ASSERT_FALSE(waiting->IsMining());
    // With 0 s left, crediting it like a running item would hand out a batch at once and push the
    // Steel count past 5.
    waiting->ResetToZero();  // as right after a delivery, before it asks for the next batch
    LeaveFor(600);
    EXPECT_EQ(scene->Stock(EntityType::Steel), 5);  // the running item's batches only
    EXPECT_FALSE(waiting->IsMining());
    EXPECT_EQ(waiting->GetRemainingTime(), 60);
}

TEST_F(SleepServiceTest, AResumeClearsTheStampSoAnImmediateRestartCreditsNothing) {
    LeaveFor(3 * 3600);
    const int copper = scene->Stock(EntityType::Copper);
    const int steel = scene->Stock(EntityType::Steel);
    // The clock still stands three hours after the leaving, so a stamp kept in the save would be
    // credited again here.
    Restart();
    EXPECT_EQ(scene->Stock(EntityType::Copper), copper);
    EXPECT_EQ(scene->Stock(EntityType::Steel), steel);
    EXPECT_FLOAT_EQ(scene->storage->GetRemainingTimeByType(EntityType::Copper), 4);
    EXPECT_FLOAT_EQ(scene->alloys.ItemIn(0)->GetRemainingTime(), 45);
}

TEST_F(SleepServiceTest, AForegroundReportAtStartDoesNotCreditTheTimeAwayAgain) {
    scene->engine.SendQuit();
    SetNow(SecondsBefore(-3 * 3600));
    Restart();
    const int copper = scene->Stock(EntityType::Copper);
    const int steel = scene->Stock(EntityType::Steel);
    EXPECT_EQ(steel, 5);  // credited once, by the start-up
    scene->engine.SendForeground();
    EXPECT_EQ(scene->Stock(EntityType::Copper), copper);
    EXPECT_EQ(scene->Stock(EntityType::Steel), steel);
}

TEST_F(SleepServiceTest, WithNoShownOreMinesAReturnChangesAndSavesNothing) {
    // Steel gets nothing either, though its item is running: the return is skipped as a whole, and
    // the stamp of leaving stays in the record.
    scene->ores->SetActive(false);
    scene->engine.SendBackground();
    const UserData before = SavedRecord();
    SetNow(SecondsBefore(-3 * 3600));
    scene->engine.SendForeground();
    EXPECT_EQ(scene->Stock(EntityType::Steel), 0);
    EXPECT_FLOAT_EQ(scene->alloys.ItemIn(0)->GetRemainingTime(), 45);
    EXPECT_EQ(Record().dateTimeOfPause, testing_support::Now());
    EXPECT_EQ(SavedRecord(), before);
}

TEST_F(SleepServiceTest, QuittingStampsTheTimeOfQuittingForTheNextStart) {
    scene->SetStock(EntityType::Copper, 0);
    scene->engine.SendQuit();
    EXPECT_EQ(SavedRecord().dateTimeOfPause, testing_support::Now());
    SetNow(SecondsBefore(-120));
    Restart();
    EXPECT_EQ(scene->Stock(EntityType::Copper), 12);
    EXPECT_FLOAT_EQ(scene->storage->GetRemainingTimeByType(EntityType::Copper), 4);
}

// Only the start-up reserves midnight for time already credited: a trip away that began in the first
// second after midnight is owed its time on coming back, and then marked as credited.
TEST_F(SleepServiceTest, ATripAwayThatBeganJustAfterMidnightIsCreditedOnReturn) {
    scene->SetStock(EntityType::Copper, 0);
    SetNow(DateTime::FromCivil(2026, 5, 4, 0, 0, 0, engine::DateTimeKind::Local));
    scene->engine.SendBackground();
    SetNow(DateTime::FromCivil(2026, 5, 4, 0, 2, 0, engine::DateTimeKind::Local));
    scene->engine.SendForeground();
    EXPECT_EQ(scene->Stock(EntityType::Copper), 12);
    EXPECT_EQ(Record().dateTimeOfPause, DateTime());
}

// A stall no frame played (a phone frozen for seconds) is credited as time away, within the same cap,
// and the stamp stays the mark of time credited.
TEST_F(SleepServiceTest, ASkippedStallIsCreditedAsTimeAwayWithinTheCap) {
    struct Case {
        float skipped;
        int copper;
    };
    // From 4 s left, 2 s finish nothing, 14 s end exactly on the second delivery, and 120 s give
    // 12. Three hours are cut to 300 s and give 30.
    for (const Case c : {Case{2, 0}, Case{14, 2}, Case{120, 12}, Case{3 * 3600, 30}}) {
        scene->mines.at(EntityType::Copper)->SetRemainingTime(4);
        scene->SetStock(EntityType::Copper, 0);
        scene->engine.SendTimeSkipped(c.skipped);
        EXPECT_EQ(scene->Stock(EntityType::Copper), c.copper) << c.skipped;
        EXPECT_EQ(SavedRecord().entities.at(EntityType::Copper).currentCount, c.copper) << c.skipped;
        EXPECT_EQ(Record().dateTimeOfPause, DateTime()) << c.skipped;
    }
}

}  // namespace
}  // namespace game
