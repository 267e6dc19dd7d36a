/*
 * Checks the two boosters, a timed production boost and a money reward with a cooldown, at each
 * game level and over simulated frames. Starting one sets a static countdown in GlobalTimer, and a
 * GlobalTimer component in the scene then runs it down at half of game time. Because the
 * countdowns outlive any engine, a test that builds several engines has to reset them in between.
 */
#include <gtest/gtest.h>

#include "boosters/booster_controller.h"
#include "boosters/global_timer.h"
#include "support/booster_fixture.h"
#include "support/monitor_label.h"
#include "support/level_store.h"
#include "support/store_fixture.h"

namespace game {
namespace {

using Boosters = testing_support::IdleBoosters;

// A store at the given game level (1..5) and the scene's one booster timer.
Storage& BuildAtLevel(engine::Engine& engine, int level) {
    Storage& storage = testing_support::BuildStoreAtLevel(engine, level);
    engine.GetScene().CreateObject("GlobalTimer").AddComponent<GlobalTimer>();
    return storage;
}

TEST_F(Boosters, DurationsAndRewardsFollowTheGameLevel) {
    struct Case {
        int level;
        float timeBoost;
        float moneyCooldown;
        double reward;
    };
    // The two durations step up at different levels: the boost doubles from level 3, while the
    // cooldown stays at 180 until it becomes 300 at level 4.
    const Case cases[] = {
        {1, 300, 180, 50000},    {2, 300, 180, 130000},   {3, 600, 180, 430000},
        {4, 600, 300, 14000000}, {5, 600, 300, 66000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Reset();
        engine::Engine engine;
        engine::TextLabel& monitor = testing_support::MakeMonitorLabel(engine);
        Storage& storage = BuildAtLevel(engine, c.level);
        ASSERT_EQ(storage.GetGameLevel(), c.level);
        // A small balance shows that the reward is added: level 1 ends at 50005.
        storage.money = 5;

        BoosterController::StartTimeBoost();
        BoosterController::StartMoneyBoost();

        EXPECT_EQ(GlobalTimer::ReturnTime(), c.timeBoost);
        EXPECT_EQ(GlobalTimer::ReturnTimeBooster(), c.moneyCooldown);
        EXPECT_EQ(storage.GetMoney(), 5 + c.reward);
        EXPECT_EQ(monitor.text, "reward: Production speed will be increased by 50%\nreward received: " +
                                    std::to_string(static_cast<long long>(c.reward)) + " $");
    }
}

TEST_F(Boosters, MoneyRewardTableIsEmptyOutsideTheFiveLevels) {
    // Just below, just above and negative: each returns 0 and must not index outside the table.
    EXPECT_EQ(BoosterController::CalcMoneyByLevel(0), 0u);
    EXPECT_EQ(BoosterController::CalcMoneyByLevel(6), 0u);
    EXPECT_EQ(BoosterController::CalcMoneyByLevel(-1), 0u);
}

TEST_F(Boosters, TimeBoosterRunsAtHalfSpeedAndSettlesAtExactlyZero) {
    engine::Engine engine;
    BuildAtLevel(engine, 1);
    GlobalTimer::StartTimeBoost();
    ASSERT_EQ(GlobalTimer::ostalosVremeni, 300);

    // At half speed 599.5 seconds use up 299.75 of the 300, leaving 0.25, which the next 0.5
    // second frame removes. These steps are exact in binary, so plain equality works.
    engine.RunFor(599.5f, 0.5f);
    EXPECT_EQ(GlobalTimer::ostalosVremeni, 0.25f);
    engine.RunFrames(1, 0.5f);
    EXPECT_EQ(GlobalTimer::ostalosVremeni, 0);

    // A countdown that overshot below 0 is set to exactly 0 by the next frame.
    GlobalTimer::ostalosVremeni = -0.1f;
    engine.RunFrames(1, 0.5f);
    EXPECT_EQ(GlobalTimer::ostalosVremeni, 0);
}

TEST_F(Boosters, ATimeBoostGrantReplacesWhatIsLeft) {
    engine::Engine engine;
    BuildAtLevel(engine, 4);
    // Were the grant added to what is left, the result would be 700 instead of 600.
    GlobalTimer::ostalosVremeni = 100;
    BoosterController::StartTimeBoost();
    EXPECT_EQ(GlobalTimer::ostalosVremeni, 600);
}

TEST_F(Boosters, AMoneyRewardIsRefusedUntilItsCooldownIsExactlyZero) {
    engine::Engine engine;
    engine::TextLabel& monitor = testing_support::MakeMonitorLabel(engine);
    Storage& storage = BuildAtLevel(engine, 3);

    BoosterController::StartMoneyBoost();
    EXPECT_EQ(storage.GetMoney(), 430000);
    EXPECT_EQ(monitor.text, "reward received: 430000 $");

    // Cooldown 180 at half speed: still running after 359.5 seconds of frames.
    engine.RunFor(359.5f, 0.5f);
    ASSERT_GT(GlobalTimer::ostalosVremeniMoneyBoost, 0);
    BoosterController::StartMoneyBoost();
    EXPECT_EQ(storage.GetMoney(), 430000);
    // 180 - 359.5 / 2 = 0.25, so the refused request has not restarted the cooldown.
    EXPECT_EQ(GlobalTimer::ostalosVremeniMoneyBoost, 0.25f);

    // The one frame in which the cooldown sits below 0 refuses too.
    GlobalTimer::ostalosVremeniMoneyBoost = -0.1f;
    BoosterController::StartMoneyBoost();
    EXPECT_EQ(storage.GetMoney(), 430000);

    // This frame brings the negative value to exactly 0, after which a second reward is paid: 2 *
    // 430000 = 860000.
    engine.RunFrames(1, 0.5f);
    BoosterController::StartMoneyBoost();
    EXPECT_EQ(storage.GetMoney(), 860000);
    EXPECT_EQ(GlobalTimer::ostalosVremeniMoneyBoost, 180);
}

TEST_F(Boosters, CountdownsDoNotRunWithoutATimerInTheScene) {
    engine::Engine engine;
    testing_support::StoreBuilder(engine).Build();
    // Starting only stores the static values; the component's per-frame work lowers them, so
    // without one they keep their full 300 and 180.
    GlobalTimer::StartTimeBoost();
    GlobalTimer::StartBoostMoneyTimer();
    engine.RunFor(10, 0.5f);
    EXPECT_EQ(GlobalTimer::ostalosVremeni, 300);
    EXPECT_EQ(GlobalTimer::ostalosVremeniMoneyBoost, 180);
}

}  // namespace
}  // namespace game
