#pragma once

#include <functional>

#include "engine/engine.h"
#include "platform/sdl/options.h"

namespace engine::sdl {

// Opens the window, builds the scene in the engine through buildScene (once the window is up, so that
// work begun earlier on other threads has had the window's opening to finish in), and runs the engine's
// frames in the window through the frame driver until it is closed, the game or the system asks to quit,
// or --frames runs out; returns the process's exit code. buildScene is called once whatever happens, and
// every way out goes through Engine::SendQuit, once, before this returns.
//  [x] frames paced by vsync at the display rate, or capped at 60 a second without it
//  [x] nothing stepped or drawn while the game is in the background; the loop sleeps on events, and
//      between frames waits on them, so a touch is taken at once
//  [x] audio through SDL2_mixer, silent when there is no device
//  [x] --frames, --screenshot, --input and --fixed-dt for tests and pictures
int RunWindowed(Engine& engine, const WindowOptions& options, const std::function<void()>& buildScene);

}  // namespace engine::sdl
