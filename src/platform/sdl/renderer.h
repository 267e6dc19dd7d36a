#pragma once

// Draws the scene's interface into the letterboxed design area of an SDL renderer.
//  [x] roots in draw order (canvas sorting order, then scene order); a switched-off canvas hides its
//      subtree
//  [x] images in colour × selectable tint × canvas-group alpha, with or without a picture
//  [x] pictures made from engine::Picture pixels, uploaded once and freed after the picture is gone
//  [x] Simple (optionally keeping the picture's aspect), Sliced (Picture::border, one design unit per
//      picture pixel, shrunk when the rectangle is smaller) and Filled (from the left or the bottom)
//  [x] the material parameter "_GrayscaleAmount" as desaturation of the picture and the colour
//  [x] text labels through TextCache, aligned in their rectangle and centred vertically, crisp at
//      any window size because the text is rendered at the pixel size it is shown at
//  [x] rotation and scale of every rectangle, all quads going through SDL_RenderGeometry
//  [x] RectMask clipping of what lies below it (to the mask's bounding box when rotated)
//  [ ] radial fills, tiled images, sorting of nested canvases, soft masks

#include <SDL.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/scene.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/viewport.h"
#include "platform/ui/graphic.h"
#include "platform/ui/selectable.h"

namespace engine::sdl {

class Renderer {
  public:
    Renderer(SDL_Renderer* renderer, TextCache& text);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears the target and draws every shown graphic; presenting is the caller's.
    void Draw(const Scene& scene, const Viewport& viewport);

    std::size_t PictureTextureCount() const;

  private:
    struct Clip {
        SDL_Rect rect;
        bool Empty() const { return rect.w <= 0 || rect.h <= 0; }
    };
    struct PictureTextures {
        std::weak_ptr<const Picture> picture;
        std::unordered_map<int, SDL_Texture*> byGreyLevel;  // null: the picture could not be uploaded
        std::optional<bool> opaque;                         // every pixel fully opaque; looked at once
    };

    // Whether a root's own image covers the whole screen opaquely, so that nothing drawn before it
    // can show (the splash, a video's screen).
    bool HidesTheScreen(const SceneObject& root, const Clip& screen);
    // Shown, and, when it carries a canvas, under no switched-off one.
    static bool IsDrawn(const SceneObject& object);
    // The rectangle's corners in window pixels: bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> PixelCorners(const RectTransform& rect) const;
    void DrawObject(const SceneObject& object, const Clip& clip);
    void DrawImage(const Image& image, const Clip& clip);
    void DrawText(const TextLabel& label, const Clip& clip);
    Color FinalColor(const Graphic& graphic) const;
    void UseClip(const Clip& clip);
    PictureTextures& Entry(const PictureRef& picture);
    SDL_Texture* PictureTexture(const PictureRef& picture, int greyLevel);
    bool IsOpaque(const PictureRef& picture);
    void ForgetGonePictures();

    // Quads are given in the object's local units: corners bottom left, top left, top right, bottom
    // right, with texture coordinates (u, v from the picture's top left).
    void AddQuad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi);
    void Flush(SDL_Texture* texture, SDL_Color color);

    SDL_Renderer* renderer_;
    TextCache& text_;
    Viewport viewport_;
    Affine2D toPixels_;  // local units of the object being drawn to pixels
    std::unordered_map<const Graphic*, const Selectable*> tints_;
    std::unordered_map<const Picture*, PictureTextures> pictures_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Rect currentClip_{};
    std::uint64_t frame_ = 0;
};

}  // namespace engine::sdl
