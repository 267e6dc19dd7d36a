// The shipped game left alone, run by the frame driver as a backend runs it and drawn by the scene
// renderer through the null device: how often a new picture is shown, and which frames get one.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/frame_driver.h"
#include "platform/draw/null_draw_device.h"
#include "platform/draw/scene_renderer.h"
#include "screens/game_scene.h"
#include "support/scratch_folder.h"
#include "support/shipped_content.h"

namespace game {
namespace {

constexpr double kFull = 60;
// Past the moment after the start in which every frame comes at the full rate.
constexpr double kUntilIdle = engine::IdleFrameRate::kIdleAfterSeconds + 0.5;

// A backend that draws what a window would and notes, frame by frame, whether the frame showed a new
// picture and whether its texts differed from the frame before.
struct DrawingBackend : engine::FrameBackend {
    engine::Engine* engine = nullptr;
    engine::NullDrawDevice device;
    engine::SceneRenderer renderer{device};
    engine::Viewport viewport;
    std::vector<std::string> lastTexts;
    int frames = 0;
    int shown = 0;
    int textChanges = 0;
    int textChangesNotShown = 0;

    void PumpEvents(engine::FrameDriver&) override {}
    bool Present(const engine::PresentedFrame& frame) override {
        const bool drawn = renderer.DrawIfChanged(engine->GetScene(), viewport, frame.drawMotion);
        ++frames;
        shown += drawn ? 1 : 0;
        if (device.Texts() != lastTexts) {
            ++textChanges;
            textChangesNotShown += drawn ? 0 : 1;
            lastTexts = device.Texts();
        }
        return drawn;
    }
    void Reset() { frames = shown = textChanges = textChangesNotShown = 0; }
};

// A new game past its tutorial on a clock the test moves: the copper mine runs, its bar fills and its
// countdown ticks, and nothing else happens on the ore list.
class UntouchedScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ShippedLoad().IsUsable());
        backend_.engine = &engine_;
        backend_.viewport = engine::Viewport::Fit(engine_.ScreenSize(), {540, 960});
        game_ = BuildGameScene(engine_, ShippedContent());
        UserData& record = game_.storage->GetUserData();
        record.learnStage0Finished = record.learnStage1Finished = record.learnStage2Finished =
            record.learnStage3Finished = record.learnStage4Finished = record.learnStage5Finished = true;
        driver_.Start();
    }

    // Runs the driver for this much wall time, ticking as a backend does when its wait ends.
    void Run(double seconds) {
        const double end = now_ + seconds;
        while (now_ < end) {
            driver_.Tick(backend_);
            now_ += std::max(driver_.SecondsToNextFrame(), 0.001);
        }
    }
    // A player's tap on an empty part of the ore list, as the window's pump hands it in.
    void TapTheScreen() {
        driver_.Pointers().Press(engine::PointerFeed::kMouseFinger, {540, 600});
        driver_.Pointers().Release(engine::PointerFeed::kMouseFinger, {540, 600});
        driver_.Touched();
    }

    double now_ = 100;
    testing_support::ScratchFolder folder_;
    engine::Engine engine_{{.dataFolder = folder_.Path()}};
    engine::FrameDriver driver_{
        engine_, {.wallSeconds = [this] { return now_; }}, {.fullFramesPerSecond = kFull}};
    DrawingBackend backend_;
    GameScene game_;
};

TEST_F(UntouchedScreenTest, LeftAloneTheMinesBarIsShownFiveTimesASecondAndEveryTextChangeInItsFrame) {
    Run(kUntilIdle);
    backend_.Reset();
    constexpr double kSeconds = 10;
    Run(kSeconds);
    const double motionFrames = kSeconds * engine::IdleFrameRate::kIdleFramesPerSecond /
                                engine::IdleFrameRate::kIdleFramesPerMotionFrame;
    EXPECT_NEAR(backend_.frames, kSeconds * engine::IdleFrameRate::kIdleFramesPerSecond, 2)
        << "the game steps at the idle rate";
    EXPECT_GE(backend_.textChanges, kSeconds) << "the countdown ticks every second";
    EXPECT_EQ(backend_.textChangesNotShown, 0) << "a frame whose text changed waited";
    EXPECT_GE(backend_.shown, motionFrames - 1);
    EXPECT_LE(backend_.shown, motionFrames + backend_.textChanges) << "motion drawn more often than it waits";
}

TEST_F(UntouchedScreenTest, ATouchShowsEveryFrameAgainFromTheFirst) {
    Run(kUntilIdle + 5);
    Run(0.01);  // just after an idle frame
    TapTheScreen();
    backend_.Reset();
    driver_.Tick(backend_);
    EXPECT_EQ(backend_.shown, 1) << "the frame of the touch";
    Run(1);
    EXPECT_GT(backend_.shown, 0.9 * kFull) << "the bar moves a little every frame, and each is shown";
}

}  // namespace
}  // namespace game
