/*
 * Tests the message strip through the text of its label, on the engine's own clock. Play runs a
 * short script of moments and RunUntil moves time on in half-second frames, so the tests can state
 * when a message leaves, what repeating it does and which lines give way when the strip is full.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/engine.h"
#include "engine/log.h"
#include "monitor/monitor_controller.h"

namespace game {
namespace {

struct MonitorTest : testing::Test {
    engine::Engine engine;
    engine::SceneObject& object = engine.GetScene().CreateObject("monitor");
    engine::TextLabel& label = object.AddComponent<engine::TextLabel>();
    MonitorController& monitor = object.AddComponent<MonitorController>();

    void SetUp() override { monitor.text = &label; }
    // At each moment: run until then, add its message if any, and read the strip if told what it shows.
    struct Moment {
        // Seconds since the engine started, not a delay after the previous moment, so moments must
        // be in rising order. A null text skips its step, whereas an empty shows expects an empty
        // label.
        float at;
        const char* adds;
        const char* shows;
    };
    void Play(std::initializer_list<Moment> moments) {
        for (const Moment& moment : moments) {
            RunUntil(moment.at);
            if (moment.adds != nullptr) {
                monitor.AddLines(moment.adds);
            }
            if (moment.shows != nullptr) {
                EXPECT_EQ(label.text, moment.shows) << "at " << moment.at;
            }
        }
    }
    void RunUntil(float time) {
        // The small tolerance keeps rounding in the summed time from costing an extra frame. Times
        // should be multiples of 0.5, since 4.7 would run on to 5.
        while (engine.GetClock().TimeSinceStart() < time - 1e-4f) {
            engine.Step(0.5f);
        }
    }
};

TEST_F(MonitorTest, EachLineVanishesFiveSecondsAfterItCame) {
    Play({{0, "one", nullptr},
          {1, "two", nullptr},
          {2, "three", "one\ntwo\nthree"},
          {4.5f, nullptr, "one\ntwo\nthree"},
          {5, nullptr, "two\nthree"},
          {6, nullptr, "three"},
          {7, nullptr, ""}});
}

TEST_F(MonitorTest, AMessageOfTwoLinesLeavesWhole) {
    // Both lines came in one call and share one lifetime, so they go together at 5. "next" came at
    // 4.5 and goes at 9.5.
    Play({{0, "first\nsecond", nullptr},
          {4.5f, "next", "first\nsecond\nnext"},
          {5, nullptr, "next"},
          {9.5f, nullptr, ""}});
}

TEST_F(MonitorTest, AMessageSaidAgainIsOneLineWithItsCountAndStaysFiveSecondsFromTheLast) {
    // A repeat moves the message to the end and restarts its time. The last one comes at 3, so it
    // leaves at 8, while the other message from second 1 leaves at 6.
    Play({{0, "the Steel has been produced", nullptr},
          {1, "not enough money", nullptr},
          {2, "the Steel has been produced", "not enough money\nthe Steel has been produced \u00d72"},
          {3, "the Steel has been produced", "not enough money\nthe Steel has been produced \u00d73"},
          {6, nullptr, "the Steel has been produced \u00d73"},
          {7.5f, nullptr, "the Steel has been produced \u00d73"},
          {8, nullptr, ""}});
}

TEST_F(MonitorTest, AnAnswerStaysInViewForItsWholeTimeWhateverNewsComes) {
    monitor.Answer("not enough money");
    const char* news[] = {"the Steel has been produced", "the Gear has been produced",
                          "the Cutter has been produced", "the Wheel has been produced"};
    float time = 0;
    for (const char* line : news) {
        // The news arrives at seconds 1, 2, 3 and 4, all within the answer's five seconds.
        RunUntil(time += 1);
        monitor.AddLines(line);
        EXPECT_NE(label.text.find("not enough money"), std::string::npos) << line;
    }
    // Three lines fit. The answer keeps its place, so the older news gives way to the two newest
    // items.
    EXPECT_EQ(label.text, "not enough money\nthe Cutter has been produced\nthe Wheel has been produced");
    // Once the answer leaves, the Gear line returns: it came at 2 and lasts until 7, so it had
    // been hidden and not dropped.
    RunUntil(5);
    EXPECT_EQ(label.text,
              "the Gear has been produced\nthe Cutter has been produced\nthe Wheel has been produced");
}

TEST(Monitor, ReportsAMissingLabelBeforeItsFirstFrame) {
    engine::Engine engine;
    engine::Log::Clear();
    engine.GetScene().CreateObject("monitor").AddComponent<MonitorController>();
    // The first frame has to report the unassigned label.
    engine.Step(0.1f);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Glyphcraft component is not assigned!"));
}

}  // namespace
}  // namespace game
