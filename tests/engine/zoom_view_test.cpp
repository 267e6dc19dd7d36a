/*
 * Pans and zooms content inside a viewport with one and two fingers and checks where it ends up.
 * Each finger event goes to the input state first and then to the router, and a frame is stepped
 * before the first gesture. Positions are the content's offset from the viewport's centre; at
 * scale 1 it can pan (2000 - 1000) / 2 = 500 either way.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/zoom_view.h"

namespace engine {
namespace {

// A 1000 x 1000 viewport over 2000 x 2000 content that takes pointer hits.
struct ZoomViewTest : testing::Test {
    Engine engine{EngineSettings{.screenSize = {1000, 1000}}};
    Scene& scene = engine.GetScene();
    SceneObject& viewport = scene.CreateObject("viewport");
    SceneObject& contentObject = scene.CreateObject("content", &viewport);
    ZoomView* view = nullptr;

    void SetUp() override {
        auto& rect = viewport.AddComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        auto& content = contentObject.AddComponent<RectTransform>();
        content.sizeDelta = {2000, 2000};
        contentObject.AddComponent<Image>();
        view = &viewport.AddComponent<ZoomView>();
        view->content = &content;
    }
    Vec2 At() const { return contentObject.GetLocalPosition().xy(); }
    void Press(int finger, Vec2 at) {
        engine.GetInput().Press(finger, at);
        engine.GetPointerRouter().Down(finger, at);
    }
    void Move(int finger, Vec2 to) {
        engine.GetInput().Move(finger, to);
        engine.GetPointerRouter().Move(finger, to);
    }
};

TEST_F(ZoomViewTest, OpensAtItsStartPositionUncorrected) {
    view->SetStartPosition({-900, 100, 0});  // a point near the edge still opens centred
    engine.Step(0.02f);
    EXPECT_EQ(At(), (Vec2{-900, 100}));
    // After the first frame a new start position applies at once, without another step.
    view->SetStartPosition({200, -300, 0});
    EXPECT_EQ(At(), (Vec2{200, -300}));
}

TEST_F(ZoomViewTest, AFingerPansTheContentUpToItsEdges) {
    engine.Step(0.02f);
    Press(0, {500, 500});
    Move(0, {530, 460});
    EXPECT_EQ(At(), (Vec2{30, -40}));
    // Without the limit this would reach (1500, -1500).
    Move(0, {2000, -1000});
    EXPECT_EQ(At(), (Vec2{500, -500}));
}

TEST_F(ZoomViewTest, TwoFingersScaleAboutTheirMiddleWithinTheLimits) {
    contentObject.SetLocalScale({0.5f, 0.5f, 1});
    engine.Step(0.02f);
    Press(0, {400, 500});
    Press(1, {600, 500});
    engine.Step(0.02f);
    // The scale becomes 0.5 x 300 / 200 = 0.75. The new middle is 50 right of the content's
    // centre, which is 100 in content units at 0.5 and 75 on screen at 0.75, so the centre moves
    // to 550 - 75 = 475, an offset of -25.
    Move(1, {700, 500});  // 200 apart becomes 300
    EXPECT_FLOAT_EQ(view->GetScale(), 0.75f);
    // The content point under the fingers' middle (550, 500) stays there.
    EXPECT_NEAR(At().x, -25, 1e-3);
    EXPECT_NEAR(At().y, 0, 1e-3);
    // The fingers are now 600 apart and ask for 0.5 x 600 / 200 = 1.5, which maxScale caps.
    Move(1, {1000, 500});
    EXPECT_FLOAT_EQ(view->GetScale(), view->maxScale);

    view->ZoomTo(0.01f, {500, 500});  // smaller than the viewport: kept in its middle
    EXPECT_FLOAT_EQ(view->GetScale(), view->minScale);
    EXPECT_NEAR(At().x, 0, 1e-3);
    EXPECT_NEAR(At().y, 0, 1e-3);
}

}  // namespace
}  // namespace engine
