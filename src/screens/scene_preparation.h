#pragma once

#include <functional>
#include <future>

#include "content/game_content.h"
#include "engine/engine.h"

namespace game {

// Starts painting the splash's pictures, the little the first frame needs, on another thread, so that
// they are ready when the window is.
std::future<void> PrepareSplash();

// Starts making what the scene's building would otherwise make first and at length, the sounds and the
// pictures, on several threads side by side (the entities' pictures in a few parts). Wait for the
// result before building the scene: the pictures are not made to be shared across threads while they
// are being made.
std::future<void> PrepareGameScene(const GameContent& content);

// Builds the splash now and has buildTheRest build the game behind it at the start of the second frame,
// so that the first frame is only the splash, shown as soon as it is drawn: what the rest needs (the
// content, the pictures and sounds), the rest of the scene and a new game's first save come after it.
void BuildSplashFirst(engine::Engine& engine, std::function<void()> buildTheRest);

// Runs then() at the start of the first frame after work is done, the frames before it going on as
// they are (the splash keeps floating while the pictures are painted), or at once when it is done.
void WhenDone(engine::Engine& engine, std::shared_future<void> work, std::function<void()> then);

}  // namespace game
