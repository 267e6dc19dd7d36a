/*
 * Starts SDL's video and events, then SDL2_ttf, and undoes in reverse what did start. Without
 * video the constructor stops early; without SDL2_ttf the session still has video, and callers ask
 * HasText before using fonts.
 */
#include "platform/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <string>

#include "engine/log.h"
#include "platform/sdl/x_errors.h"

namespace engine::sdl {

namespace {

constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;

}  // namespace

SdlSession::SdlSession() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers arrive as fingers only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    AnswerLostWindow();
    video_ = SDL_InitSubSystem(kSubsystems) == 0;
    if (!video_) {
        Log::Error(std::string("SDL could not start: ") + SDL_GetError());
        return;
    }
    ttf_ = TTF_Init() == 0;
    if (!ttf_) {
        Log::Error(std::string("SDL2_ttf could not start: ") + TTF_GetError());
    }
}

SdlSession::~SdlSession() {
    if (ttf_) {
        TTF_Quit();
    }
    if (video_) {
        SDL_QuitSubSystem(kSubsystems);
    }
    // SDL_Quit ignores the start counts and would end subsystems still used elsewhere, so it waits
    // until none is left running.
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
        SDL_Quit();
    }
}

}  // namespace engine::sdl
