// The scene renderer headless, through the null device: what is drawn, in which order, clipped where.
#include "platform/draw/scene_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/rect_transform.h"
#include "platform/draw/null_draw_device.h"

namespace engine {
namespace {

// The design area at a third of its size: 360×640 pixels.
struct SceneRendererTest : testing::Test {
    Engine engine;
    NullDrawDevice device;
    SceneRenderer renderer{device};
    const Viewport viewport = Viewport::Fit(engine.ScreenSize(), {360, 640});

    SceneObject& Root(const std::string& name) {
        SceneObject& root = engine.GetScene().CreateObject(name);
        auto& rect = root.AddComponent<RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        return root;
    }
    // A coloured box of this size at the centre of its parent; its red names it.
    SceneObject& Box(SceneObject& parent, Vec2 size, int red) {
        SceneObject& box = engine.GetScene().CreateObject("box", &parent);
        box.AddComponent<RectTransform>().sizeDelta = size;
        box.AddComponent<Image>().color = {static_cast<float>(red) / 255, 0, 0, 1};
        return box;
    }
    std::vector<int> DrawnReds() {
        renderer.Draw(engine.GetScene(), viewport);
        std::vector<int> reds;
        for (const auto& drawn : device.Drawn()) {
            reds.push_back(drawn.color.r);
        }
        return reds;
    }
};

TEST_F(SceneRendererTest, ParentsComeBeforeChildrenAndCanvasesInTheirSortingOrder) {
    SceneObject& back = Root("back");
    SceneObject& front = Root("front");
    Box(Box(back, {500, 500}, 10), {100, 100}, 11);
    Box(back, {300, 300}, 12);
    Box(front, {200, 200}, 20);
    EXPECT_EQ(DrawnReds(), (std::vector<int>{10, 11, 12, 20}));
    front.AddComponent<Canvas>().sortingOrder = -1;
    EXPECT_EQ(DrawnReds(), (std::vector<int>{20, 10, 11, 12}));
}

TEST_F(SceneRendererTest, HiddenObjectsAndDisabledImagesAreNotDrawn) {
    SceneObject& root = Root("root");
    SceneObject& hidden = Box(root, {500, 500}, 10);
    Box(hidden, {100, 100}, 11);
    Box(root, {300, 300}, 12).GetComponent<Image>()->SetEnabled(false);
    Box(root, {200, 200}, 13);
    hidden.SetActive(false);
    EXPECT_EQ(DrawnReds(), (std::vector<int>{13}));
    hidden.SetActive(true);
    EXPECT_EQ(DrawnReds(), (std::vector<int>{10, 11, 13}));
}

TEST_F(SceneRendererTest, AMaskClipsWhatLiesBelowItToItsRectangleInPixels) {
    SceneObject& root = Root("root");
    SceneObject& mask = Box(root, {540, 960}, 10);
    mask.AddComponent<RectMask>();
    Box(mask, {2000, 2000}, 11);
    Box(root, {100, 100}, 12);
    renderer.Draw(engine.GetScene(), viewport);
    ASSERT_EQ(device.Drawn().size(), 3U);
    const PixelRect screen{0, 0, 360, 640};
    const PixelRect masked{90, 160, 180, 320};  // the middle half of the screen each way
    EXPECT_EQ(device.Drawn()[0].clip, screen) << "the mask's own image";
    EXPECT_EQ(device.Drawn()[1].clip, masked);
    EXPECT_EQ(device.Drawn()[2].clip, screen) << "a sibling after the mask";
    // The box is drawn where it is, in pixels: a third of the design's units about the centre.
    const auto& corners = device.Drawn()[2].vertices;
    const auto [minX, maxX] = std::minmax_element(
        corners.begin(), corners.end(), [](auto& a, auto& b) { return a.position.x < b.position.x; });
    EXPECT_NEAR(minX->position.x, 180 - 100.0f / 6, 0.01f);
    EXPECT_NEAR(maxX->position.x, 180 + 100.0f / 6, 0.01f);
}

// A list's rows scrolled out of its view are left out, and what changes on them shows nothing new.
TEST_F(SceneRendererTest, WhatAMaskHidesWholeIsNotDrawnAndItsChangesAreNotShown) {
    SceneObject& root = Root("root");
    SceneObject& view = Box(root, {540, 960}, 10);
    view.AddComponent<RectMask>();
    SceneObject& row = Box(view, {540, 100}, 11);
    row.GetRectTransform()->SetAnchoredPosition({0, -600});  // below the view
    SceneObject& label = engine.GetScene().CreateObject("countdown", &row);
    label.AddComponent<RectTransform>().sizeDelta = {200, 50};
    auto& countdown = label.AddComponent<TextLabel>();
    countdown.text = "00:00:03";
    EXPECT_TRUE(renderer.DrawIfChanged(engine.GetScene(), viewport));
    EXPECT_EQ(DrawnReds(), (std::vector<int>{10})) << "the view alone";
    countdown.text = "00:00:02";
    EXPECT_FALSE(renderer.DrawIfChanged(engine.GetScene(), viewport));
    row.GetRectTransform()->SetAnchoredPosition({0, -400});  // scrolled into the view
    EXPECT_TRUE(renderer.DrawIfChanged(engine.GetScene(), viewport));
    EXPECT_EQ(DrawnReds(), (std::vector<int>{10, 11, 255})) << "the row and its countdown";
}

TEST_F(SceneRendererTest, ALabelAsksTheDeviceForItsTextAndDrawsIt) {
    SceneObject& root = Root("root");
    SceneObject& label = engine.GetScene().CreateObject("label", &root);
    label.AddComponent<RectTransform>().sizeDelta = {600, 100};
    label.AddComponent<TextLabel>().text = "Copper";
    renderer.Draw(engine.GetScene(), viewport);
    EXPECT_EQ(device.Texts(), (std::vector<std::string>{"Copper"}));
    ASSERT_EQ(device.Drawn().size(), 1U);
    EXPECT_NE(device.Drawn()[0].texture, 0U);
    label.SetActive(false);
    renderer.Draw(engine.GetScene(), viewport);
    EXPECT_TRUE(device.Texts().empty());
}

// An untouched screen is not drawn again; whatever changes on it, or a target that lost it, is.
TEST_F(SceneRendererTest, AFrameTheSameAsTheLastIsNotDrawnAgain) {
    SceneObject& root = Root("root");
    SceneObject& box = Box(root, {500, 500}, 10);
    SceneObject& other = Box(root, {100, 100}, 11);
    SceneObject& label = engine.GetScene().CreateObject("label", &root);
    label.AddComponent<RectTransform>().sizeDelta = {600, 100};
    auto& text = label.AddComponent<TextLabel>();
    text.text = "Copper";
    struct Change {
        const char* what;
        std::function<void()> make;
    };
    const std::vector<Change> changes{
        {"a label's text", [&] { text.text = "Iron"; }},
        {"a moved object",
         [&] {
             box.GetRectTransform()->SetAnchoredPosition({40, 0});
         }},
        {"a hidden object", [&] { other.SetActive(false); }},
        {"a target that lost its picture", [&] { renderer.RedrawNextFrame(); }},
    };
    EXPECT_TRUE(renderer.DrawIfChanged(engine.GetScene(), viewport));
    for (const Change& change : changes) {
        const int submitted = device.Submitted();
        EXPECT_FALSE(renderer.DrawIfChanged(engine.GetScene(), viewport)) << "before " << change.what;
        EXPECT_EQ(device.Submitted(), submitted) << "before " << change.what;
        EXPECT_EQ(device.Texts(), (std::vector<std::string>{text.text})) << "kept asked for while undrawn";
        change.make();
        EXPECT_TRUE(renderer.DrawIfChanged(engine.GetScene(), viewport)) << change.what;
        EXPECT_EQ(device.Submitted(), submitted + 1) << change.what;
    }
    const Viewport wider = Viewport::Fit(engine.ScreenSize(), {480, 640});
    EXPECT_TRUE(renderer.DrawIfChanged(engine.GetScene(), wider)) << "a resized screen";
    EXPECT_FALSE(renderer.DrawIfChanged(engine.GetScene(), wider));
    renderer.Draw(engine.GetScene(), wider);
    EXPECT_EQ(device.Drawn().size(), 2U) << "Draw always draws";
}

// Under a root that hides the screen (the splash) nothing is drawn, but the texts and pictures there
// are made a few a frame and kept asked for, so that the frame the cover goes in makes none of them: it
// would make them all at once. A frame in which the scene was built or added to makes none.
TEST_F(SceneRendererTest, WhatACoverHidesIsMadeReadyAFewAFrameAndNotAllWhenItGoes) {
    SceneObject& back = Root("back");
    constexpr int kLabels = 9;
    std::vector<std::string> texts;
    for (int i = 0; i < kLabels; ++i) {
        SceneObject& label = engine.GetScene().CreateObject("label", &back);
        label.AddComponent<RectTransform>().sizeDelta = {600, 100};
        texts.push_back("Copper " + std::to_string(i));
        label.AddComponent<TextLabel>().text = texts.back();
    }
    auto picture = std::make_shared<Picture>();
    picture->width = picture->height = 2;
    picture->pixels.assign(4, 0xFFFFFFFFu);
    Box(back, {100, 100}, 10).GetComponent<Image>()->picture = picture;
    SceneObject& cover = Root("cover");  // its own opaque image over the whole screen
    cover.AddComponent<Image>().color = {20.0f / 255, 0, 0, 1};

    EXPECT_EQ(DrawnReds(), (std::vector<int>{20}));
    EXPECT_TRUE(device.Texts().empty()) << "the frame after the scene was built is the cover's alone";
    const int frames =
        (kLabels + 1 + SceneRenderer::kPreparedPerFrame - 1) / SceneRenderer::kPreparedPerFrame;
    for (int frame = 1; frame <= frames; ++frame) {
        EXPECT_EQ(DrawnReds(), (std::vector<int>{20}));
        EXPECT_EQ(device.Texts().size(),
                  std::min<std::size_t>(kLabels, frame * SceneRenderer::kPreparedPerFrame))
            << "frame " << frame;
    }
    EXPECT_EQ(device.Texts(), texts) << "all made, and kept asked for";
    EXPECT_EQ(renderer.PictureTextureCount(), 1U);
    SceneObject& added = engine.GetScene().CreateObject("added", &back);
    added.AddComponent<RectTransform>().sizeDelta = {600, 100};
    added.AddComponent<TextLabel>().text = "Iron";
    DrawnReds();
    EXPECT_EQ(device.Texts(), texts) << "not made in the frame it was added in";
    DrawnReds();
    texts.push_back("Iron");
    EXPECT_EQ(device.Texts(), texts);

    const TextureId made = device.TexturesMade();
    cover.SetActive(false);
    EXPECT_EQ(DrawnReds().size(), static_cast<std::size_t>(kLabels + 2));
    EXPECT_EQ(device.TexturesMade(), made) << "nothing left to make when the cover went";
}

// A frame that only moved, filled or faded a little may wait when the caller says so; one in which
// something changed at a stroke may not.
TEST_F(SceneRendererTest, MotionWaitsWhenAskedAndAChangeAtAStrokeDoesNot) {
    SceneObject& root = Root("root");
    SceneObject& box = Box(root, {500, 500}, 10);
    auto& bar = *Box(root, {400, 50}, 11).GetComponent<Image>();
    bar.type = Image::Type::Filled;
    bar.fillAmount = 0.5f;
    SceneObject& label = engine.GetScene().CreateObject("label", &root);
    label.AddComponent<RectTransform>().sizeDelta = {600, 100};
    auto& text = label.AddComponent<TextLabel>();
    text.text = "00:00:03";
    struct Change {
        const char* what;
        bool motion;
        std::function<void()> make;
    };
    const std::vector<Change> changes{
        {"a bar filling", true, [&] { bar.fillAmount += 0.01f; }},
        {"a box moving", true,
         [&] {
             box.GetRectTransform()->SetAnchoredPosition({3, 0});
         }},
        {"a box fading", true, [&] { box.GetComponent<Image>()->color.a = 0.9f; }},
        {"a countdown's second", false, [&] { text.text = "00:00:02"; }},
        {"a colour at a stroke", false, [&] { box.GetComponent<Image>()->color.r = 0.9f; }},
        {"a box shown", false,
         [&] {
             Box(root, {100, 100}, 12);
         }},
        {"a box hidden", false, [&] { box.SetActive(false); }},
    };
    for (const Change& change : changes) {
        renderer.Draw(engine.GetScene(), viewport);
        change.make();
        EXPECT_EQ(renderer.DrawIfChanged(engine.GetScene(), viewport, false), !change.motion) << change.what;
        if (change.motion) {
            EXPECT_FALSE(renderer.DrawIfChanged(engine.GetScene(), viewport, false)) << change.what;
            EXPECT_TRUE(renderer.DrawIfChanged(engine.GetScene(), viewport, true)) << change.what;
        }
    }
}

}  // namespace
}  // namespace engine
