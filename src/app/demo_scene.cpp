/*
 * Builds a one-screen showcase of the engine's widgets, with its pictures and sounds made by code.
 * BuildDemoScene paints the shared pictures, lays out the widgets through Builder and hands
 * pointers to them to a DemoController on the main canvas. From then on the controller animates
 * the scene and refreshes its labels each frame, while listeners and PinchZoom keep counts of what
 * the user did. At quit the controller gathers those counts and the widgets' last values into a
 * JSON report in the data folder. The controller uses most of its pointers unchecked, so they must
 * be set before its first update.
 */
#include "app/demo_scene.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "audio/clip_synth.h"
#include "engine/log.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/grid_layout.h"
#include "engine/widgets/rect_transform.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"

namespace game {

namespace {

using engine::Color;
using engine::Image;
using engine::PictureRef;
using engine::SceneObject;
using engine::TextLabel;
using engine::Vec2;

// [SECTION] Pictures drawn by code

std::uint32_t Rgba(float r, float g, float b, float a) {
    // Clamps before scaling, so a shade outside 0 to 1 cannot spill into the neighbouring channel;
    // 0.5 becomes 127.5 and rounds to 128.
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    // Red sits in the highest byte and alpha in the lowest: Rgba(1, 0.5, 0, 1) gives 0xFF8000FF.
    return (byte(r) << 24) | (byte(g) << 16) | (byte(b) << 8) | byte(a);
}

// Calls shade once per pixel with a point measured from the picture's centre, so shapes can be
// written as plain geometry. In a 64 by 64 picture the first pixel gets (-31.5, 31.5).
template <class Shade>
PictureRef Paint(std::string name, int width, int height, Shade shade) {
    auto picture = std::make_shared<engine::Picture>();
    picture->name = std::move(name);
    picture->width = width;
    picture->height = height;
    picture->pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres, with y up, relative to the middle of the picture.
            const Vec2 p{static_cast<float>(x) + 0.5f - width / 2.0f,
                         height / 2.0f - static_cast<float>(y) - 0.5f};
            // Rows are stored from the top down, although the point given to shade has y growing
            // upwards.
            picture->pixels[static_cast<std::size_t>(y * width + x)] = shade(p);
        }
    }
    return picture;
}

// Turns a signed distance from a shape's edge, in pixels, into alpha, which smooths the edge over
// one pixel: 1 from half a pixel inside, 0.5 on the edge, 0 from half a pixel outside.
float Coverage(float distanceOutside) {
    return std::clamp(0.5f - distanceOutside, 0.0f, 1.0f);
}

// White with rounded corners; drawn sliced, the corners keep their radius at any size.
PictureRef RoundedPanel(int size, int radius) {
    auto picture = Paint("rounded_panel", size, size, [&](Vec2 p) {
        // Measures how far the point lies beyond an inner square, then compares that with the
        // radius. For size 64 and radius 24 the inner half-width is 8: the corner pixel (31.5,
        // 31.5) is about 33.2 away from the square's corner, 9.2 too far, and stays clear, while
        // (31.5, 0.5) is 23.5 away and is solid.
        const float inner = size / 2.0f - static_cast<float>(radius);
        const float qx = std::max(std::abs(p.x) - inner, 0.0f);
        const float qy = std::max(std::abs(p.y) - inner, 0.0f);
        return Rgba(1, 1, 1, Coverage(std::sqrt(qx * qx + qy * qy) - static_cast<float>(radius)));
    });
    auto sliced = std::make_shared<engine::Picture>(*picture);
    // With the border as wide as the radius, the curves lie wholly inside the corner slices, and
    // only straight parts are stretched.
    std::fill(std::begin(sliced->border), std::end(sliced->border), static_cast<float>(radius));
    return sliced;
}

PictureRef Disc(int size) {
    return Paint("disc", size, size, [&](Vec2 p) {
        // The light is centred up and to the left of the middle and fades with distance, never
        // below 0.6.
        const float shine =
            std::clamp(1.0f - (p - Vec2{-size * 0.15f, size * 0.15f}).Length() / size, 0.6f, 1.0f);
        // The added 1 pulls the rim one pixel in, to radius 31 for size 64, so that its soft edge
        // fits inside the picture.
        return Rgba(shine, shine, shine, Coverage(p.Length() - size / 2.0f + 1));
    });
}

// A cut stone with lit and shaded facets, colourful enough to show desaturation.
PictureRef Gem(int size) {
    return Paint("gem", size, size, [&](Vec2 p) {
        const float radius = size * 0.46f;
        // Weighting y by 0.8 makes the diamond taller than wide. At size 96 it reaches 44.2
        // sideways and would reach 55.2 upwards, so the picture's edge at 48 cuts the top and
        // bottom flat.
        const float alpha = Coverage(std::abs(p.x) + std::abs(p.y) * 0.8f - radius);
        const bool top = p.y > 0;
        const bool left = p.x < 0;
        // The same diamond at 45 % of the size. It crosses all four facets, so it has to be tested
        // before them.
        const bool table = std::abs(p.x) + std::abs(p.y) * 0.8f < radius * 0.45f;
        if (table) {
            return Rgba(1.0f, 0.85f, 0.35f, alpha);
        }
        if (top) {
            return left ? Rgba(0.98f, 0.55f, 0.15f, alpha) : Rgba(0.90f, 0.30f, 0.10f, alpha);
        }
        return left ? Rgba(0.20f, 0.65f, 0.85f, alpha) : Rgba(0.10f, 0.35f, 0.70f, alpha);
    });
}

PictureRef MapGrid(int width, int height, int cell) {
    return Paint("map_grid", width, height, [&](Vec2 p) {
        // Adding half the size moves the origin to the bottom left corner, which keeps the values
        // positive for floor and fmod.
        const int column = static_cast<int>(std::floor((p.x + width / 2.0f) / cell));
        const int row = static_cast<int>(std::floor((p.y + height / 2.0f) / cell));
        const float fx = std::fmod(p.x + width / 2.0f, static_cast<float>(cell));
        const float fy = std::fmod(p.y + height / 2.0f, static_cast<float>(cell));
        // Pixel centres lie at 0.5, 1.5 and so on within a cell, so this picks exactly one pixel
        // column and one pixel row as the grid line.
        if (fx < 1 || fy < 1) {
            return Rgba(0.75f, 0.85f, 0.75f, 1);
        }
        // The parity of column plus row changes between neighbours, which gives a checkerboard.
        return (column + row) % 2 == 0 ? Rgba(0.18f, 0.36f, 0.24f, 1) : Rgba(0.24f, 0.44f, 0.30f, 1);
    });
}

// Maps h from 0 to 1 around the colour wheel: 0 gives red, a third green, two thirds blue. The
// channels are then squeezed into 0.3 to 0.9, so red comes out as {0.9, 0.3, 0.3}.
Color Hue(float h) {
    const float r = std::clamp(std::abs(h * 6 - 3) - 1, 0.0f, 1.0f);
    const float g = std::clamp(2 - std::abs(h * 6 - 2), 0.0f, 1.0f);
    const float b = std::clamp(2 - std::abs(h * 6 - 4), 0.0f, 1.0f);
    return {0.3f + 0.6f * r, 0.3f + 0.6f * g, 0.3f + 0.6f * b, 1};
}

// [SECTION] Behaviours of the demo

// Scales its target with two fingers, the way the invention map is zoomed.
class PinchZoom : public engine::Behaviour, public engine::PointerHandler {
  public:
    // What is scaled; while it is null, drags change nothing.
    SceneObject* target = nullptr;
    float scale = 1;
    int twoFingerPresses = 0;
    // Counts the drags that applied a scale, not those that only recorded a gap.
    int steps = 0;

    // The first finger finds one touch and changes nothing; the second sets the gap that later
    // drags are compared with.
    bool OnPointerDown(const engine::PointerEvent&) override {
        if (GetEngine().GetInput().TouchCount() == 2) {
            ++twoFingerPresses;
            lastGap_ = Gap();
        }
        return true;
    }
    bool OnPointerUp(const engine::PointerEvent&) override {
        // Lifting any finger forgets the gap, so a new pinch cannot be compared with the fingers'
        // old distance and make the map jump.
        lastGap_ = 0;
        return true;
    }
    bool OnBeginDrag(const engine::PointerEvent&) override { return true; }
    void OnDrag(const engine::PointerEvent&) override {
        if (GetEngine().GetInput().TouchCount() != 2 || target == nullptr) {
            return;
        }
        const float gap = Gap();
        if (lastGap_ > 0 && gap > 0) {
            // Scales by the ratio of the gaps: fingers going from 200 to 220 apart turn 1 into
            // 1.1. The clamped value is what is kept, so at a limit the map answers as soon as the
            // fingers turn back.
            scale = std::clamp(scale * gap / lastGap_, 0.5f, 3.0f);
            target->SetLocalScale({scale, scale, 1});
            ++steps;
        }
        // Recorded even when no step was made, so the first drag after a reset supplies the gap
        // for the next one.
        lastGap_ = gap;
    }
    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(target); }

  private:
    // Returns 0 unless exactly two fingers are down; OnDrag takes 0 as nothing to compare and so
    // never divides by it.
    float Gap() const {
        const engine::Input& input = GetEngine().GetInput();
        return input.TouchCount() == 2 ? (input.GetTouch(0).position - input.GetTouch(1).position).Length()
                                       : 0;
    }
    float lastGap_ = 0;
};

// Animates the demo, keeps its labels current and writes the report at quit.
class DemoController : public engine::Behaviour {
  public:
    // BuildDemoScene fills in these pointers. OnUpdate and OnApplicationQuit follow theirs without
    // a check; only the two sounds may be null.
    TextLabel* tapsLabel = nullptr;
    TextLabel* sliderLabel = nullptr;
    TextLabel* progressLabel = nullptr;
    TextLabel* zoomLabel = nullptr;
    Image* progress = nullptr;
    engine::Slider* slider = nullptr;
    engine::ScrollView* scroll = nullptr;
    PinchZoom* pinch = nullptr;
    SceneObject* spinner = nullptr;
    engine::AudioSource* clickSound = nullptr;
    engine::AudioSource* music = nullptr;

    int taps = 0;
    // Raised only by the disabled button's listener, so anything but 0 in the report means that a
    // click got through.
    int disabledTaps = 0;
    // Frames in which the list was still moving with no finger on the screen.
    int glideFrames = 0;
    int pauses = 0;
    int resumes = 0;
    int quits = 0;

    void OnTap() {
        ++taps;
        if (clickSound != nullptr) {
            clickSound->Play();
        }
    }

    void OnStart() override {
        if (music != nullptr) {
            music->Play();
        }
    }

    void OnUpdate() override {
        const float time = TimeSinceStart();
        // Runs from 0 to 1 every four seconds and starts again: at 5 seconds it is 0.25, shown as
        // 25%.
        const float fill = std::fmod(time / 4, 1.0f);
        progress->SetFillAmount(fill);
        progressLabel->text = "Progress " + std::to_string(static_cast<int>(fill * 100)) + "%";
        // The angle follows from the time at 37 degrees a second, so the speed does not depend on
        // the frame rate.
        spinner->SetLocalEulerAngles({0, 0, time * 37});
        // Rewritten every frame, mostly with the same text: the text cache makes that free.
        tapsLabel->text = "Taps: " + std::to_string(taps);
        // Shared by both labels, each copied into its text before the next is written. The longest
        // zoom text, "Pinch to zoom: x3.00", takes 20 characters.
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "Value %.2f", slider->GetValue());
        sliderLabel->text = buffer;
        std::snprintf(buffer, sizeof buffer, "Pinch to zoom: x%.2f", pinch->scale);
        zoomLabel->text = buffer;
        if (scroll->GetVelocity().Length() > 0 && GetEngine().GetInput().TouchCount() == 0) {
            ++glideFrames;
        }
    }

    // The conditional yields the counter itself, not a copy, which is why it can be incremented;
    // the parentheses are needed for that.
    void OnApplicationPause(bool paused) override { ++(paused ? pauses : resumes); }

    void OnApplicationQuit() override {
        // Counted before the report is built, so a single quit reads 1. A further quit would
        // overwrite the file with a higher count.
        ++quits;
        const nlohmann::json report{
            {"quitCount", quits},
            {"frames", GetEngine().GetClock().FrameCount()},
            {"button", {{"clicks", taps}, {"disabledClicks", disabledTaps}}},
            {"slider", {{"value", slider->GetValue()}}},
            {"pinch",
             {{"twoFingerPresses", pinch->twoFingerPresses},
              {"steps", pinch->steps},
              {"scale", pinch->scale}}},
            {"scroll", {{"normalizedY", scroll->GetNormalizedPosition().y}, {"glideFrames", glideFrames}}},
            {"background", {{"pauses", pauses}, {"resumes", resumes}}},
        };
        const auto path = GetEngine().DataFolder() / kDemoReportFile;
        std::ofstream file(path);
        file << report.dump(2) << '\n';
        // Tested after the writing, which also covers a file that could not be opened, since its
        // stream stays failed.
        if (!file) {
            engine::Log::Error("Widget demo report not written to " + path.string());
        }
    }

    // Lists each scene pointer the controller holds; a pointer field added above belongs here too.
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(tapsLabel);
        visitor(sliderLabel);
        visitor(progressLabel);
        visitor(zoomLabel);
        visitor(progress);
        visitor(slider);
        visitor(scroll);
        visitor(pinch);
        visitor(spinner);
        visitor(clickSound);
        visitor(music);
    }
};

// [SECTION] Building

class Builder {
  public:
    explicit Builder(engine::Scene& scene) : scene_(scene) {}

    // A rectangle whose centre sits at `centre` from its parent's bottom left corner.
    SceneObject& Place(SceneObject* parent, std::string name, Vec2 centre, Vec2 size) {
        SceneObject& object = scene_.CreateObject(std::move(name), parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        // With both anchors on one point the parent's size plays no part, and sizeDelta is the
        // rectangle's full size.
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.sizeDelta = size;
        rect.SetAnchoredPosition(centre);
        return object;
    }
    SceneObject& Fill(SceneObject* parent, std::string name) {
        SceneObject& object = scene_.CreateObject(std::move(name), parent);
        auto& rect = object.AddComponent<engine::RectTransform>();
        // The anchors span the parent, so sizeDelta is only what is added to the parent's size,
        // and zero makes the two match.
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 1};
        rect.sizeDelta = {0, 0};
        return object;
    }
    // Without a picture the image is a plain area of the colour.
    static Image& Picture(SceneObject& object, Color color, PictureRef picture = nullptr,
                          Image::Type type = Image::Type::Simple) {
        auto& image = object.AddComponent<Image>();
        image.color = color;
        image.picture = std::move(picture);
        image.type = type;
        return image;
    }
    TextLabel& Label(SceneObject& parent, std::string text, float size, Color color = Color::White(),
                     TextLabel::Align align = TextLabel::Align::Center) {
        // The text sits on a child of its own that fills the parent, so the parent can carry a
        // picture as well, and the alignment works across the parent's whole rectangle.
        auto& label = Fill(&parent, "Label").AddComponent<TextLabel>();
        label.text = std::move(text);
        label.fontSize = size;
        label.color = color;
        label.alignment = align;
        return label;
    }
    engine::Button& Button(SceneObject* parent, std::string name, Vec2 centre, Vec2 size,
                           const PictureRef& panel, Color color, std::string text) {
        SceneObject& object = Place(parent, std::move(name), centre, size);
        auto& button = object.AddComponent<engine::Button>();
        // The button's state colours act on its target graphic, so the panel is what shows the
        // button as disabled.
        button.targetGraphic = &Picture(object, color, panel, Image::Type::Sliced);
        Label(object, std::move(text), 48, Color::White()).bold = true;
        return button;
    }

  private:
    engine::Scene& scene_;
};

}  // namespace

// Lays everything out in fixed coordinates from the bottom left, about a centre line at x = 540.
// The painted pictures are made once and shared by the widgets that show them.
void BuildDemoScene(engine::Engine& engine) {
    engine::Scene& scene = engine.GetScene();
    Builder make(scene);
    const PictureRef panel = RoundedPanel(64, 24);
    const PictureRef disc = Disc(64);
    const PictureRef gem = Gem(96);
    const Color ink{0.85f, 0.88f, 0.95f, 1};

    // Made first but sorted on top of the main canvas.
    SceneObject& overlay = make.Fill(nullptr, "OverlayCanvas");
    overlay.AddComponent<engine::Canvas>().sortingOrder = 10;
    SceneObject& badge = make.Place(&overlay, "OnTopBadge", {930, 1840}, {260, 72});
    make.Picture(badge, {0.92f, 0.33f, 0.36f, 1}, panel, Image::Type::Sliced);
    make.Label(badge, "sorted on top", 30);

    SceneObject& root = make.Fill(nullptr, "DemoCanvas");
    root.AddComponent<engine::Canvas>();
    make.Picture(root, {0.09f, 0.11f, 0.16f, 1});
    // Added before the widgets, so that each section below can register its parts as it makes
    // them.
    auto& controller = root.AddComponent<DemoController>();
    auto& title = make.Label(make.Place(&root, "Title", {360, 1840}, {640, 90}), "Widget demo", 64);
    title.bold = true;
    title.alignment = TextLabel::Align::Left;

    // Buttons: a working one and a disabled one in its disabled colour.
    auto& tap =
        make.Button(&root, "TapButton", {290, 1690}, {460, 150}, panel, {0.22f, 0.50f, 0.95f, 1}, "Tap me");
    tap.onClick.AddSceneListener<DemoController>(&controller, [](DemoController& c) { c.OnTap(); });
    auto& disabled = make.Button(&root, "DisabledButton", {790, 1690}, {460, 150}, panel,
                                 {0.22f, 0.50f, 0.95f, 1}, "Disabled");
    disabled.SetInteractable(false);
    disabled.onClick.AddSceneListener<DemoController>(&controller,
                                                      [](DemoController& c) { ++c.disabledTaps; });
    controller.tapsLabel = &make.Label(make.Place(&root, "Taps", {290, 1570}, {460, 60}), "Taps: 0", 40, ink,
                                       TextLabel::Align::Left);

    // A progress bar: a sliced track and a filled bar.
    SceneObject& track = make.Place(&root, "ProgressTrack", {540, 1460}, {880, 56});
    make.Picture(track, {0.20f, 0.23f, 0.30f, 1}, panel, Image::Type::Sliced);
    SceneObject& bar = make.Fill(&track, "ProgressFill");
    // The Filled type is what lets the controller's SetFillAmount show only part of the bar.
    controller.progress = &make.Picture(bar, {0.30f, 0.85f, 0.45f, 1}, nullptr, Image::Type::Filled);
    controller.progressLabel = &make.Label(track, "Progress", 34);

    // A slider with a fill and a round handle.
    SceneObject& sliderObject = make.Place(&root, "Slider", {540, 1300}, {800, 40});
    make.Picture(sliderObject, {0.20f, 0.23f, 0.30f, 1}, panel, Image::Type::Sliced);
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    SceneObject& fill = make.Fill(&sliderObject, "Fill");
    make.Picture(fill, {0.95f, 0.65f, 0.20f, 1}, panel, Image::Type::Sliced);
    // The slider stretches the handle over its height; the size adds 40 to that, making it round.
    SceneObject& handle = make.Place(&sliderObject, "Handle", {0, 0}, {80, 40});
    slider.targetGraphic = &make.Picture(handle, Color::White(), disc);
    slider.fillRect = fill.GetRectTransform();
    slider.handleRect = handle.GetRectTransform();
    // Set after fillRect and handleRect, so the slider already has the parts that show its value.
    slider.SetValue(0.3f);
    controller.slider = &slider;
    controller.sliderLabel =
        &make.Label(make.Place(&root, "SliderValue", {540, 1370}, {800, 60}), "", 36, ink);

    // The same picture in colour, half grey and grey through the material parameter.
    const float greys[3] = {0, 0.5f, 1};
    const char* const greyNames[3] = {"colour", "half grey", "grey"};
    for (int i = 0; i < 3; ++i) {
        const float x = 240 + 300 * static_cast<float>(i);
        SceneObject& icon = make.Place(&root, std::string("Gem") + greyNames[i], {x, 1120}, {170, 170});
        auto& image = make.Picture(icon, Color::White(), gem);
        image.preserveAspect = true;
        // The coloured gem needs no material. The others get one each, because the amount belongs
        // to the material and would otherwise be shared.
        if (greys[i] > 0) {
            image.material = std::make_shared<engine::Material>("grey");
            image.material->SetFloat("_GrayscaleAmount", greys[i]);
        }
        make.Label(make.Place(&root, "GemLabel", {x, 1005}, {280, 50}), greyNames[i], 34, ink);
    }

    // A rotating square, a rectangle scaled unevenly, and a canvas group at 45 % alpha.
    SceneObject& spinner = make.Place(&root, "Spinner", {220, 850}, {150, 150});
    make.Picture(spinner, {0.60f, 0.45f, 0.95f, 1}, panel, Image::Type::Sliced);
    make.Label(spinner, "spin", 36);
    controller.spinner = &spinner;
    SceneObject& scaled = make.Place(&root, "Scaled", {540, 850}, {200, 150});
    // Makes the 200 by 150 panel appear 260 by 120; the label is a child and is stretched with it.
    scaled.SetLocalScale({1.3f, 0.8f, 1});
    make.Picture(scaled, {0.25f, 0.70f, 0.75f, 1}, panel, Image::Type::Sliced);
    make.Label(scaled, "scaled", 40);
    SceneObject& faded = make.Place(&root, "Faded", {860, 850}, {260, 150});
    // The group's alpha covers the whole object, so panel and label fade together.
    faded.AddComponent<engine::CanvasGroup>().alpha = 0.45f;
    make.Picture(faded, {0.95f, 0.90f, 0.30f, 1}, panel, Image::Type::Sliced);
    make.Label(faded, "faded", 40, {0.1f, 0.1f, 0.1f, 1});

    // A scroll view clipped to its area, over a grid of tiles taller than it.
    SceneObject& view = make.Place(&root, "ScrollView", {540, 565}, {960, 380});
    make.Picture(view, {0.14f, 0.16f, 0.22f, 1});
    view.AddComponent<engine::RectMask>();
    SceneObject& content = scene.CreateObject("Content", &view);
    auto& contentRect = content.AddComponent<engine::RectTransform>();
    // Anchored along the view's top edge with the pivot at its own top, the content hangs down
    // from there and keeps the view's width.
    contentRect.anchorMin = {0, 1};
    contentRect.anchorMax = {1, 1};
    contentRect.pivot = {0.5f, 1};
    // 24 tiles in 4 columns make 6 rows, so the height is 16 + 6 * 136 = 832. The view shows 380
    // of it, which leaves 452 to scroll. Change this together with the tile count, cell size or
    // spacing.
    contentRect.sizeDelta = {0, 16 + 6 * (120 + 16)};
    auto& grid = content.AddComponent<engine::GridLayout>();
    grid.cellSize = {220, 120};
    grid.spacing = {16, 16};
    grid.paddingLeft = grid.paddingTop = 16;
    grid.constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    for (int i = 0; i < 24; ++i) {
        // The position is a placeholder that the grid replaces.
        SceneObject& tile = make.Place(&content, "Tile", {0, 0}, {220, 120});
        make.Picture(tile, Hue(static_cast<float>(i) / 24), panel, Image::Type::Sliced);
        make.Label(tile, "Tile " + std::to_string(i + 1), 34, {0.08f, 0.08f, 0.1f, 1});
    }
    // Has to follow the loop, as it arranges the tiles that exist when it is called.
    grid.Layout();
    auto& scroll = view.AddComponent<engine::ScrollView>();
    scroll.content = &contentRect;
    controller.scroll = &scroll;

    // Two fingers zoom the map under this area.
    SceneObject& pinchArea = make.Place(&root, "PinchArea", {540, 180}, {960, 240});
    make.Picture(pinchArea, {0.12f, 0.25f, 0.17f, 1});
    // Keeps the map inside its area when it is zoomed up to three times the size.
    pinchArea.AddComponent<engine::RectMask>();
    SceneObject& map = make.Place(&pinchArea, "Map", {480, 120}, {960, 240});
    // The map takes no touches itself, so they land on the area's own image, where PinchZoom sits.
    // The 256 by 64 picture is enlarged 3.75 times both ways, so its cells stay square.
    make.Picture(map, Color::White(), MapGrid(256, 64, 16)).raycastTarget = false;
    auto& pinch = pinchArea.AddComponent<PinchZoom>();
    // The map is scaled, not the area, so the surface that takes the fingers keeps its size.
    pinch.target = &map;
    controller.pinch = &pinch;
    controller.zoomLabel = &make.Label(make.Place(&root, "ZoomLabel", {540, 328}, {960, 50}), "", 36, ink);

    // Switched off: were it drawn, it would cover everything in red.
    SceneObject& hidden = make.Fill(nullptr, "SwitchedOffCanvas");
    auto& hiddenCanvas = hidden.AddComponent<engine::Canvas>();
    hiddenCanvas.sortingOrder = 20;
    // Switches off the canvas component only; the object stays active, and its order of 20 would
    // put it above the overlay's 10.
    hiddenCanvas.SetEnabled(false);
    make.Picture(hidden, Color::Red());

    // Sounds made by code: a click for the button, music underneath.
    const auto sounds = SynthesizeInterfaceSounds();
    const auto tracks = MusicTracks(1);
    auto& click = root.AddComponent<engine::AudioSource>();
    click.clip = FindClip(sounds, "click");
    click.volume = 0.6f;
    controller.clickSound = &click;
    SceneObject& musicObject = scene.CreateObject("Music", &root);
    auto& music = musicObject.AddComponent<engine::AudioSource>();
    music.clip = FindClip(tracks, "music_0");
    music.loop = true;
    music.volume = 0.3f;
    // The controller starts the music in OnStart, so nothing is played while the scene is being
    // built.
    controller.music = &music;
}

}  // namespace game
