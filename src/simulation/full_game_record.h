#pragma once

#include "content/game_content.h"
#include "persistence/user_data.h"

namespace game {

// The heaviest record the content allows: every entity open with stock, every ore's cycle under way and
// every factory slot open and producing, the line's items taken in turn. Benchmarks and fault tests use it
// as the save of a finished game. The pause stamp is the zero date, so nothing is owed for time away.
UserData MakeFullGameRecord(const GameContent& content);

}  // namespace game
