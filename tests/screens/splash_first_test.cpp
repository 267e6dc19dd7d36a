#include <gtest/gtest.h>

#include <filesystem>

#include "engine/engine.h"
#include "persistence/save_file.h"
#include "screens/game_scene.h"
#include "screens/scene_preparation.h"
#include "support/scratch_folder.h"
#include "support/shipped_content.h"

namespace game {
namespace {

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

}  // namespace
}  // namespace game
