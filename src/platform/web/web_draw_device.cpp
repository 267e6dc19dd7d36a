/*
 * Passes the scene renderer's drawing on to the page's WebGL calls. Pictures are repacked from
 * colour words into bytes before upload, and triangles go over as flat arrays. Text goes through a
 * cache that is given three functions: one to free a texture, one to measure and one to render. A
 * texture id of 0 stands for a picture or text that could not be made.
 */
#include "platform/web/web_draw_device.h"

#include "engine/log.h"
#include "platform/web/browser_calls.h"

namespace engine::web {

static_assert(sizeof(DrawVertex) == 4 * sizeof(float), "the page reads vertices as four floats");

WebDrawDevice::WebDrawDevice()
    : text_([](RenderedText& rendered) { industry_gl_free(static_cast<int>(rendered.texture)); }) {}

void WebDrawDevice::Clear() {
    industry_gl_clear();
}

void WebDrawDevice::SetClip(const PixelRect& clip) {
    industry_gl_clip(clip.x, clip.y, clip.w, clip.h);
}

TextureId WebDrawDevice::CreateTexture(const std::string& name, int width, int height,
                                       std::span<const std::uint32_t> pixels) {
    // WebGL takes bytes in memory order; our pixels are 0xRRGGBBAA words.
    bytes_.resize(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint32_t p = pixels[i];
        // Shifting gives the same byte order on any processor: 0x11223344 becomes 0x11, 0x22,
        // 0x33, 0x44, red first and alpha last.
        bytes_[i * 4] = static_cast<std::uint8_t>(p >> 24);
        bytes_[i * 4 + 1] = static_cast<std::uint8_t>(p >> 16);
        bytes_[i * 4 + 2] = static_cast<std::uint8_t>(p >> 8);
        bytes_[i * 4 + 3] = static_cast<std::uint8_t>(p);
    }
    const int texture = industry_gl_texture(bytes_.data(), width, height);
    if (texture <= 0) {
        Log::Error("Picture \"" + name + "\" not uploaded");
        return 0;
    }
    return static_cast<TextureId>(texture);
}

void WebDrawDevice::DestroyTexture(TextureId texture) {
    industry_gl_free(static_cast<int>(texture));
}

void WebDrawDevice::DrawTriangles(TextureId texture, std::span<const DrawVertex> vertices,
                                  std::span<const int> indices, DrawColor color) {
    // There must be at least one vertex, because front() supplies the address where the floats
    // begin.
    industry_gl_draw(static_cast<int>(texture), &vertices.front().position.x,
                     static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                     color.r, color.g, color.b, color.a);
}

RenderedText WebDrawDevice::Text(const std::string& text, int pixelSize, bool bold, TextLabel::Align align,
                                 const TextBox& box) {
    // The first function returns a size alone; the second renders, and its texture is freed
    // through the function given in the constructor. Both work from the string and size the cache
    // hands them, not from this call's own arguments.
    return text_.Get(
        text, pixelSize, bold, align, box,
        [](const TextKey& key, const std::string& shown, int size) {
            int measured[2] = {0, 0};
            industry_text_size(shown.c_str(), size, key.bold ? 1 : 0, key.wrapWidth, measured);
            return TextSize{measured[0], measured[1]};
        },
        [](const TextKey& key, const std::string& shown, int size) {
            int measured[2] = {0, 0};
            const int texture = industry_text(shown.c_str(), size, key.bold ? 1 : 0,
                                              static_cast<int>(key.align), key.wrapWidth, measured);
            return RenderedText{static_cast<TextureId>(texture > 0 ? texture : 0), measured[0], measured[1]};
        });
}

}  // namespace engine::web
