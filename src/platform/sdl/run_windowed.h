#pragma once

#include "platform/engine.h"
#include "platform/sdl/options.h"

namespace engine::sdl {

// Opens the window and runs the engine's frames in it until the window is closed, the game or the
// system asks to quit, or --frames runs out; returns the process's exit code. Every way out goes
// through Engine::SendQuit, once, before this returns.
//  [x] frames paced by vsync at the display rate, or capped at 60 a second without it
//  [x] nothing stepped or drawn while the game is in the background; the loop sleeps on events
//  [x] audio through SDL2_mixer, silent when there is no device
//  [x] --frames, --screenshot, --input and --fixed-dt for tests and pictures
int RunWindowed(Engine& engine, const WindowOptions& options);

}  // namespace engine::sdl
