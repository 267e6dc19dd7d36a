/*
 * Draws small scenes into a software target and reads pixels back to check colours, places,
 * texture uploads and text. Screen, Centred and Paint build the scenes in design units of 1080 by
 * 1920, and on a target of 216 by 384 one pixel stands for 5 units. The DrawCase table pairs scene
 * builders with points and colours for one parameterised test. The tests after it follow what the
 * renderer keeps or skips: tints, picture textures, covered roots and rendered text. The target is
 * made first, then the text cache, then the renderer that uses both.
 */
#include "platform/sdl/sdl_draw_device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/rect_transform.h"
#include "software_target.h"

namespace engine::sdl {
namespace {

constexpr Vec2 kDesign{1080, 1920};
constexpr Vec2 kCentre{540, 960};

using Rgb = std::array<int, 3>;

// Each call makes one more root in the scene. Anchors from 0 to 1 with no extra size stretch it
// over the whole screen, so that its children are placed from the centre of the design.
SceneObject& Screen(Scene& scene) {
    SceneObject& root = scene.CreateObject("root");
    auto& rect = root.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    return root;
}

// A rectangle of the given size centred on the screen's centre (under a full-screen parent).
SceneObject& Centred(Scene& scene, SceneObject& parent, Vec2 size) {
    SceneObject& object = scene.CreateObject("box", &parent);
    object.AddComponent<RectTransform>().sizeDelta = size;
    return object;
}

// White leaves a picture's own colours as they are; without a picture the colour itself fills the
// rectangle.
Image& Paint(SceneObject& object, Color color, PictureRef picture = nullptr) {
    auto& image = object.AddComponent<Image>();
    image.color = color;
    image.picture = std::move(picture);
    return image;
}

// The pixel value reads 0xRRGGBBAA, so 0xFF0000FF is opaque red.
PictureRef Solid(int width, int height, std::uint32_t rgba) {
    auto picture = std::make_shared<Picture>();
    picture->name = "solid";
    picture->width = width;
    picture->height = height;
    picture->pixels.assign(static_cast<std::size_t>(width * height), rgba);
    return picture;
}

// A ring of blue `border` pixels around red.
PictureRef Framed(int size, int border) {
    auto picture = std::make_shared<Picture>();
    picture->name = "framed";
    picture->width = picture->height = size;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // For Framed(30, 10) the columns and rows 0 to 9 and 20 to 29 are blue, which leaves a
            // red square of 10 by 10 in the middle.
            const bool edge = x < border || y < border || x >= size - border || y >= size - border;
            picture->pixels.push_back(edge ? 0x0000FFFFu : 0xFF0000FFu);
        }
    }
    // Tells the sliced drawing how wide the ring is; it has to match the blue pixels above, or the
    // slices would cut through them.
    std::fill(std::begin(picture->border), std::end(picture->border), static_cast<float>(border));
    return picture;
}

// A point to look at after drawing. Coordinates grow to the right and upwards from the bottom
// left, so a box moved by {0, 300} from the centre is probed at {540, 1260}.
struct Probe {
    Vec2 at;  // design units
    Rgb expected;
};

struct DrawCase {
    const char* name;
    std::function<void(Scene&, SceneObject& screen)> build;
    std::vector<Probe> probes;
};

// Named in test names and in CTest's list.
void PrintTo(const DrawCase& c, std::ostream* os) {
    *os << c.name;
}

// Every DrawCase becomes a test of its own with a new engine and target, so no case sees what
// another one drew.
class Drawing : public testing::TestWithParam<DrawCase> {};

TEST_P(Drawing, PutsTheRightColoursWhereTheyBelong) {
    Engine engine;
    testing_support::SoftwareTarget target(216, 384);  // a fifth of the design size
    GetParam().build(engine.GetScene(), Screen(engine.GetScene()));
    // No label is drawn here, so the cache is given no font.
    TextCache text(target.Renderer(), {});
    Renderer renderer(target.Renderer(), text);
    renderer.Draw(engine.GetScene(), target.Fit(kDesign));
    for (const Probe& probe : GetParam().probes) {
        const Rgb got = target.AtDesign(kDesign, probe.at);
        for (int c = 0; c < 3; ++c) {
            // A difference of 3 out of 255 is let through for rounding in blending and scaling.
            EXPECT_NEAR(got[c], probe.expected[c], 3)
                << "at (" << probe.at.x << ", " << probe.at.y << ") channel " << c;
        }
    }
}

const Rgb kBlack{0, 0, 0};

INSTANTIATE_TEST_SUITE_P(
    Widgets, Drawing,
    testing::Values(
        DrawCase{"Colour",
                 [](Scene& s, SceneObject& screen) {
                     // The components times 255 give 51, 102 and 153. The box reaches from 760 to
                     // 1160 in height, so the second probe at 1300 sees the bare background.
                     Paint(Centred(s, screen, {400, 400}), {0.2f, 0.4f, 0.6f, 1});
                 },
                 {{kCentre, {51, 102, 153}}, {{540, 1300}, kBlack}}},
        DrawCase{"NestedGroupAlphasMultiply",
                 [](Scene& s, SceneObject& screen) {
                     SceneObject& outer = Centred(s, screen, {800, 800});
                     outer.AddComponent<CanvasGroup>().alpha = 0.5f;
                     SceneObject& inner = Centred(s, outer, {800, 800});
                     // Both groups apply to the red box: 0.5 times 0.5 is 0.25, and 255 times that
                     // is about 64 over black.
                     inner.AddComponent<CanvasGroup>().alpha = 0.5f;
                     Paint(Centred(s, inner, {200, 200}), Color::Red());
                     SceneObject& own = Centred(s, outer, {200, 200});
                     own.GetRectTransform()->SetAnchoredPosition({0, 300});
                     auto& free = own.AddComponent<CanvasGroup>();
                     // Cuts this group off from the outer one's half alpha, so the green box at
                     // 960 + 300 keeps its full 255.
                     free.ignoreParentGroups = true;
                     Paint(own, Color::Green());
                 },
                 {{kCentre, {64, 0, 0}}, {{540, 1260}, {0, 255, 0}}}},
        DrawCase{"SelectableTintOnItsTargetGraphic",
                 [](Scene& s, SceneObject& screen) {
                     SceneObject& object = Centred(s, screen, {400, 400});
                     auto& button = object.AddComponent<Button>();
                     button.targetGraphic = &Paint(object, Color::White());
                     // Over black this leaves 255 times 0.78 times 0.5, which is about 99 in each
                     // channel.
                     button.SetInteractable(false);  // the disabled tint: 0.78 grey at half alpha
                 },
                 {{kCentre, {99, 99, 99}}}},
        DrawCase{"GreyMaterial",
                 [](Scene& s, SceneObject& screen) {
                     auto grey = std::make_shared<Material>("grey");
                     // Full grey turns red into its brightness, about 0.3 of 255, which is 76 in
                     // every channel.
                     grey->SetFloat("_GrayscaleAmount", 1);
                     auto half = std::make_shared<Material>("half");
                     // Half way between red and its grey: (255 + 76) / 2 is about 166, and the
                     // other two channels rise from 0 to 38.
                     half->SetFloat("_GrayscaleAmount", 0.5f);
                     SceneObject& left = Centred(s, screen, {200, 200});
                     left.GetRectTransform()->SetAnchoredPosition({-300, 0});
                     Paint(left, Color::White(), Solid(4, 4, 0xFF0000FFu)).material = grey;
                     SceneObject& right = Centred(s, screen, {200, 200});
                     right.GetRectTransform()->SetAnchoredPosition({300, 0});
                     Paint(right, Color::White(), Solid(4, 4, 0xFF0000FFu)).material = half;
                     Paint(Centred(s, screen, {100, 100}), Color::Red()).material = grey;  // no picture
                 },
                 {{{240, 960}, {76, 76, 76}}, {{840, 960}, {166, 38, 38}}, {kCentre, {76, 76, 76}}}},
        DrawCase{"FilledFromTheLeftAndFromTheBottom",
                 [](Scene& s, SceneObject& screen) {
                     SceneObject& top = Centred(s, screen, {800, 200});
                     top.GetRectTransform()->SetAnchoredPosition({0, 300});
                     auto& left = Paint(top, Color::White());
                     left.type = Image::Type::Filled;
                     // The box spans 140 to 940 across, so half of it ends at 540: the probe at
                     // 340 is lit and the one at 740 is not.
                     left.SetFillAmount(0.5f);
                     auto& bottom = Paint(Centred(s, screen, {200, 400}), Color::White());
                     bottom.type = Image::Type::Filled;
                     bottom.fillOrigin = Image::FillOrigin::Bottom;
                     // The box spans 760 to 1160 in height, so a quarter from the bottom ends at
                     // 860, between the probes at 800 and 1000.
                     bottom.SetFillAmount(0.25f);
                 },
                 {{{340, 1260}, {255, 255, 255}},
                  {{740, 1260}, kBlack},
                  {{540, 800}, {255, 255, 255}},
                  {{540, 1000}, kBlack}}},
        DrawCase{
            "SlicedKeepsItsBorders",
            [](Scene& s, SceneObject& screen) {
                Paint(Centred(s, screen, {800, 800}), Color::White(), Framed(30, 10)).type =
                    Image::Type::Sliced;
            },
            // The ring stays 10 units wide: blue at 5 in, red at 30 in (a stretched ring would be 266 wide).
            {{{145, 960}, {0, 0, 255}}, {{170, 960}, {255, 0, 0}}, {kCentre, {255, 0, 0}}}},
        DrawCase{"BrokenValuesDrawNothingAndHarmNothing",
                 [](Scene& s, SceneObject& screen) {
                     auto& fill = Paint(Centred(s, screen, {400, 400}), Color::White());
                     fill.type = Image::Type::Filled;
                     // Neither this box nor the one with a broken scale may leave a mark, so the
                     // centre they share has to stay black.
                     fill.fillAmount = std::nanf("");
                     SceneObject& flat = Centred(s, screen, {400, 400});
                     flat.SetLocalScale({std::nanf(""), 1, 1});
                     Paint(flat, Color::White());
                     auto wide = std::make_shared<Picture>(*Framed(30, 10));
                     // Borders of 500 fit neither the 30-pixel picture nor the 200-unit box. The
                     // outer edge still has to come out blue and the middle red.
                     std::fill(std::begin(wide->border), std::end(wide->border), 500.0f);  // past the picture
                     SceneObject& framed = Centred(s, screen, {200, 200});
                     framed.GetRectTransform()->SetAnchoredPosition({0, 600});
                     Paint(framed, Color::White(), wide).type = Image::Type::Sliced;
                 },
                 {{kCentre, kBlack}, {{445, 1560}, {0, 0, 255}}, {{540, 1560}, {255, 0, 0}}}},
        DrawCase{"PreservedAspect",
                 [](Scene& s, SceneObject& screen) {
                     // A picture twice as wide as high takes 400 by 200 of the square, from 860 to
                     // 1060 in height. The probe at 1130 is inside the box but above the picture.
                     Paint(Centred(s, screen, {400, 400}), Color::White(), Solid(2, 1, 0x00FF00FFu))
                         .preserveAspect = true;
                 },
                 {{kCentre, {0, 255, 0}}, {{540, 1130}, kBlack}}},
        DrawCase{"RotatedAndScaledRectangles",
                 [](Scene& s, SceneObject& screen) {
                     SceneObject& turned = Centred(s, screen, {800, 60});
                     // The quarter turn makes the bar 60 wide and 800 high. Unturned it would
                     // cover the probe at {840, 960} and miss the one at {540, 1300}.
                     turned.SetLocalEulerAngles({0, 0, 90});
                     Paint(turned, Color::Red());
                     SceneObject& wide = Centred(s, screen, {60, 60});
                     wide.GetRectTransform()->SetAnchoredPosition({0, -600});
                     // Stretches the box to 480 across, from 300 to 780, and leaves its height at
                     // 60. Scaling both ways would colour the probe at {540, 480}.
                     wide.SetLocalScale({8, 1, 1});
                     Paint(wide, Color::Green());
                 },
                 {{{540, 1300}, {255, 0, 0}},
                  {{840, 960}, kBlack},
                  {{760, 360}, {0, 255, 0}},
                  {{540, 480}, kBlack}}},
        DrawCase{"MaskClipsWhatIsBelowIt",
                 [](Scene& s, SceneObject& screen) {
                     SceneObject& view = Centred(s, screen, {400, 400});
                     view.AddComponent<RectMask>();
                     // The child reaches 500 units from the centre each way and the mask only 200,
                     // so the two outer probes lie on the child but have to stay black.
                     Paint(Centred(s, view, {1000, 1000}), Color::White());
                 },
                 {{kCentre, {255, 255, 255}}, {{540, 1400}, kBlack}, {{900, 960}, kBlack}}},
        DrawCase{"CanvasesInSortingOrderAndSwitchedOffOnesHidden",
                 [](Scene& s, SceneObject& screen) {
                     screen.AddComponent<Canvas>().sortingOrder = 5;  // made first, drawn last
                     Paint(Centred(s, screen, {400, 400}), Color::Green());
                     SceneObject& under = Screen(s);
                     under.AddComponent<Canvas>();
                     // Larger than the green box, so red has to show at 1300 in height while green
                     // wins at the centre.
                     Paint(Centred(s, under, {800, 800}), Color::Red());
                     SceneObject& off = Screen(s);
                     off.AddComponent<Canvas>().sortingOrder = 9;
                     // With the highest order it would paint the whole screen white if it were
                     // drawn, so both probes would notice.
                     off.GetComponent<Canvas>()->SetEnabled(false);
                     Paint(off, Color::White());
                 },
                 {{kCentre, {0, 255, 0}}, {{540, 1300}, {255, 0, 0}}}}),
    testing::PrintToStringParamName());

TEST(Renderer, TintsFollowTheSelectablesTheSceneGainsAndLoses) {
    Engine engine;
    Scene& scene = engine.GetScene();
    testing_support::SoftwareTarget target(216, 384);
    Image& image = Paint(Centred(scene, Screen(scene), {400, 400}), Color::White());
    TextCache text(target.Renderer(), {});
    Renderer renderer(target.Renderer(), text);
    // Draws a new frame on each call and returns its red channel, so every check below sees the
    // scene as it stands at that moment.
    const auto centre = [&] {
        renderer.Draw(scene, target.Fit(kDesign));
        return target.AtDesign(kDesign, kCentre)[0];
    };
    EXPECT_NEAR(centre(), 255, 3);
    SceneObject& holder = scene.CreateObject("button", &image.GetSceneObject());
    auto& button = holder.AddComponent<Button>();
    // The button sits on a child object but tints its parent's image: the link is this pointer and
    // not the place in the hierarchy.
    button.targetGraphic = &image;
    button.SetInteractable(false);  // the disabled tint: 0.78 grey at half alpha
    EXPECT_NEAR(centre(), 99, 3) << "a selectable added after the first frame tints";
    holder.SetActive(false);
    EXPECT_NEAR(centre(), 255, 3) << "a hidden one does not";
    holder.SetActive(true);
    EXPECT_NEAR(centre(), 99, 3);
    scene.Destroy(holder);
    // Drawn between Destroy and the Step after it, so the renderer must already leave the button
    // out, and once more when that Step is done.
    EXPECT_NEAR(centre(), 255, 3) << "a destroyed one is forgotten before it is freed";
    engine.Step(0.01f);
    EXPECT_NEAR(centre(), 255, 3);
}

TEST(Renderer, LeavesTheLetterboxBarsBlack) {
    Engine engine;
    // At a height of 192 the design is 108 pixels wide, which leaves bars of 146 on either side.
    // The points at 10 and 390 lie in the bars and the one at 200 in the picture.
    testing_support::SoftwareTarget target(400, 192);  // wider than the design: bars left and right
    Paint(Screen(engine.GetScene()), Color::White());
    TextCache text(target.Renderer(), {});
    Renderer renderer(target.Renderer(), text);
    renderer.Draw(engine.GetScene(), target.Fit(kDesign));
    EXPECT_EQ(target.At(10, 96), (Rgb{0, 0, 0}));
    EXPECT_EQ(target.At(390, 96), (Rgb{0, 0, 0}));
    EXPECT_EQ(target.At(200, 96), (Rgb{255, 255, 255}));
}

TEST(Renderer, UploadsAPictureOnceAndFreesItAfterThePictureIsGone) {
    Engine engine;
    testing_support::SoftwareTarget target(108, 192);
    auto& image = Paint(Centred(engine.GetScene(), Screen(engine.GetScene()), {400, 400}), Color::White(),
                        Solid(8, 8, 0xFFFFFFFFu));
    auto broken = std::make_shared<Picture>();
    broken->name = "broken";
    // The size promises 64 pixels but the list is empty, so there is nothing to upload.
    broken->width = broken->height = 8;  // and no pixels at all
    Paint(Centred(engine.GetScene(), Screen(engine.GetScene()), {100, 100}), Color::White(), broken);
    TextCache text(target.Renderer(), {});
    Renderer renderer(target.Renderer(), text);
    // Emptied after the scene is built, so that the complaints counted below come from drawing.
    Log::Clear();
    for (int frame = 0; frame < 5; ++frame) {
        renderer.Draw(engine.GetScene(), target.Fit(kDesign));
    }
    EXPECT_EQ(renderer.PictureTextureCount(), 2u);  // the broken one is remembered as not drawable
    int complaints = 0;
    for (const LogEntry& entry : Log::Entries()) {
        complaints += entry.message.find("\"broken\"") != std::string::npos ? 1 : 0;
    }
    // Five frames but one complaint: the entry kept for the broken picture stops the renderer from
    // trying it, and logging it, again.
    EXPECT_EQ(complaints, 1);

    // The image held the last reference to the white picture. The broken one has two owners, the
    // test's pointer and the image under the second root, and both have to go.
    image.picture = nullptr;
    broken.reset();
    engine.GetScene().Destroy(engine.GetScene().GetRoot(1));
    engine.Step(0.01f);
    // The test does not say which frame frees the textures, only that none is left after 60 more.
    for (int frame = 0; frame < 60; ++frame) {
        renderer.Draw(engine.GetScene(), target.Fit(kDesign));
    }
    EXPECT_EQ(renderer.PictureTextureCount(), 0u);
}

// A root whose own image covers the whole screen opaquely hides the roots drawn before it, which are
// then not drawn at all: their pictures are never uploaded. Anything short of that, and they are.
TEST(Renderer, DrawsNothingUnderARootThatHidesTheWholeScreen) {
    // One way of changing the cover, with the number of textures it leads to. An undrawn root
    // uploads nothing, so the count shows whether the root beneath was skipped.
    struct Cover {
        const char* name;
        std::function<void(SceneObject& cover, Image& image)> change;
        std::size_t textures;  // the cover's picture, and the one beneath when that is drawn
    };
    const Cover covers[] = {
        {"an opaque picture over the screen", [](SceneObject&, Image&) {}, 1},
        {"a solid colour", [](SceneObject&, Image& image) { image.picture = nullptr; }, 0},
        {"a colour half transparent", [](SceneObject&, Image& image) { image.color.a = 0.5f; }, 2},
        {"a picture with a hole",
         [](SceneObject&, Image& image) {
             auto holed = std::make_shared<Picture>(*image.picture);
             // An alpha of 0 in a single one of the 64 pixels is enough for the root beneath to be
             // drawn. The change goes into a copy of the picture.
             holed->pixels[3] = 0x00FF0000u;
             image.picture = holed;
         },
         2},
        {"short of the screen",
         [](SceneObject& cover, Image&) {
             // Leaves the top tenth of the screen uncovered.
             cover.GetRectTransform()->anchorMax = {1, 0.9f};
         },
         2},
        {"filled half way",
         [](SceneObject&, Image& image) {
             image.type = Image::Type::Filled;
             image.fillAmount = 0.5f;
         },
         2},
        {"turned",
         [](SceneObject& cover, Image&) {
             // A turned rectangle of the screen's size no longer reaches the corners.
             cover.SetLocalEulerAngles({0, 0, 30});
         },
         2},
        {"hidden", [](SceneObject& cover, Image&) { cover.SetActive(false); }, 1},
    };
    for (const Cover& cover : covers) {
        Engine engine;
        testing_support::SoftwareTarget target(108, 192);
        Paint(Screen(engine.GetScene()), Color::White(), Solid(8, 8, 0xFF0000FFu));
        SceneObject& top = Screen(engine.GetScene());
        Image& image = Paint(top, Color::White(), Solid(8, 8, 0x00FF00FFu));
        cover.change(top, image);
        TextCache text(target.Renderer(), {});
        Renderer renderer(target.Renderer(), text);
        renderer.Draw(engine.GetScene(), target.Fit(kDesign));
        EXPECT_EQ(renderer.PictureTextureCount(), cover.textures) << cover.name;
        // Both the plain cover and the hidden one give 1, so the active check leaves only the case
        // in which the green cover has to fill the centre.
        if (cover.textures == 1 && top.IsActiveInHierarchy()) {
            EXPECT_EQ(target.At(54, 96), (Rgb{0, 255, 0})) << cover.name;
        }
    }
}

TEST(Renderer, DrawsTextInsideItsRectangleAndRendersItOnceWhileItStaysTheSame) {
    Engine engine;
    testing_support::SoftwareTarget target(216, 384);
    SceneObject& box = Centred(engine.GetScene(), Screen(engine.GetScene()), {1000, 200});
    auto& label = box.AddComponent<TextLabel>();
    label.text = "Money 1.5k";
    // Eighty design units are 16 pixels on this target, well within the box's height of 40.
    label.fontSize = 80;
    TextCache text(target.Renderer(), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    ASSERT_TRUE(text.HasFont());
    Renderer renderer(target.Renderer(), text);
    for (int frame = 0; frame < 10; ++frame) {
        label.text = "Money 1.5k";  // as a money label rewrites itself every frame
        renderer.Draw(engine.GetScene(), target.Fit(kDesign));
    }
    // Ten frames share one rendering even though the string is assigned each time, so the cache
    // has to go by what the text says and not by whether it was written.
    EXPECT_EQ(text.RenderCount(), 1u);
    int lit = 0;
    for (int y = 0; y < 384; ++y) {
        for (int x = 0; x < 216; ++x) {
            // The box is 200 units high, which is 40 pixels, so text may light only the rows from
            // 172 to 211.
            const bool inside = y >= 192 - 20 && y < 192 + 20;
            // Counts bright pixels only, so the faint edges of smoothed letters do not matter.
            const bool on = target.At(x, y)[0] > 128;
            lit += on ? 1 : 0;
            EXPECT_FALSE(on && !inside) << x << ", " << y;
        }
    }
    // Without this an empty picture would pass, as it has no pixel outside the box.
    EXPECT_GT(lit, 100);
    label.text = "Money 1.6k";
    renderer.Draw(engine.GetScene(), target.Fit(kDesign));
    // One changed character is enough to need a new rendering.
    EXPECT_EQ(text.RenderCount(), 2u);
}

TEST(Renderer, TextTooBigForItsRectangleStaysInsideIt) {
    // Each row overfills the box in its own way: by words that can wrap, by a word with no space
    // to break at, and by too many lines.
    const struct Case {
        const char* name;
        std::string text;
        TextLabel::Overflow overflow;
    } cases[] = {
        {"a title that wraps", "Open assembly line 2", TextLabel::Overflow::Shrink},
        {"one long word", "Thermodynamics", TextLabel::Overflow::Shrink},
        {"a log of five lines", "one\ntwo\nthree\nfour\nfive", TextLabel::Overflow::DropOldestLines},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Engine engine;
        testing_support::SoftwareTarget target(216, 384);
        SceneObject& box = Centred(engine.GetScene(), Screen(engine.GetScene()), {500, 200});
        auto& label = box.AddComponent<TextLabel>();
        label.text = c.text;
        // This is 24 pixels on the target while the box is 40 high, so not even two full-size
        // lines fit, let alone five.
        label.fontSize = 120;
        label.overflow = c.overflow;
        TextCache text(target.Renderer(), FindDefaultFont());
        ASSERT_TRUE(text.HasFont());
        Renderer renderer(target.Renderer(), text);
        renderer.Draw(engine.GetScene(), target.Fit(kDesign));
        int lit = 0;
        for (int y = 0; y < 384; ++y) {
            for (int x = 0; x < 216; ++x) {
                // The box of 500 by 200 units is 100 by 40 pixels about the centre at {108, 192},
                // so the sides are checked here as well as the top and bottom.
                const bool inside = y >= 192 - 20 && y < 192 + 20 && x >= 108 - 50 && x < 108 + 50;
                const bool on = target.At(x, y)[0] > 128;
                lit += on ? 1 : 0;
                // Ends the whole test at the first stray pixel, so the remaining cases are not
                // run; the trace above names the case.
                ASSERT_FALSE(on && !inside) << x << ", " << y;
            }
        }
        // Staying inside by drawing nothing does not count: some of the text has to be seen.
        EXPECT_GT(lit, 20);
    }
}

}  // namespace
}  // namespace engine::sdl
