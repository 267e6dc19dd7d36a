/*
 * Checks the production countdown of a mine: when it delivers, how the time booster speeds it up,
 * and what its clock and bar show. Build creates the store, the booster timer and a mine with its
 * labels; the tests then step the engine and read the stock and the remaining time. A cycle goes
 * through two frames at its end, one that takes the countdown to zero or below and the next that
 * delivers and starts over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "boosters/booster_controller.h"
#include "boosters/global_timer.h"
#include "production/mine.h"
#include "support/booster_fixture.h"
#include "support/store_fixture.h"

namespace game {
namespace {

// One 10-second Copper mine yielding 3 a cycle, the store and the booster timer.
struct MineScene {
    engine::Engine engine;
    Storage* storage = nullptr;
    Mine* mine = nullptr;
    engine::TextLabel* hours = nullptr;
    engine::TextLabel* minutes = nullptr;
    engine::TextLabel* seconds = nullptr;
    engine::Image* bar = nullptr;

    void Build(bool open, float restoredTime = Mine::NOT_STARTED) {
        testing_support::StoreBuilder builder(engine);
        builder.Template<Ore>(EntityType::Copper, open).minedCountPerCycle = 3;
        storage = &builder.Build();
        // NOT_STARTED means no saved time, so no entry is written. NaN differs from every value
        // and therefore passes this test and is stored.
        if (restoredTime != Mine::NOT_STARTED) {
            storage->oreRemainingTimeEntities[EntityType::Copper] = restoredTime;
        }
        engine::Scene& scene = engine.GetScene();
        // Counts the booster time down as frames pass; the mine reads that countdown to choose its
        // speed.
        scene.CreateObject("GlobalTimer").AddComponent<GlobalTimer>();
        engine::SceneObject& row = scene.CreateObject("CopperMine");
        hours = &scene.CreateObject("hours", &row).AddComponent<engine::TextLabel>();
        minutes = &scene.CreateObject("minutes", &row).AddComponent<engine::TextLabel>();
        seconds = &scene.CreateObject("seconds", &row).AddComponent<engine::TextLabel>();
        bar = &scene.CreateObject("bar", &row).AddComponent<engine::Image>();
        mine = &row.AddComponent<Mine>();
        // Type and display references are set before the first frame, so the mine starts with them
        // in place.
        mine->entityType = EntityType::Copper;
        mine->hoursTxt = hours;
        mine->minutesTxt = minutes;
        mine->secondsTxt = seconds;
        mine->progressBar = bar;
    }
    BaseEntity& Copper() const { return *storage->GetEntity(EntityType::Copper); }
    int Stock() const { return Copper().GetCurrentCount(); }
    // Frame time run until the first delivery, or -1 when none came within the limit.
    float TimeToFirstDelivery(float deltaTime, float limit) {
        // Expects an empty stock on entry. The result includes the delivering frame, so it is a
        // multiple of the frame time.
        for (float elapsed = 0; elapsed < limit;) {
            engine.Step(deltaTime);
            elapsed += deltaTime;
            if (Stock() > 0) {
                return elapsed;
            }
        }
        return -1;
    }
};

struct MineTest : testing_support::IdleBoosters, MineScene {};

TEST_F(MineTest, TheTimeBoosterShortensATenSecondCycleToAboutTwoThirds) {
    Build(true);
    BoosterController::StartTimeBoost();
    const float boosted = TimeToFirstDelivery(1.0f / 60, 20);
    // The countdown runs 1.5 times as fast, so 10 seconds take about 6.67. The tolerance is three
    // frames of 1/60 s, which leaves room for the delivery frame.
    EXPECT_NEAR(boosted, 10 / 1.5f, 0.05f);
    EXPECT_EQ(Stock(), 3);
}

TEST_F(MineTest, WithoutTheBoosterACycleDeliversOneFrameAfterItsCountdownEnds) {
    Build(true);
    // Forty frames of 0.25 s bring the countdown to 0 and the forty-first delivers.
    EXPECT_NEAR(TimeToFirstDelivery(0.25f, 20), 10.25f, 1e-4f);
    EXPECT_EQ(Stock(), 3);
    // The delivering frame refills the countdown without also taking its own 0.25 s off.
    EXPECT_EQ(mine->remainingTime, 10);
}

TEST_F(MineTest, ALongFrameYieldsExactlyOnceAndTheSurplusIsDropped) {
    Build(true);
    engine.Step(1);
    // 9 seconds were left, so this ends at 9 - 25 = -16. The 16 surplus seconds must not count
    // towards further cycles.
    engine.Step(25);
    EXPECT_EQ(Stock(), 0);  // the cycle crossed zero; it delivers on the next frame
    EXPECT_EQ(mine->remainingTime, -16);

    engine.Step(0.5f);
    EXPECT_EQ(Stock(), 3);
    EXPECT_EQ(mine->remainingTime, 10);
    EXPECT_EQ(bar->fillAmount, 0);
    EXPECT_EQ(seconds->text, "10");

    engine.Step(0.5f);
    EXPECT_EQ(Stock(), 3);
    EXPECT_EQ(mine->remainingTime, 9.5f);
}

TEST_F(MineTest, ALockedOreKeepsItsTimeAndResumesFromItOnceOpen) {
    struct Case {
        const char* name;
        float restored;
        float remainingAfterOneSecond;
        int stock;
    };
    const Case cases[] = {
        {"not started", Mine::NOT_STARTED, 9, 0},
        {"counting", 4, 3, 0},
        {"due at zero", 0, 10, 3},
        {"due below zero", -2, 10, 3},
        {"damaged save", std::numeric_limits<float>::quiet_NaN(), 9, 0},
    };
    // A restored 0 or -2 is a finished cycle: the first open frame delivers 3 and refills to 10. A
    // restored 4 goes on to 3. NaN is treated like no saved time, a fresh 10 minus one second.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        MineScene scene;
        scene.Build(false, c.restored);
        scene.hours->text = "untouched";
        scene.bar->fillAmount = 0.5f;
        // Ten seconds of frames would complete a cycle if the ore were open.
        scene.engine.RunFrames(20, 0.5f);
        EXPECT_EQ(scene.Stock(), 0);
        EXPECT_EQ(scene.hours->text, "untouched");
        EXPECT_EQ(scene.bar->fillAmount, 0.5f);
        // NaN is unequal even to itself, so this comparison cannot be made for it.
        if (!std::isnan(c.restored)) {
            EXPECT_EQ(scene.mine->remainingTime, c.restored);
        }

        scene.Copper().SetOpen();
        scene.engine.Step(1);
        EXPECT_EQ(scene.mine->remainingTime, c.remainingAfterOneSecond);
        EXPECT_EQ(scene.Stock(), c.stock);
    }
}

TEST_F(MineTest, OnlyARunningBoosterCountdownSpeedsTheMineUp) {
    Build(true);
    // Zero and below count as no booster, while any time above zero, however small, gives the full
    // factor.
    const std::pair<float, float> cases[] = {{0, 1.0f}, {-0.1f, 1.0f}, {0.001f, 1.5f}, {300, 1.5f}};
    for (const auto& [countdown, factor] : cases) {
        GlobalTimer::ostalosVremeni = countdown;
        mine->ChekTimeParam();
        EXPECT_EQ(mine->timeKoef, factor) << countdown;
    }
}

TEST_F(MineTest, ABoosterEndingMidCycleSlowsTheRestOfThatCycle) {
    Build(true);
    GlobalTimer::ostalosVremeni = 1;  // two seconds of frames at half speed
    // The boosted half second takes off 0.75, and the timer loses 0.25, since it runs at half
    // speed.
    engine.Step(0.5f);
    EXPECT_EQ(mine->remainingTime, 9.25f);
    engine.RunFrames(4, 0.5f);
    ASSERT_EQ(GlobalTimer::ostalosVremeni, 0);
    const float before = mine->remainingTime;
    engine.Step(0.5f);
    EXPECT_EQ(mine->remainingTime, before - 0.5f);
}

TEST_F(MineTest, DisplayedSecondsRoundHalvesToEven) {
    Build(true);
    const std::pair<float, const char*> cases[] = {{2.5f, "02"}, {3.5f, "04"}, {0.5f, "00"}, {4.4f, "04"}};
    // The first frame fills the countdown. Without it the values assigned below would not belong
    // to a running cycle.
    engine.Step(0.5f);  // starts the cycle
    for (const auto& [shown, text] : cases) {
        // The added half second is used up by the frame that follows, so the label is written at
        // exactly the listed value.
        mine->remainingTime = shown + 0.5f;
        engine.Step(0.5f);
        EXPECT_EQ(seconds->text, text) << shown;
        EXPECT_EQ(minutes->text, "00");
        EXPECT_EQ(hours->text, "00");
    }
}

TEST_F(MineTest, TheFillShowsTheElapsedPartWithTheOnePercentOfTheCycleStart) {
    Build(true);
    engine.RunFrames(5, 0.5f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);

    // An upgrade mid-cycle: the countdown goes on, the fill mixes the new time with the old one percent.
    Copper().SetTimePerCycle(8);
    engine.Step(0.5f);
    EXPECT_EQ(mine->remainingTime, 7);
    // With 7 of the new 8 seconds left, 1 has elapsed; divided by the old one percent of 0.1 that
    // makes 10 percent, not the 12.5 of the new cycle.
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.1f);

    // Fourteen frames use up the 7 seconds and the fifteenth delivers, which is also when the one
    // percent is taken again from the 8-second cycle.
    engine.RunFrames(15, 0.5f);  // runs out at 0 and delivers on the next frame
    EXPECT_EQ(Stock(), 3);
    EXPECT_EQ(mine->onePercent, 0.08f);
    EXPECT_EQ(mine->remainingTime, 8);
    engine.Step(2);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);
}

}  // namespace
}  // namespace game
