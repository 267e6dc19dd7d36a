#pragma once

#include "content/game_content.h"
#include "persistence/user_data.h"

namespace game {

// What the factory slots hold: the line's items taken in turn, or all of them its item of the shortest
// cycle (the most cycles to credit for time away).
enum class SlotFill { ItemsInTurn, ShortestCycle };

// The heaviest record the content allows: every entity open with stock, every ore's cycle under way and
// every factory slot open and producing. Benchmarks and fault tests use it as the save of a finished
// game. The pause stamp is the zero date, so nothing is owed for time away.
UserData MakeFullGameRecord(const GameContent& content, SlotFill fill = SlotFill::ItemsInTurn);

}  // namespace game
