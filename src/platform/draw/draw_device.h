#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/math.h"
#include "engine/widgets/graphic.h"
#include "platform/draw/text_fit.h"

namespace engine {

// A rectangle of target pixels, from the top left.
struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool Empty() const { return w <= 0 || h <= 0; }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// A corner in target pixels, with texture coordinates from the texture's top left.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    friend bool operator==(const DrawVertex&, const DrawVertex&) = default;
};

struct DrawColor {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(const DrawColor&, const DrawColor&) = default;
};

// A backend's texture; 0 is none, which draws in plain colour.
using TextureId = std::uintptr_t;

struct RenderedText {
    TextureId texture = 0;  // 0: nothing to draw
    int width = 0;          // pixels
    int height = 0;
};

// What a backend offers the scene renderer: textured triangles blended over what is there, tinted by
// one colour, inside a clip rectangle.
class DrawDevice {
  public:
    virtual ~DrawDevice() = default;

    // Black everywhere, no clip.
    virtual void Clear() = 0;
    virtual void SetClip(const PixelRect& clip) = 0;
    // Pixels are 0xRRGGBBAA, row by row from the top. 0 when it cannot be made; the device says why.
    virtual TextureId CreateTexture(const std::string& name, int width, int height,
                                    std::span<const std::uint32_t> pixels) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual void DrawTriangles(TextureId texture, std::span<const DrawVertex> vertices,
                               std::span<const int> indices, DrawColor color) = 0;
    // White text to be tinted, wrapped to the box's width (<= 0: only at newlines) and fitted to it as
    // RenderFitted does; kept by the device for as long as it is asked for every frame.
    virtual RenderedText Text(const std::string& text, int pixelSize, bool bold, TextLabel::Align align,
                              const TextBox& box) = 0;
    // After every frame: text no longer asked for can go.
    virtual void EndFrame() = 0;
    // Whether the device can lose every texture at once (a browser's WebGL context), so that the
    // pictures' own pixels are kept to make them again; otherwise a picture that can be painted again
    // lets its pixels go once uploaded.
    virtual bool MayLoseTextures() const { return false; }
};

}  // namespace engine
