#pragma once

#include <algorithm>

#include "engine/math.h"

namespace engine {

// Where the design area sits in the window's pixels: scaled to fit, centred, the rest letterboxed.
// Design units have their origin at the bottom left with y up; pixels at the top left with y down.
struct Viewport {
    Vec2 design{1080, 1920};
    Vec2 pixels{1080, 1920};
    float scale = 1;  // pixels per design unit
    Vec2 offset;      // pixel position of the design area's top left corner

    static Viewport Fit(Vec2 design, Vec2 pixels) {
        Viewport viewport;
        viewport.design = design;
        viewport.pixels = pixels;
        if (design.x > 0 && design.y > 0) {
            viewport.scale = std::min(pixels.x / design.x, pixels.y / design.y);
        }
        viewport.offset = (pixels - design * viewport.scale) * 0.5f;
        return viewport;
    }

    // The design area a screen's shape asks for: the design width stays, the height follows the
    // screen from a tablet's 3:4 to a tall phone's 9:21, so that such screens are filled with no band;
    // a screen wider still (a phone on its side, a desktop window) sees the 3:4 area with bands at its
    // sides, a taller one the 9:21 area with bands above and below.
    static constexpr float kWidestShape = 3.0f / 4.0f;  // width over height
    static constexpr float kTallestShape = 9.0f / 21.0f;
    static Viewport Follow(float designWidth, Vec2 pixels) {
        float height = designWidth / kWidestShape;
        if (pixels.x > 0 && pixels.y > 0) {
            height = std::clamp(designWidth * pixels.y / pixels.x, designWidth / kWidestShape,
                                designWidth / kTallestShape);
        }
        return Fit({designWidth, height}, pixels);
    }

    Vec2 ToPixels(Vec2 point) const {
        return {offset.x + point.x * scale, offset.y + (design.y - point.y) * scale};
    }
    Vec2 ToDesign(Vec2 pixel) const {
        if (scale <= 0) {
            return {};
        }
        return {(pixel.x - offset.x) / scale, design.y - (pixel.y - offset.y) / scale};
    }
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

}  // namespace engine
