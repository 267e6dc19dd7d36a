#pragma once

#include <vector>

#include "production/mine.h"
#include "production/smart_mine.h"

namespace game {

// The shown ore mines under a container (with the hidden ones too when asked), in scene order. Factory
// items are mines too, but not ore mines.
std::vector<Mine*> FindOreMines(const engine::SceneObject* container, bool includeHidden = false);
// The item shown in a factory slot, or null for an empty slot.
SmartMine* FindShownItem(const engine::SceneObject& slot);

}  // namespace game
