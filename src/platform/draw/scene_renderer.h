#pragma once

// Draws the scene's interface into the letterboxed design area, through whichever backend's DrawDevice.
//  [x] roots in draw order (canvas sorting order, then scene order); a switched-off canvas hides its
//      subtree
//  [x] images in colour × selectable tint × canvas-group alpha, with or without a picture
//  [x] pictures made from engine::Picture pixels, uploaded once and freed after the picture is gone;
//      a picture that can be painted again lets its pixels go once uploaded, unless the device may
//      lose its textures
//  [x] Simple (optionally keeping the picture's aspect), Sliced (Picture::border, one design unit per
//      picture pixel, shrunk when the rectangle is smaller) and Filled (from the left or the bottom)
//  [x] the material parameter "_GrayscaleAmount" as desaturation of the picture and the colour
//  [x] text labels aligned in their rectangle and centred vertically, crisp at any size because the
//      device renders the text at the pixel size it is shown at
//  [x] rotation and scale of every rectangle, all quads going through DrawDevice::DrawTriangles
//  [x] RectMask clipping of what lies below it (to the mask's bounding box when rotated)
//  [x] a frame the same as the last one drawn left undrawn, when the caller's target still shows it
//  [x] what lies under a root that hides the screen made ready a few texts and pictures a frame, so
//      that the frame it shows again in (the splash going) has none of them to make
//  [x] a frame in which things only moved or faded a little left undrawn when the caller lets it wait
//  [x] what its clip hides whole (a row scrolled out of its list's view) left out of the frame
//  [ ] radial fills, tiled images, sorting of nested canvases, soft masks

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/selectable.h"
#include "platform/draw/draw_device.h"
#include "platform/draw/viewport.h"

namespace engine {

class SceneRenderer {
  public:
    // New texts and pictures made a frame for what lies under a root hiding the screen.
    static constexpr int kPreparedPerFrame = 4;

    explicit SceneRenderer(DrawDevice& device) : device_(device) {}
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Clears the target and draws every shown graphic; presenting is the caller's.
    void Draw(const Scene& scene, const Viewport& viewport) { Render(scene, viewport, DrawWhen::Always); }
    // The same, unless the frame is exactly the last one drawn, which the target still shows: an
    // untouched screen costs no drawing and no present. Without `drawMotion`, a frame that differs from
    // it only in motion (the same things, some moved, filled or faded a little, as a mine's bar fills) is
    // not drawn either; whatever appears, goes, or changes its text, picture or colour at a stroke is.
    // True when it drew.
    bool DrawIfChanged(const Scene& scene, const Viewport& viewport, bool drawMotion = true) {
        return Render(scene, viewport, drawMotion ? DrawWhen::Changed : DrawWhen::ChangedAtAStroke);
    }
    // The target lost what it showed (exposed, read back, made anew): the next frame is drawn whatever.
    void RedrawNextFrame() { redraw_ = true; }

    std::size_t PictureTextureCount() const;
    // The device lost every texture (a browser's lost WebGL context): they are dropped without being
    // freed, and the next frame makes them again from the scene's pictures.
    void ForgetTextures() {
        pictures_.clear();
        prepared_.clear();
        redraw_ = true;
    }

  private:
    struct DrawCall {
        TextureId texture = 0;
        DrawColor color;
        PixelRect clip;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
        friend bool operator==(const DrawCall&, const DrawCall&) = default;
    };
    // A text as asked of the device: its texture alone could be a new text's at a freed one's address.
    struct TextCall {
        std::string text;
        int pixelSize = 0;
        bool bold = false;
        TextLabel::Align align = TextLabel::Align::Left;
        TextBox box;
        friend bool operator==(const TextCall&, const TextCall&) = default;
    };
    struct TextCallHash {
        std::size_t operator()(const TextCall& call) const;
    };
    // Everything a frame hands the device, laid out before any of it is drawn.
    struct DrawList {
        Viewport viewport;
        std::vector<DrawCall> calls;
        std::vector<DrawVertex> vertices;
        std::vector<int> indices;
        std::vector<TextCall> texts;
        friend bool operator==(const DrawList&, const DrawList&) = default;
        // The same things as `shown` drawn the same way, some of them moved, filled or faded a little.
        bool OnlyMovedFrom(const DrawList& shown) const;
        void Clear() {
            calls.clear();
            vertices.clear();
            indices.clear();
            texts.clear();
        }
    };
    struct PictureTextures {
        std::weak_ptr<const Picture> picture;
        std::unordered_map<int, TextureId> byGreyLevel;  // 0: the picture could not be uploaded
        std::optional<bool> opaque;                      // every pixel fully opaque; looked at once
    };

    enum class DrawWhen { Always, Changed, ChangedAtAStroke };

    bool Render(const Scene& scene, const Viewport& viewport, DrawWhen when);
    void Submit(const DrawList& list);
    // The tints of this frame, from the selectables shown now.
    void FindTints(const Scene& scene);
    // Whether a root's own image covers the whole screen opaquely, so that nothing drawn before it
    // can show (the splash, a video's screen).
    bool HidesTheScreen(const SceneObject& root, const PixelRect& screen);
    // The texts and pictures of the covered roots: those made already asked for again, so that the
    // device keeps them, and up to `budget` new ones.
    void PrepareCovered(std::span<SceneObject* const> covered, const PixelRect& screen, int budget);
    // Shown, and, when it carries a canvas, under no switched-off one.
    static bool IsDrawn(const SceneObject& object);
    // The rectangle's corners in target pixels: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> PixelCorners(const RectTransform& rect) const;
    void DrawObject(const SceneObject& object, const PixelRect& clip);
    void DrawImage(const Image& image, const PixelRect& clip);
    void DrawText(const TextLabel& label, const PixelRect& clip);
    Color FinalColor(const Graphic& graphic) const;
    PictureTextures& Entry(const PictureRef& picture);
    TextureId PictureTexture(const PictureRef& picture, int greyLevel);
    bool IsOpaque(const PictureRef& picture);
    bool HasTexture(const PictureRef& picture, int greyLevel);
    void DestroyAll(std::unordered_map<int, TextureId>& textures);
    void ForgetGonePictures();

    // Quads are given in the object's local units: corners bottom left, top left, top right, bottom
    // right, with texture coordinates (u, v from the picture's top left).
    void AddQuad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi);
    // Adds the quads as one call, unless nothing of them would show; true when added.
    bool Flush(TextureId texture, DrawColor color, const PixelRect& clip);

    DrawDevice& device_;
    Viewport viewport_;
    Affine2D toPixels_;  // local units of the object being drawn to pixels
    // Every selectable of the scene, found again only when the scene's components change.
    std::uint64_t selectablesVersion_ = 0;
    std::vector<const Selectable*> selectables_;
    std::unordered_map<const Graphic*, const Selectable*> tints_;
    std::unordered_map<const Picture*, PictureTextures> pictures_;
    std::vector<DrawVertex> vertices_;
    std::vector<int> indices_;
    DrawList list_;       // the frame being laid out
    DrawList shown_;      // the last frame drawn
    bool redraw_ = true;  // what the target shows is not shown_
    // Laying out covered roots: nothing is drawn, texts and pictures are only made.
    bool preparing_ = false;
    int prepareBudget_ = 0;
    std::uint64_t preparedVersion_ = 0;                    // the scene's components in the last frame
    std::unordered_set<TextCall, TextCallHash> prepared_;  // the covered texts asked for last frame
    std::unordered_set<TextCall, TextCallHash> preparedNow_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
