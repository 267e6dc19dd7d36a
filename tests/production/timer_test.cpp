/*
 * Checks a countdown timer's label and progress bar by stepping an engine by hand. GoogleTest
 * builds a fresh fixture, and so a fresh engine, for each test; MakeTimer puts a wired timer in
 * its scene. The tests advance time in half-second steps, which floats hold exactly, then read the
 * results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "production/timer.h"

namespace game {
namespace {

struct TimerTest : testing::Test {
    engine::Engine engine;

    Timer& MakeTimer(float timeStart) {
        engine::SceneObject& object = engine.GetScene().CreateObject("Timer");
        // Inactive while it is wired, so the timer has its label, bar and start time before it
        // becomes active.
        object.SetActive(false);
        Timer& timer = object.AddComponent<Timer>();
        timer.timeText = &engine.GetScene().CreateObject("text", &object).AddComponent<engine::TextLabel>();
        timer.progressBar = &engine.GetScene().CreateObject("bar", &object).AddComponent<engine::Image>();
        timer.timeStart = timeStart;
        object.SetActive(true);
        return timer;
    }
};

TEST_F(TimerTest, ShowsEveryUnitBelowTheLargestOne) {
    const std::pair<float, const char*> cases[] = {
        {4, "4s"},          {59, "59s"},        {60, "1m 0s"},          {184, "3m 4s"},
        {3600, "1h 0m 0s"}, {7205, "2h 0m 5s"}, {86400, "1d 0h 0m 0s"}, {93784, "1d 2h 3m 4s"},
        {2.5f, "2s"},       {3.5f, "4s"},  // halves round to even
    };
    std::vector<Timer*> timers;
    for (const auto& [shown, text] : cases) {
        // The single step below takes the extra half second off again: 93784.5 becomes 93784,
        // which is 86400 + 2 * 3600 + 3 * 60 + 4.
        timers.push_back(&MakeTimer(shown + 0.5f));
    }
    engine.Step(0.5f);
    for (std::size_t i = 0; i < timers.size(); ++i) {
        EXPECT_EQ(timers[i]->timeText->text, cases[i].second) << cases[i].first;
    }
}

TEST_F(TimerTest, CountsDownToZeroThenLeavesItsLastTextAndFill) {
    Timer& timer = MakeTimer(2);
    engine.Step(0.5f);
    EXPECT_EQ(timer.timeText->text, "2s");  // 1.5 rounds to 2
    EXPECT_FLOAT_EQ(timer.progressBar->fillAmount, 0.25f);

    // Emptied so that the message looked for below can only come from these three frames.
    engine::Log::Clear();
    engine.RunFrames(3, 0.5f);  // 1.0, then 0.5 (rounds to 0), then 0
    EXPECT_EQ(timer.timeText->text, "");
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, " Wrong params totalseconds: 0"));
    EXPECT_EQ(timer.timeStart, 0);
    EXPECT_EQ(timer.passedTime, 2);
    EXPECT_EQ(timer.progressBar->fillAmount, 1);

    // A marker that any later write by the finished timer would replace.
    timer.timeText->text = "last";
    engine.RunFrames(5, 0.5f);
    EXPECT_EQ(timer.timeText->text, "last");
    EXPECT_EQ(timer.passedTime, 2);
}

TEST_F(TimerTest, ATimerSetToZeroOrLessNeverChangesAnything) {
    for (float start : {0.0f, -3.0f}) {
        Timer& timer = MakeTimer(start);
        // Marker values again; left untouched, even 0.3f compares exactly equal.
        timer.timeText->text = "scene";
        timer.progressBar->fillAmount = 0.3f;
        engine.RunFrames(4, 0.5f);
        EXPECT_EQ(timer.timeText->text, "scene") << start;
        EXPECT_EQ(timer.progressBar->fillAmount, 0.3f) << start;
        EXPECT_EQ(timer.timeStart, start);
    }
}

}  // namespace
}  // namespace game
