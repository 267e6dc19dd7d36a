#pragma once

#include <array>

#include "core/entity_type.h"

namespace game {

// The game level is that of the highest of these products that is open, and 1 before any is.
struct GameLevelStep {
    EntityType type;
    int level;
};
inline constexpr std::array kGameLevelSteps{
    GameLevelStep{EntityType::JetEngine, 5},
    GameLevelStep{EntityType::CPU, 4},
    GameLevelStep{EntityType::ElectroEngine, 3},
    GameLevelStep{EntityType::Engine, 2},
};

}  // namespace game
