/*
 * Checks a text monitor that collects lines and drops them again after five seconds. The fixture
 * wires a label to the monitor before the first frame, and tests add text at chosen times, then
 * read the label.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "ui/monitor_controller.h"

namespace game {
namespace {

struct MonitorTest : testing::Test {
    engine::Engine engine;
    engine::SceneObject& object = engine.GetScene().CreateObject("monitor");
    engine::TextLabel& label = object.AddComponent<engine::TextLabel>();
    MonitorController& monitor = object.AddComponent<MonitorController>();

    void SetUp() override { monitor.text = &label; }
    void RunUntil(float time) {
        // The small margin avoids one extra half-second step when the clock has rounded to just
        // under the target.
        while (engine.GetClock().TimeSinceStart() < time - 1e-4f) {
            engine.Step(0.5f);
        }
    }
};

TEST_F(MonitorTest, EachLineVanishesFiveSecondsAfterItCame) {
    monitor.AddLines("one");
    RunUntil(1);
    monitor.AddLines("two");
    RunUntil(2);
    monitor.AddLines("three");
    EXPECT_EQ(label.text, "one\ntwo\nthree");
    RunUntil(4.5f);
    EXPECT_EQ(label.text, "one\ntwo\nthree");
    RunUntil(5);
    EXPECT_EQ(label.text, "two\nthree");
    RunUntil(6);
    EXPECT_EQ(label.text, "three");
    RunUntil(7);
    EXPECT_EQ(label.text, "");
}

TEST_F(MonitorTest, ALineWithALineFeedCountsAsTwoForRemoval) {
    // One call schedules one removal, and a removal takes one line, so "second" is still there
    // after five seconds.
    monitor.AddLines("first\nsecond");
    RunUntil(5);
    EXPECT_EQ(label.text, "second");
    monitor.AddLines("next");
    RunUntil(10);
    EXPECT_EQ(label.text, "next");  // the one removal "next" scheduled took "second"
}

TEST(Monitor, ReportsAMissingLabelBeforeItsFirstFrame) {
    engine::Engine engine;
    engine::Log::Clear();
    // No label is assigned, so the first step has to log the error.
    engine.GetScene().CreateObject("monitor").AddComponent<MonitorController>();
    engine.Step(0.1f);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Glyphcraft component is not assigned!"));
}

}  // namespace
}  // namespace game
