/*
 * Runs coroutines on a behaviour and checks when they resume and what ends them: finishing, a stop
 * from outside or inside, hiding the object, or destroying it. The routines leave their traces in
 * marks and frames, which the tests read after a set number of frames of fixed length.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"

namespace engine {
namespace {

class Ticker : public Behaviour {
  public:
    std::vector<float> marks;
    int frames = 0;

    Routine WaitThenMark(float seconds) {
        co_await WaitSeconds(seconds);
        marks.push_back(TimeSinceStart());
    }
    Routine CountFrames() {
        for (;;) {
            co_await NextFrame();
            ++frames;
        }
    }
    Routine StopEverythingFromInside() {
        co_await NextFrame();
        // Stopping does not cut off the running body: it carries on to its end, so the mark below
        // is still made.
        StopAllRoutines();
        marks.push_back(-1);
    }
};

struct RoutineTest : testing::Test {
    Engine engine;
    SceneObject& object = engine.GetScene().CreateObject("ticker");
    Ticker& ticker = object.AddComponent<Ticker>();
};

TEST_F(RoutineTest, WaitsResumeOnTheFirstFrameAtOrPastTheirTime) {
    ticker.StartRoutine(ticker.WaitThenMark(1.0f));
    ticker.StartRoutine(ticker.WaitThenMark(0.5f));
    ticker.StartRoutine(ticker.WaitThenMark(0.0f));  // still waits for the next frame
    // Frames fall at 0.25, 0.5, 0.75 and so on, and marks come in order of waking, not of
    // starting. Steps of 0.25 add up exactly in binary, so the times can be compared for equality.
    engine.RunFrames(6, 0.25f);
    EXPECT_EQ(ticker.marks, (std::vector<float>{0.25f, 0.5f, 1.0f}));
    EXPECT_EQ(ticker.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, StopAllAndHidingEndEveryRoutine) {
    ticker.StartRoutine(ticker.CountFrames());
    ticker.StartRoutine(ticker.WaitThenMark(0.5f));
    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(ticker.frames, 3);
    ticker.StopAllRoutines();
    engine.RunFrames(10, 0.1f);
    EXPECT_EQ(ticker.frames, 3);
    EXPECT_TRUE(ticker.marks.empty());

    ticker.StartRoutine(ticker.CountFrames());
    object.SetActive(false);
    // Showing the object again does not bring back the routines that hiding ended.
    object.SetActive(true);
    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(ticker.frames, 3);
    EXPECT_EQ(ticker.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, ARoutineMayStopItsOwnBehavioursRoutines) {
    ticker.StartRoutine(ticker.CountFrames());
    ticker.StartRoutine(ticker.StopEverythingFromInside());
    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(ticker.marks, (std::vector<float>{-1}));
    // The counter may resume before or after the stop within the first frame, so 0 and 1 are both
    // allowed.
    EXPECT_LE(ticker.frames, 1);
    EXPECT_EQ(ticker.RunningRoutineCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheObjectEndsItsRoutines) {
    ticker.StartRoutine(ticker.CountFrames());
    engine.GetScene().Destroy(object);
    engine.RunFrames(3, 0.1f);  // would crash or count on if the routine outlived its behaviour
    SUCCEED();
}

}  // namespace
}  // namespace engine
