#pragma once

// A device that draws nothing and keeps what it was asked to draw in the last frame, so that the scene
// renderer runs headless: in tests, and wherever a frame must be laid out with no screen to show it.

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <utility>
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

    // What the last frame drawn drew, in order; the texts the last frame asked for, drawn or not.
    const std::vector<Triangles>& Drawn() const { return drawn_; }
    const std::vector<std::string>& Texts() const { return texts_; }
    // How many frames were drawn (cleared and submitted) so far.
    int Submitted() const { return submitted_; }
    // How many textures were made so far, for pictures and for texts asked for the first time.
    TextureId TexturesMade() const { return lastTexture_; }

    void Clear() override {
        drawn_.clear();
        clip_ = {};
        ++submitted_;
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
    // A text is a box of half its size a letter wide, one size high; the same text keeps its texture.
    RenderedText Text(const std::string& text, int pixelSize, bool, TextLabel::Align,
                      const TextBox&) override {
        asked_.push_back(text);
        TextureId& texture = textTextures_[{text, pixelSize}];
        if (texture == 0) {
            texture = ++lastTexture_;
        }
        return {texture, static_cast<int>(text.size()) * pixelSize / 2, pixelSize};
    }
    void EndFrame() override { texts_ = std::exchange(asked_, {}); }

  private:
    std::vector<Triangles> drawn_;
    std::vector<std::string> texts_;
    std::vector<std::string> asked_;
    int submitted_ = 0;
    std::map<std::pair<std::string, int>, TextureId> textTextures_;
    PixelRect clip_;
    TextureId lastTexture_ = 0;
};

}  // namespace engine
