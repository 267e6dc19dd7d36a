/*
 * Drives rectangles, sliders, button events, pointer hits and scrolling through the engine and
 * compares the results with worked-out values. The pointer tests share a fixture whose canvas
 * fills a 1000 x 1000 screen, with y growing upwards, and whose buttons all add to one click
 * counter. A tap is a press and a release at one point sent straight to the router, so its effect
 * can be checked without running a frame.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"

namespace engine {
namespace {

RectTransform& AddRect(SceneObject& object, Vec2 size, Vec2 anchored = {}) {
    auto& rect = object.AddComponent<RectTransform>();
    rect.sizeDelta = size;
    rect.SetAnchoredPosition(anchored);
    return rect;
}

TEST(RectTransform, AnchorsPlaceTheRectangleInItsParent) {
    Engine engine(EngineSettings{.screenSize = {1000, 2000}});
    SceneObject& canvas = engine.GetScene().CreateObject("canvas");
    auto& canvasRect = canvas.AddComponent<RectTransform>();
    canvasRect.anchorMin = {0, 0};
    canvasRect.anchorMax = {1, 1};
    // With the anchors on opposite corners, sizeDelta is added to the parent's size, so zero means
    // exactly as large as the screen.
    canvasRect.sizeDelta = {0, 0};
    EXPECT_EQ(canvasRect.GetSize(), (Vec2{1000, 2000}));
    EXPECT_EQ(canvas.GetWorldPosition(), (Vec3{500, 1000, 0}));

    SceneObject& bar = engine.GetScene().CreateObject("bar", &canvas);
    auto& barRect = AddRect(bar, {0, 100}, {0, -50});
    // Width is 1000 x (1 - 0) + 0 = 1000 and height is 2000 x (1 - 1) + 100 = 100. The offset of
    // -50 now counts from the top edge, which puts the centre at y 1950 and the bar from 1900 to
    // 2000.
    barRect.anchorMin = {0, 1};  // stretched along the top edge
    barRect.anchorMax = {1, 1};
    EXPECT_EQ(barRect.GetSize(), (Vec2{1000, 100}));
    const auto corners = barRect.GetWorldCorners();
    EXPECT_EQ(corners[0], (Vec3{0, 1900, 0}));
    EXPECT_EQ(corners[2], (Vec3{1000, 2000, 0}));
    EXPECT_TRUE(barRect.ContainsScreenPoint({500, 1950}));
    EXPECT_FALSE(barRect.ContainsScreenPoint({500, 1850}));
    // Local points are measured from the pivot at (500, 1950), so (600, 1960) is 100 right and 10
    // up.
    const Vec2 local = RectUtility::ScreenPointToLocalPointInRectangle(barRect, {600, 1960});
    EXPECT_EQ(local, (Vec2{100, 10}));
}

TEST(Slider, ClampsRoundsAndNotifiesOnlyOnChange) {
    Engine engine;
    auto& slider = engine.GetScene().CreateObject("slider").AddComponent<Slider>();
    std::vector<float> heard;
    slider.onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider.SetWholeNumbers(true);
    slider.SetMaxValue(10);
    // 3.6 rounds to 4, 42 is clamped to 10, and the second 10 changes nothing, so it is not heard.
    slider.SetValue(3.6f);
    slider.SetValue(42);
    slider.SetValue(10);
    slider.SetMaxValue(5);  // shrinking the range drags the value with it
    slider.SetMinValue(-1);
    // Clamped to the minimum of -1 like other values, but silently, so the last value heard stays
    // 5.
    slider.SetValueWithoutNotify(-7);
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 5}));
    EXPECT_EQ(slider.GetValue(), -1);
}

TEST(UiEvent, SceneListenersRunFirstAndSurviveRemovingRuntimeOnes) {
    Engine engine;
    SceneObject& object = engine.GetScene().CreateObject("button");
    auto& button = object.AddComponent<Button>();
    std::vector<std::string> calls;
    auto first = button.onClick.AddListener([&] { calls.push_back("runtime1"); });
    // Added after runtime1 yet called before it. It also stays through RemoveAllListeners.
    button.onClick.AddSceneListener<Button>(&button, [&](Button&) { calls.push_back("scene"); });
    button.onClick.AddListener([&] { calls.push_back("runtime2"); });
    button.Press();
    button.onClick.RemoveListener(first);
    button.Press();
    button.onClick.RemoveAllListeners();
    // A press while not interactable calls nobody, so the last "scene" comes from the fourth
    // press.
    button.SetInteractable(false);
    button.Press();
    button.SetInteractable(true);
    button.Press();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"scene", "runtime1", "runtime2", "scene", "runtime2", "scene"}));
}

struct PointerTest : testing::Test {
    Engine engine{EngineSettings{.screenSize = {1000, 1000}}};
    Scene& scene = engine.GetScene();
    SceneObject& canvas = scene.CreateObject("canvas");
    int clicks = 0;

    void SetUp() override {
        auto& rect = canvas.AddComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        canvas.AddComponent<Canvas>();
    }
    // The position is the button's centre relative to the parent's centre: {0, 0} on the canvas
    // covers 450 to 550 both ways.
    Button& MakeButton(SceneObject& parent, Vec2 at) {
        SceneObject& object = scene.CreateObject("button", &parent);
        AddRect(object, {100, 100}, at);
        object.AddComponent<Image>();
        auto& button = object.AddComponent<Button>();
        button.onClick.AddListener([this] { ++clicks; });
        return button;
    }
    void Tap(Vec2 at) {
        engine.GetPointerRouter().Down(0, at);
        engine.GetPointerRouter().Up(0, at);
    }
};

TEST_F(PointerTest, TapsReachTheTopmostShownButton) {
    Button& button = MakeButton(canvas, {0, 0});
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
    Tap({100, 100});  // beside it
    EXPECT_EQ(clicks, 1);
    button.GetSceneObject().SetActive(false);
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, CanvasGroupsAndSwitchedOffCanvasesLetHitsThrough) {
    MakeButton(canvas, {0, 0});
    // Created after the button under the same parent, so it lies above it and takes the hit,
    // though it has no click handler.
    SceneObject& overlay = scene.CreateObject("overlay", &canvas);
    auto& overlayRect = AddRect(overlay, {0, 0});
    overlayRect.anchorMin = {0, 0};
    overlayRect.anchorMax = {1, 1};
    overlay.AddComponent<Image>();  // a full-screen fader above the button
    Tap({500, 500});
    EXPECT_EQ(clicks, 0);
    auto& group = overlay.AddComponent<CanvasGroup>();
    group.blocksRaycasts = false;
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
    group.blocksRaycasts = true;
    canvas.GetComponent<Canvas>()->SetEnabled(false);
    Tap({500, 500});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, DraggingAButtonInAScrollViewScrollsInsteadOfClicking) {
    SceneObject& view = scene.CreateObject("view", &canvas);
    AddRect(view, {400, 400});
    view.AddComponent<Image>();
    SceneObject& content = scene.CreateObject("content", &view);
    auto& contentRect = AddRect(content, {400, 1200});
    // Anchor and pivot are both on the top edge, so the content hangs from the view's top and its
    // world position is that edge, at y 700.
    contentRect.anchorMin = contentRect.anchorMax = {0.5f, 1};
    contentRect.pivot = {0.5f, 1};
    auto& scroll = view.AddComponent<ScrollView>();
    scroll.content = &contentRect;
    // Without inertia the content stays where the drag leaves it, which the positions below rely
    // on.
    scroll.inertia = false;
    MakeButton(content, {0, -100});
    const Vec2 start = content.GetWorldPosition().xy();

    auto& router = engine.GetPointerRouter();
    router.Down(0, {500, 600});
    router.Move(0, {500, 700});
    router.Up(0, {500, 700});
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content.GetWorldPosition().y - start.y, 100, 1e-3);
    // 1200 of content in a 400 view leaves 800 to scroll, so moving 100 takes the position from 1
    // at the top to 0.875.
    EXPECT_NEAR(scroll.GetNormalizedPosition().y, 1.0f - 100.0f / 800.0f, 1e-4);

    router.Down(0, {500, 500});  // far past the top: clamped at the content's end
    // Together the drags ask for 100 + 1000 = 1100, more than the 800 there is.
    router.Move(0, {500, 1500});
    router.Up(0, {500, 1500});
    EXPECT_NEAR(content.GetWorldPosition().y - start.y, 800, 1e-3);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST_F(PointerTest, OnlyTheLastPressedWidgetIsSelected) {
    Button& first = MakeButton(canvas, {-200, 0});
    Button& second = MakeButton(canvas, {200, 0});
    Tap({300, 500});
    // A released button stays selected until a later press moves or clears the selection.
    EXPECT_EQ(first.GetState(), Selectable::State::Selected);
    Tap({700, 500});
    EXPECT_EQ(first.GetState(), Selectable::State::Normal);
    EXPECT_EQ(second.GetState(), Selectable::State::Selected);
    Tap({500, 900});  // nothing there takes the press
    EXPECT_EQ(second.GetState(), Selectable::State::Normal);
}

}  // namespace
}  // namespace engine
