#pragma once

#include <array>

#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "tutorial/training.h"

namespace game {

// The buttons the tutorial watches, at their `WatchedButton` positions.
using WatchedButtons = std::array<engine::Button*, kWatchedButtonCount>;

struct TutorialFader {
    Training* training = nullptr;
    engine::SceneObject* fader = nullptr;
    engine::TextLabel* tip = nullptr;
};

// The fader drawn over the whole interface, with its tip, and the tutorial over the watched buttons.
// The fader takes every press: only the button it lifts above itself can be pressed while it shows.
TutorialFader BuildTutorialFader(engine::Scene& scene, const WatchedButtons& watched);

}  // namespace game
