#pragma once

#include "engine/engine.h"

namespace game {

// A scene with one of every widget kind, to look at the windowed backend and to test it: buttons (one
// disabled), a progress bar, a slider, pictures in colour and grey, a rotating and a scaled rectangle,
// a faded canvas group, a clipped scroll view with a grid, a pinch-zoom area, a canvas sorted on top
// and a switched-off one. At quit it writes what happened to kDemoReportFile in the data folder.
void BuildDemoScene(engine::Engine& engine);

inline constexpr char kDemoReportFile[] = "widget_demo_report.json";

}  // namespace game
