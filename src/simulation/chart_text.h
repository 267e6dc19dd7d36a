#pragma once

#include <string_view>

#include "engine/math.h"
#include "imaging/text_raster.h"
#include "screens/art/painter.h"

namespace game {

// The tools' charts' labels, set in the game's font by the raster they are given.
class ChartText {
  public:
    explicit ChartText(engine::TextRaster& raster) : raster_(raster) {}

    // Paints the line so that the point `pivot` of its box (0 to 1 across and down, from the top left)
    // falls on `at`. Returns the line's width, so a caller lays out what follows without rendering it again.
    float Draw(art::Painter& painter, std::string_view text, int pixelSize, engine::Color color,
               engine::Vec2 at, engine::Vec2 pivot = {0, 0});

  private:
    engine::TextRaster& raster_;
};

}  // namespace game
