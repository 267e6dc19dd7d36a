#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <future>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/files/file_system.h"
#include "engine/frame_driver.h"
#include "persistence/save_file.h"
#include "platform/draw/null_draw_device.h"
#include "platform/draw/scene_renderer.h"
#include "platform/draw/viewport.h"
#include "screens/game_scene.h"
#include "screens/scene_preparation.h"
#include "simulation/full_game_record.h"
#include "support/scratch_folder.h"
#include "support/shipped_content.h"

namespace game {
namespace {

using engine::StartUpMilestone;

TEST(SplashFirst, TheFirstFrameHoldsOnlyTheSplashAndANewGameIsSavedAfterIt) {
    const testing_support::ScratchFolder folder;
    engine::Engine engine({.dataFolder = folder.Path()});
    BuildSplashFirst(engine, [&engine] {
        PrepareGameScene(ShippedContent()).wait();
        BuildSceneBehindSplash(engine, ShippedContent());
    });
    const std::filesystem::path save = folder.Path() / std::string(kSaveFileName).substr(1);
    const engine::Scene& scene = engine.GetScene();

    engine.Step(0.05f);  // the first frame, as a backend presents it
    ASSERT_EQ(scene.GetRootCount(), 1u);
    EXPECT_EQ(scene.GetRoot(0).GetName(), "Splash");
    EXPECT_FALSE(std::filesystem::exists(save));

    engine.Step(0.05f);
    EXPECT_NE(scene.FindObject("GameCanvas"), nullptr);
    EXPECT_TRUE(std::filesystem::exists(save));
}

// A backend that draws every frame headless and notes what each frame presented showed: what was
// drawn, whether the game behind the splash was there, whether the save was on disk yet, and which of
// the start's milestones it was the first to show.
class NotingStart final : public engine::FrameBackend {
  public:
    struct Shown {
        std::vector<std::string> texts;
        bool gameBuilt = false;
        bool saved = false;
        bool tipShown = false;
        std::vector<StartUpMilestone> reached;
    };

    NotingStart(engine::Engine& engine, std::filesystem::path save)
        : engine_(engine), save_(std::move(save)) {}

    void PumpEvents(engine::FrameDriver& /*driver*/) override {}
    bool Present(const engine::PresentedFrame& frame) override {
        renderer_.Draw(engine_.GetScene(), engine::Viewport::Follow(1080, {1080, 1920}));
        const engine::SceneObject* fader = engine_.GetScene().FindObject("TutorialFader");
        frames.push_back({device_.Texts(),
                          engine_.GetScene().FindObject("GameCanvas") != nullptr,
                          std::filesystem::exists(save_),
                          fader != nullptr && fader->IsActiveInHierarchy(),
                          {frame.reached.begin(), frame.reached.end()}});
        return true;
    }

    // The frame that first showed the milestone, counted from 0; -1 for none.
    int FrameOf(StartUpMilestone milestone) const {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (std::ranges::find(frames[i].reached, milestone) != frames[i].reached.end()) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    std::vector<Shown> frames;

  private:
    engine::Engine& engine_;
    std::filesystem::path save_;
    engine::NullDrawDevice device_;
    engine::SceneRenderer renderer_{device_};
};

// The game started as a backend starts it: the splash first, the rest behind it, frames run by the
// frame driver on a clock of the test's, a 60th of a second a frame.
struct StartOrderTest : testing::Test {
    testing_support::ScratchFolder folder;
    std::filesystem::path save = folder.Path() / std::string(kSaveFileName).substr(1);
    double now = 0;
    engine::Engine engine{{.dataFolder = folder.Path()}};
    engine::FrameDriver driver{engine, {.wallSeconds = [this] { return now; }}, {.fullFramesPerSecond = 60}};
    NotingStart backend{engine, save};

    void Start(int frames) {
        BuildSplashFirst(engine, [this] {
            PrepareGameScene(ShippedContent()).wait();
            BuildSceneBehindSplash(engine, ShippedContent());
        });
        driver.Start();
        while (static_cast<int>(backend.frames.size()) < frames) {
            driver.Tick(backend);
            now += std::max(driver.SecondsToNextFrame(), 0.001);
        }
    }
};

TEST_F(StartOrderTest, ANewGameShowsTheSplashAloneFirstAndIsSavedAndPlayableAfterIt) {
    Start(4 * 60);
    const NotingStart::Shown& first = backend.frames.front();
    EXPECT_EQ(first.texts, (std::vector<std::string>{"Idle Industry", "from ore to spaceship"}));
    EXPECT_FALSE(first.gameBuilt);
    EXPECT_FALSE(first.saved) << "a new game's first save waits until the splash is shown";
    EXPECT_TRUE(first.reached.empty());

    ASSERT_EQ(backend.FrameOf(StartUpMilestone::SceneBuilt), 1);
    EXPECT_TRUE(backend.frames[1].gameBuilt);
    EXPECT_TRUE(backend.frames[1].saved);
    const int playable = backend.FrameOf(StartUpMilestone::Playable);
    ASSERT_GT(playable, 1) << "a new game is playable once its first tip is up";
    EXPECT_TRUE(backend.frames[static_cast<std::size_t>(playable)].tipShown);
    EXPECT_FALSE(backend.frames[static_cast<std::size_t>(playable) - 1].tipShown);
}

TEST_F(StartOrderTest, AFinishedGameIsPlayableOnTheFirstFrameOfItsWholeScene) {
    engine::PosixFileSystem files;
    ASSERT_TRUE(SaveFile(files, folder.Path().string()).Save(MakeFullGameRecord(ShippedContent())));
    Start(3);
    EXPECT_FALSE(backend.frames[0].gameBuilt);
    EXPECT_TRUE(backend.frames[0].reached.empty());
    EXPECT_EQ(backend.frames[1].reached,
              (std::vector<StartUpMilestone>{StartUpMilestone::SceneBuilt, StartUpMilestone::Playable}));
    EXPECT_TRUE(backend.frames[2].reached.empty()) << "each milestone is shown once";
}

// Work beside the frames (the pictures' painting) holds no frame up: what waits for it runs at the start
// of the first frame after it is done, once, and at once when it is done already.
TEST(SplashFirst, WhatWaitsForWorkBesideTheFramesRunsInTheFirstFrameAfterItIsDone) {
    engine::Engine engine;
    std::promise<void> work;
    int ran = 0;
    WhenDone(engine, work.get_future().share(), [&ran] { ++ran; });
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step(1.0f / 60);
    }
    EXPECT_EQ(ran, 0) << "frames went on while the work was not done";
    work.set_value();
    engine.Step(1.0f / 60);
    EXPECT_EQ(ran, 1);
    engine.Step(1.0f / 60);
    EXPECT_EQ(ran, 1) << "once";

    std::promise<void> done;
    done.set_value();
    WhenDone(engine, done.get_future().share(), [&ran] { ++ran; });
    EXPECT_EQ(ran, 2) << "at once";
}

}  // namespace
}  // namespace game
