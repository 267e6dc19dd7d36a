#pragma once

#include <string_view>

#include "platform/math.h"
#include "scene/art/painter.h"

namespace game {

// A 5 by 7 pixel font for the charts the tools draw, where no font library is at hand: digits, capital
// letters (small ones are drawn as capitals) and a few signs; anything else is left blank.
class PixelFont {
  public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;

    // Each font pixel becomes scale × scale picture pixels; the text's top left is at (x, y).
    static void Draw(art::Painter& painter, float x, float y, std::string_view text, int scale,
                     engine::Color color);
    static float Width(std::string_view text, int scale);
};

}  // namespace game
