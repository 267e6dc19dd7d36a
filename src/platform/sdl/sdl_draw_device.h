#pragma once

// The scene renderer (platform/draw/scene_renderer.h) drawing through an SDL renderer.
//  [x] every quad through SDL_RenderGeometry, blended, tinted by the vertex colour
//  [x] pictures as static RGBA8888 textures, filtered linearly
//  [x] text labels through TextCache

#include <SDL.h>

#include "platform/draw/scene_renderer.h"
#include "platform/sdl/text_cache.h"

namespace engine::sdl {

class SdlDrawDevice final : public DrawDevice {
  public:
    SdlDrawDevice(SDL_Renderer* renderer, TextCache& text) : renderer_(renderer), text_(text) {}

    void Clear() override;
    void SetClip(const PixelRect& clip) override;
    TextureId CreateTexture(const std::string& name, int width, int height,
                            std::span<const std::uint32_t> pixels) override;
    void DestroyTexture(TextureId texture) override;
    void DrawTriangles(TextureId texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
                       DrawColor color) override;
    RenderedText Text(const std::string& text, int pixelSize, bool bold, TextLabel::Align align,
                      const TextBox& box) override;
    void EndFrame() override;

  private:
    SDL_Renderer* renderer_;
    TextCache& text_;
    std::vector<SDL_Vertex> vertices_;
};

class Renderer {
  public:
    Renderer(SDL_Renderer* renderer, TextCache& text) : device_(renderer, text), scene_(device_) {}

    // Clears the target and draws every shown graphic; presenting is the caller's.
    void Draw(const Scene& scene, const Viewport& viewport);
    // Nothing when the frame is the last one drawn, which the window still shows, or differs from it in
    // motion alone when that may wait (SceneRenderer::DrawIfChanged); true when it drew.
    bool DrawIfChanged(const Scene& scene, const Viewport& viewport, bool drawMotion) {
        return scene_.DrawIfChanged(scene, viewport, drawMotion);
    }
    void RedrawNextFrame() { scene_.RedrawNextFrame(); }

    std::size_t PictureTextureCount() const { return scene_.PictureTextureCount(); }

  private:
    SdlDrawDevice device_;
    SceneRenderer scene_;  // after the device: its textures go back to it
};

}  // namespace engine::sdl
