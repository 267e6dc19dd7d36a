#pragma once

// The scene renderer's device in the browser: WebGL on the page's canvas.
//  [x] textured triangles tinted by one colour, blended as SDL's BLENDMODE_BLEND blends
//  [x] the clip as a scissor box
//  [x] text rendered by the browser's canvas text (DejaVu Sans where the phone has it, its sans-serif
//      otherwise), wrapped by words and aligned as SDL2_ttf does, kept in a RenderedTextCache
//  [x] a lost context: its texts are forgotten, and rendered again on the context given back

#include <vector>

#include "platform/draw/draw_device.h"
#include "platform/draw/rendered_text_cache.h"

namespace engine::web {

class WebDrawDevice final : public DrawDevice {
  public:
    WebDrawDevice();

    void Clear() override;
    void SetClip(const PixelRect& clip) override;
    TextureId CreateTexture(const std::string& name, int width, int height,
                            std::span<const std::uint32_t> pixels) override;
    void DestroyTexture(TextureId texture) override;
    void DrawTriangles(TextureId texture, std::span<const DrawVertex> vertices, std::span<const int> indices,
                       DrawColor color) override;
    RenderedText Text(const std::string& text, int pixelSize, bool bold, TextLabel::Align align,
                      const TextBox& box) override;
    void EndFrame() override { text_.EndFrame(); }
    // Repainting the pictures a frame shows after a lost context would take longer than a frame (the
    // invention map's, about 40 ms natively), so their pixels are kept.
    bool MayLoseTextures() const override { return true; }
    // The context that held the texts is gone.
    void ForgetTexts() { text_.Forget(); }

  private:
    RenderedTextCache<RenderedText> text_;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::web
