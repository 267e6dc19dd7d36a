/*
 * Renders a line of text to a mask and stamps it at whole pixels.
 */
#include "simulation/chart_text.h"

#include <cmath>

namespace game {

float ChartText::Draw(art::Painter& painter, std::string_view text, int pixelSize, engine::Color color,
                      engine::Vec2 at, engine::Vec2 pivot) {
    const engine::TextMask mask = raster_.Render(text, pixelSize);
    // A mask 41 wide with pivot 0.5 at x 100 gives 79.5, which rounds to 80.
    const auto left = static_cast<int>(std::lround(at.x - pivot.x * static_cast<float>(mask.width)));
    const auto top = static_cast<int>(std::lround(at.y - pivot.y * static_cast<float>(mask.height)));
    painter.Stamp(mask, left, top, color);
    return static_cast<float>(mask.width);
}

}  // namespace game
