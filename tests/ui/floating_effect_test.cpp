/*
 * Checks the drift and the size pulse that an effect gives a UI element, and that the element can
 * be put back. The fixture sets a known position, scale and rotation before adding the effect, and
 * the expected values are worked out from that pose. The phase is the elapsed time plus
 * timeOffset.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/engine.h"
#include "ui/floating_effect.h"

namespace game {
namespace {

struct FloatingTest : testing::Test {
    engine::Engine engine;
    engine::SceneObject& element = engine.GetScene().CreateObject("element");
    engine::RectTransform& rect = element.AddComponent<engine::RectTransform>();

    FloatingEffect& Make() {
        rect.SetAnchoredPosition({40, 70});
        element.SetLocalScale({2, 2, 1});
        element.SetLocalEulerAngles({0, 0, 30});
        return element.AddComponent<FloatingEffect>();
    }
};

TEST_F(FloatingTest, AtPhaseZeroItSitsAboveItsPlaceWithItsOwnSize) {
    FloatingEffect& effect = Make();
    engine.Step(0);
    // Set after the first step, because starting up gives the effect an offset of its own.
    effect.timeOffset = 0;
    engine.Step(0);
    // At phase zero sin is 0, so x stays, and cos is 1, so y gains the full 15.
    EXPECT_EQ(rect.GetAnchoredPosition(), (engine::Vec2{40, 70 + 15}));
    EXPECT_EQ(element.GetLocalScale(), (engine::Vec3{2, 2, 1}));
}

TEST_F(FloatingTest, DriftsAndBreathesByItsPhaseButNeverTurns) {
    FloatingEffect& effect = Make();
    engine.Step(0);
    EXPECT_GE(effect.timeOffset, 0.0f);
    EXPECT_LE(effect.timeOffset, FloatingEffect::kFullTurn);
    effect.timeOffset = 1;
    engine.RunFrames(4, 0.5f);
    // Four frames of 0.5 s make 2 s, and the offset adds 1.
    const float tau = 2 + 1;
    const engine::Vec2 at = rect.GetAnchoredPosition();
    EXPECT_FLOAT_EQ(at.x, 40 + std::sin(tau * 0.5f) * 10);
    EXPECT_FLOAT_EQ(at.y, 70 + std::cos(1.2f * tau * 0.5f) * 15);
    const float factor = 1 + 0.1f * std::sin(tau * 0.4f);
    EXPECT_FLOAT_EQ(element.GetLocalScale().x, 2 * factor);
    // The z scale started at 1, so it equals the factor itself.
    EXPECT_FLOAT_EQ(element.GetLocalScale().z, factor);
    EXPECT_EQ(element.GetLocalEulerAngles(), (engine::Vec3{0, 0, 30}));

    // Turned from outside, to show that the reset restores the rotation as well.
    element.SetLocalEulerAngles({0, 0, 90});
    effect.ResetToInitial();
    EXPECT_EQ(rect.GetAnchoredPosition(), (engine::Vec2{40, 70}));
    EXPECT_EQ(element.GetLocalScale(), (engine::Vec3{2, 2, 1}));
    EXPECT_EQ(element.GetLocalEulerAngles(), (engine::Vec3{0, 0, 30}));
}

TEST_F(FloatingTest, ElementsWithTheSameSettingsGetTheirOwnPhase) {
    FloatingEffect& first = Make();
    FloatingEffect& second = engine.GetScene().CreateObject("other").AddComponent<FloatingEffect>();
    second.GetSceneObject().AddComponent<engine::RectTransform>();
    engine.Step(0);
    EXPECT_NE(first.timeOffset, second.timeOffset);
}

TEST_F(FloatingTest, WithoutScalingTheSizeStays) {
    FloatingEffect& effect = Make();
    effect.enableScaling = false;
    engine.RunFrames(7, 0.3f);
    EXPECT_EQ(element.GetLocalScale(), (engine::Vec3{2, 2, 1}));
}

}  // namespace
}  // namespace game
