#pragma once

#include "screens/art/painter.h"
#include "simulation/balance_run.h"
#include "simulation/chart_text.h"

namespace game {

// Where the panel goes on the chart; its hours line up with the chart's above it.
struct SharePanelPlace {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    double hours = 1;  // the hours the width spans
};

// One column an hour, split by the share of that hour's sales from each kind (ores at the bottom), with a
// line at half and a legend above.
void DrawSharePanel(art::Painter& painter, ChartText& text, const BalanceRecord& record,
                    const SharePanelPlace& place);

}  // namespace game
