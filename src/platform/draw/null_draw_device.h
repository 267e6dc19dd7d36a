#pragma once

// A device that draws nothing and keeps what it was asked to draw in the last frame, so that the scene
// renderer runs headless: in tests, and wherever a frame must be laid out with no screen to show it.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/draw/draw_device.h"

namespace engine {

class NullDrawDevice final : public DrawDevice {
  public:
    struct Triangles {
        TextureId texture = 0;
        std::vector<DrawVertex> vertices;
        DrawColor color;
        PixelRect clip;  // empty: none set
    };

    // What the frame drew, in order, and the texts it asked for.
    const std::vector<Triangles>& Drawn() const { return drawn_; }
    const std::vector<std::string>& Texts() const { return texts_; }

    void Clear() override {
        drawn_.clear();
        texts_.clear();
        clip_ = {};
    }
    void SetClip(const PixelRect& clip) override { clip_ = clip; }
    TextureId CreateTexture(const std::string&, int, int, std::span<const std::uint32_t>) override {
        return ++lastTexture_;
    }
    void DestroyTexture(TextureId) override {}
    void DrawTriangles(TextureId texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
                       DrawColor color) override {
        Triangles drawn{texture, {}, color, clip_};
        for (const int index : indices) {
            drawn.vertices.push_back(vertices[static_cast<std::size_t>(index)]);
        }
        drawn_.push_back(std::move(drawn));
    }
    // A text is a box of half its size a letter wide, one size high.
    RenderedText Text(const std::string& text, int pixelSize, bool, TextLabel::Align,
                      const TextBox&) override {
        texts_.push_back(text);
        return {++lastTexture_, static_cast<int>(text.size()) * pixelSize / 2, pixelSize};
    }
    void EndFrame() override {}

  private:
    std::vector<Triangles> drawn_;
    std::vector<std::string> texts_;
    PixelRect clip_;
    TextureId lastTexture_ = 0;
};

}  // namespace engine
