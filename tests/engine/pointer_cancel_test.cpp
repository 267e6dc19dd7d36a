/*
 * Presses a widget through the pointer router, cancels that pointer, and checks that the press or
 * drag is over. The fixture stretches one root rectangle over the 1000 x 1000 screen, and each
 * test hangs a single widget from it, centred on (500, 500).
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/slider.h"

namespace engine {
namespace {

struct PointerCancel : testing::Test {
    // Declared first because router and screen are initialised from it, and members are built in
    // declaration order.
    Engine engine{EngineSettings{.screenSize = {1000, 1000}}};
    PointerRouter& router = engine.GetPointerRouter();
    SceneObject& screen = engine.GetScene().CreateObject("screen");

    void SetUp() override {
        auto& rect = screen.AddComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
    }
    template <class Widget>
    Widget& Make(Vec2 size) {
        SceneObject& object = engine.GetScene().CreateObject("widget", &screen);
        object.AddComponent<RectTransform>().sizeDelta = size;
        object.AddComponent<Image>();
        return object.AddComponent<Widget>();
    }
};

TEST_F(PointerCancel, EndsAPressWithoutAClick) {
    auto& button = Make<Button>({200, 200});
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    router.Down(0, {500, 500});
    ASSERT_EQ(button.GetState(), Selectable::State::Pressed);
    router.Cancel(0);
    EXPECT_NE(button.GetState(), Selectable::State::Pressed);
    router.Up(0, {500, 500});  // the late release of a pointer already ended
    router.Cancel(3);          // one that never went down
    EXPECT_EQ(clicks, 0);
    // The same id can press again after a cancel. This click also shows that the listener works,
    // so the zero above is a real result.
    router.Down(0, {500, 500});
    router.Up(0, {500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerCancel, EndsADragSoLaterMovesDoNothing) {
    auto& slider = Make<Slider>({400, 40});
    // The slider spans x 300 to 700, so the drag from 400 to 600 crosses its middle.
    router.Down(1, {400, 500});
    router.Move(1, {600, 500});
    const float dragged = slider.GetValue();
    EXPECT_GT(dragged, 0.5f);
    router.Cancel(1);
    router.Move(1, {300, 500});
    EXPECT_EQ(slider.GetValue(), dragged);
    EXPECT_NE(slider.GetState(), Selectable::State::Pressed);
}

}  // namespace
}  // namespace engine
