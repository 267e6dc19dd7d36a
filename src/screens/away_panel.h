#pragma once

#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "ui/away_summary.h"

namespace game {

// The "While you were away" panel, over the game and beneath the tutorial's fader, so that a tip never
// waits behind it.
struct AwayPanel {
    AwaySummary* summary = nullptr;
    engine::Button* ok = nullptr;
    engine::Button* outside = nullptr;
};

AwayPanel BuildAwayPanel(engine::Scene& scene);

}  // namespace game
