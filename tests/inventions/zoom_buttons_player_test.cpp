/*
 * Plays one scenario in the game scene: it taps the map's zoom-out button until no smaller step is
 * left, then checks that one more tap only answers with a sound and a reason.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/game_scene_fixture.h"
#include "support/sound_log.h"
#include "ui/unavailable_button.h"

namespace game {
namespace {

// The map's "-" as a player presses it on the shipped game: usable while the map can get smaller,
// faded and saying why once it cannot.
TEST_F(GameSceneTest, TheMapsMinusAtTheSmallestSizeFadesSaysWhyAndLeavesTheScale) {
    ASSERT_TRUE(StartOnTheMap());
    engine::Button* minus = game_.map.zoomOut;
    const auto& unavailable = *minus->GetComponent<UnavailableButton>();
    const engine::SceneObject& map = game_.map.map->GetSceneObject();
    int taps = 0;
    // The limit of 50 taps ends the loop even if the button stays available, so the assertion
    // below fails instead of the test running forever.
    for (; unavailable.IsAvailable() && taps < 50; ++taps) {
        EXPECT_FLOAT_EQ(unavailable.face->alpha, 1);
        const float before = map.GetLocalScale().x;
        ASSERT_TRUE(Tap(minus));
        ASSERT_LT(map.GetLocalScale().x, before) << "an available step did not change the map";
        Run(0.5f);
    }
    ASSERT_GT(taps, 0) << "the map opened at its smallest size";
    ASSERT_FALSE(unavailable.IsAvailable()) << "the map never stops getting smaller";
    engine_->Step(0.05f);
    EXPECT_FLOAT_EQ(unavailable.face->alpha, UnavailableButton::kFadedAlpha);

    const float smallest = map.GetLocalScale().x;
    // The sound must be silent before the tap, or the check after it could pass on an earlier one.
    ASSERT_FALSE(testing_support::IsPlaying(*engine_, "block"));
    ASSERT_TRUE(Tap(minus));
    EXPECT_TRUE(testing_support::IsPlaying(*engine_, "block"));
    const std::string reason = unavailable.reason();
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ(MonitorLine(), reason);
    EXPECT_EQ(map.GetLocalScale().x, smallest);
}

}  // namespace
}  // namespace game
