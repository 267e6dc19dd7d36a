#pragma once

#include <SDL.h>

#include <functional>

#include "engine/frame_driver.h"

namespace engine::sdl {

// SDL's queue as the windowed run loop looks at it: a wait until the next frame is due, then every
// event that has come, the script's gestures pushed at the frame's start among them.

// Waits for SDL's events until the next frame is due, or until one comes while nothing is.
void WaitForFrame(const FrameDriver& driver);

// Hands each event queued by now to handle, the window system's gathered first. SDL_PollEvent would
// stop at the mark a wait for events leaves at the end of the queue and hold back what was pushed since
// (the script's gestures, pushed at a frame's start) for the next look: a frame late after a wait, on
// time after a late frame that did not wait, so a replay's taps would land by the machine's load.
// Events queued while these are handled wait for the next look.
void TakeQueuedEvents(const std::function<void(const SDL_Event&)>& handle);

}  // namespace engine::sdl
