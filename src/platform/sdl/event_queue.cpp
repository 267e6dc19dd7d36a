/*
 * Sleeps until a frame is due or an event comes, then drains the events queued by that time.
 */
#include "platform/sdl/event_queue.h"

#include <cmath>

namespace engine::sdl {

void WaitForFrame(const FrameDriver& driver) {
    if (driver.Sleeping()) {
        // Null leaves the event in the queue for TakeQueuedEvents.
        SDL_WaitEvent(nullptr);
        return;
    }
    const double seconds = driver.SecondsToNextFrame();
    if (seconds > 0) {
        // Rounded up so that the timeout does not end early: 0.0162 seconds waits 17 ms, not 16.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
    }
}

void TakeQueuedEvents(const std::function<void(const SDL_Event&)>& handle) {
    SDL_PumpEvents();
    // SDL_PeepEvents passes over the wait's mark (and drops it) where SDL_PollEvent would stop.
    int queued = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_Event event;
    while (queued-- > 0 && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
        handle(event);
    }
}

}  // namespace engine::sdl
