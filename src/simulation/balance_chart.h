#pragma once

#include <filesystem>

#include "engine/widgets/picture.h"
#include "imaging/text_raster.h"
#include "simulation/balance_run.h"

namespace game {

// The progress of a simulated game over its hours: the money made (sales and the spare stock on hand, on a
// log scale, left) and the entities open (right), with a line where each game level was reached, and
// below them the share of each hour's sales from each kind.
// Its labels are set by `raster`, in the game's font when the raster is the windowed backend's.
engine::PictureRef DrawBalanceChart(const BalanceRecord& record, engine::TextRaster& raster);

// Draws the chart and writes it as a PNG; false (with a log line) when it could not be written.
bool WriteBalanceChart(const BalanceRecord& record, engine::TextRaster& raster,
                       const std::filesystem::path& path);

}  // namespace game
