#pragma once

#include <string>

#include "core/base_entity.h"

namespace game {

// Why a booster button of the top bar cannot be pressed now, as the player reads it on the monitor.
std::string TimeBoosterRefusal();
// paddleWheel: the live entity the money booster waits for; none counts as not open.
std::string MoneyBoosterRefusal(const BaseEntity* paddleWheel);

}  // namespace game
