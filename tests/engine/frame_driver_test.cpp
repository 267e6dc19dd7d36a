/*
 * Checks the pace and the time steps of FrameDriver on a clock that stands still until the test
 * moves it, so no real waiting is involved. A test ticks the driver with a backend and then moves
 * the clock by the wait the driver asks for. NotingBackend collects what was presented, and the
 * recorder and SkipCounter in the scene collect what the engine was told. State carries over from
 * one FramesIn call to the next, which the tests use to let the driver settle before they count.
 */
#include "engine/frame_driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"
#include "support/recorder.h"

namespace engine {
namespace {

// Sums the time skipped it is sent.
class SkipCounter : public Behaviour {
  public:
    float skipped = 0;
    void OnTimeSkipped(float seconds) override { skipped += seconds; }
};

// A backend with nothing to pump, which notes what it is asked to present.
struct NotingBackend : FrameBackend {
    // One entry for each presented frame, so its size is also the frame count.
    std::vector<float> steps;
    std::vector<std::string> shots;
    void PumpEvents(FrameDriver&) override {}
    bool Present(const PresentedFrame& frame) override {
        steps.push_back(frame.deltaTime);
        shots.insert(shots.end(), frame.screenshots.begin(), frame.screenshots.end());
        return true;
    }
};

// The driver on a clock the test moves, run as a backend runs it: a tick, then a wait until the next
// frame is due.
struct FrameDriverTest : testing::Test {
    static constexpr double kFull = 60;

    // Declared before the driver, whose clock reads it through this; members are built in the
    // order they are declared.
    double now = 100;
    Engine engine;
    FrameDriver driver{engine, {.wallSeconds = [this] { return now; }}, {.fullFramesPerSecond = kFull}};
    NotingBackend backend;
    std::vector<std::string> journal;

    void SetUp() override {
        auto& recorder = engine.GetScene().CreateObject("game").AddComponent<testing_support::Recorder>();
        recorder.journal = &journal;
        recorder.tag = "game";
    }

    // Frames presented in this many seconds of wall time.
    int FramesIn(double seconds) {
        // A tick need not present a frame, so the frames are counted from what the backend
        // received and not from the turns of the loop.
        const std::size_t before = backend.steps.size();
        const double end = now + seconds;
        while (now < end) {
            driver.Tick(backend);
            // The least step of a millisecond keeps the clock moving when the driver says a frame
            // is due at once; with a step of zero the loop would never end.
            now += std::max(driver.SecondsToNextFrame(), 0.001);
        }
        return static_cast<int>(backend.steps.size() - before);
    }
};

TEST_F(FrameDriverTest, LeftAloneItDropsToTheIdleRateAndATouchBringsTheFullRateAtOnce) {
    // Two seconds at 60 frames make 120; more than 108 are asked for, which leaves room for the
    // rounding of waits.
    EXPECT_GT(FramesIn(2), 2 * kFull * 0.9) << "the first screen comes at the full rate";
    // Not counted: it gives the driver time to drop to the idle rate, so that the next ten seconds
    // are idle throughout.
    FramesIn(2);
    const int idle = FramesIn(10);
    EXPECT_NEAR(idle, 10 * IdleFrameRate::kIdleFramesPerSecond, 2);
    FramesIn(0.01);  // just after an idle frame
    driver.Touched();
    EXPECT_EQ(driver.SecondsToNextFrame(), 0) << "a touch does not wait for the idle frame";
    EXPECT_GT(FramesIn(2), 2 * kFull * 0.9);
}

TEST_F(FrameDriverTest, AFingerHeldStillKeepsTheFullRate) {
    driver.Pointers().Finger({1, 1}, PointerFeed::Phase::Down, {540, 960});
    // Reported once and never again, so the full rate afterwards must come from the finger that is
    // still down.
    driver.Touched();
    FramesIn(3);
    EXPECT_GT(FramesIn(10), 10 * kFull * 0.9) << "a finger down and still for ten seconds";
    driver.Pointers().Finger({1, 1}, PointerFeed::Phase::Up, {540, 960});
    FramesIn(4);
    EXPECT_NEAR(FramesIn(5), 5 * IdleFrameRate::kIdleFramesPerSecond, 2) << "once it is lifted";
}

TEST_F(FrameDriverTest, AStallIsSteppedAsATenthAndTheRestIsCreditedAsTimeSkipped) {
    auto& counter = engine.GetScene().CreateObject("counter").AddComponent<SkipCounter>();
    FramesIn(1);
    now += 3;  // the page or the window froze
    driver.Tick(backend);
    EXPECT_FLOAT_EQ(backend.steps.back(), StallCredit::kMaxStep);
    // The stall of 3 seconds is split in two: the capped step and the rest, which is credited. The
    // slack of 0.02 covers the ordinary frame of 1/60 second that the clock had already moved on.
    EXPECT_NEAR(counter.skipped, 3 - StallCredit::kMaxStep, 0.02);
}

TEST_F(FrameDriverTest, TheBackgroundIsToldOnceStepsNothingAndIsNotAFrame) {
    auto& counter = engine.GetScene().CreateObject("counter").AddComponent<SkipCounter>();
    // Puts a pointer down, so that there is one to let go when the background comes.
    driver.Pointers().Press(PointerFeed::kMouseFinger, {540, 960});
    FramesIn(1);
    // Drops what was noted up to here, so the journal can be compared whole. Each call below is
    // made twice, yet one pause and one resume are expected.
    journal.clear();
    driver.SetBackground(true);
    driver.SetBackground(true);
    EXPECT_TRUE(driver.Sleeping());
    EXPECT_EQ(engine.GetInput().GetTouch(0).phase, TouchPhase::Ended) << "fingers are let go";
    EXPECT_EQ(FramesIn(5), 0);
    now += 60;
    driver.SetBackground(false);
    driver.SetBackground(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"game:pause", "game:resume"}));
    driver.Tick(backend);
    EXPECT_LT(backend.steps.back(), 0.01f) << "the time away is the sleep's to credit";
    // The 65 seconds away are neither stepped nor credited by the driver, or they would be counted
    // a second time.
    EXPECT_EQ(counter.skipped, 0);
}

TEST_F(FrameDriverTest, AScriptPlaysThroughTheDriverAndItsFrameCountEndsTheRun) {
    // This run has its own engine and driver but uses the fixture's clock and backend. The
    // fixture's driver is not ticked here, so the backend's notes come from this run alone.
    Engine scripted;
    FrameDriver fixed{
        scripted,
        {.wallSeconds = [this] { return now; }},
        {.fixedDeltaTime = 0.05f,
         .frames = 40,
         .script = ParseInputScript("0.5 touch 540 960\n1.0 screenshot tapped\n1.2 quit\n").actions}};
    SceneObject& object = scripted.GetScene().CreateObject("button");
    object.AddComponent<RectTransform>().sizeDelta = {200, 200};
    auto& button = object.AddComponent<Button>();
    button.targetGraphic = &object.AddComponent<Image>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    while (!fixed.Finished()) {
        fixed.Tick(backend);
        now += std::max(fixed.SecondsToNextFrame(), 0.001);
    }
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(backend.shots, (std::vector<std::string>{"tapped"}));
    // Forty frames of 0.05 seconds would last 2 seconds, so the script's quit comes first and the
    // run stops at 25.
    EXPECT_EQ(backend.steps.size(), 25U) << "the quit at 1.2 s of 0.05 s frames";
    EXPECT_FALSE(scripted.HasQuit()) << "the backend sends the quit";
}

// Notes the frame each scripted event is felt in; its pump may take long enough for the next frame to
// come due while it runs, as on a loaded machine.
struct SlowPumpBackend : NotingBackend {
    // Must point at the test's clock before the first tick, as PumpEvents writes through it
    // unchecked.
    double* clock = nullptr;
    double pumpSeconds = 0;
    std::vector<std::size_t> feltAtFrame;
    void PumpEvents(FrameDriver&) override { *clock += pumpSeconds; }
    // Notes how many frames were already presented when the event arrives: after three frames it
    // notes 3.
    void Feel(FrameDriver&, const ScriptEvent&) override { feltAtFrame.push_back(steps.size()); }
};

TEST_F(FrameDriverTest, AScriptsEventsReachTheSameFramesHoweverLongThePumpTakes) {
    // Builds a new engine, driver and backend for each run, while the clock runs on from the last
    // one. The lists can match only if they do not depend on the time at which a run starts. Sixty
    // frames of 0.02 seconds last 1.2 seconds, enough for the drag that ends at 0.7.
    const auto feltAt = [this](double pumpSeconds) {
        Engine scripted;
        FrameDriver fixed{scripted,
                          {.wallSeconds = [this] { return now; }},
                          {.fixedDeltaTime = 0.02f,
                           .frames = 60,
                           .script = ParseInputScript("0.1 touch 100 100\n0.3 touch 200 200\n"
                                                      "0.5 drag 100 100 300 300 0.2\n")
                                         .actions}};
        SlowPumpBackend slow;
        slow.clock = &now;
        slow.pumpSeconds = pumpSeconds;
        while (!fixed.Finished()) {
            fixed.Tick(slow);
            now += std::max(fixed.SecondsToNextFrame(), 0.001);
        }
        return slow.feltAtFrame;
    };
    const std::vector<std::size_t> quick = feltAt(0);
    // Without this check, runs in which no event was felt would compare equal and pass.
    ASSERT_FALSE(quick.empty());
    EXPECT_EQ(feltAt(0.012), quick) << "a pump that makes the next frame due meanwhile";
    EXPECT_EQ(feltAt(0.03), quick) << "a pump longer than a frame";
}

}  // namespace
}  // namespace engine
