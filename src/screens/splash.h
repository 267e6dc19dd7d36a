#pragma once

#include "engine/scene.h"

namespace game {

// The splash over everything at start: the emblem and the game's name, which fade out and go.
void BuildSplash(engine::Scene& scene);

}  // namespace game
