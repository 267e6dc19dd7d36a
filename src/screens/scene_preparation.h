#pragma once

#include <future>

#include "content/game_content.h"

namespace game {

// Starts making what the scene's building would otherwise make first and at length, the sounds and the
// pictures, on other threads, so that the work overlaps what the program does meanwhile (opening the
// window). Wait for the result before building the scene: the pictures are not made to be shared
// across threads while they are being made.
std::future<void> PrepareGameScene(const GameContent& content);

}  // namespace game
