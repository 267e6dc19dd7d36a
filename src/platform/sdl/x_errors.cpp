/*
 * Replaces Xlib's two error answers. An ordinary error posts SDL_QUIT and lets the program run on,
 * while a lost connection runs the stored callback and ends the process on the spot.
 */
#include "platform/sdl/x_errors.h"

#include <SDL.h>
#include <X11/Xlib.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/log.h"

namespace engine::sdl {

namespace {

std::function<void()>& LastWords() {
    static std::function<void()> lastWords;
    return lastWords;
}

int OnError(Display* display, XErrorEvent* error) {
    // Limits the log to one line, since one lost window can cause many errors; each still posts a
    // quit.
    static bool told = false;
    if (!told) {
        told = true;
        char text[128] = {};
        XGetErrorText(display, error->error_code, text, sizeof text);
        Log::Info(std::string("The window was taken away (") + text + "); the game saves and closes");
    }
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    return 0;
}

int OnLostConnection(Display*) {
    Log::Info("The connection to the display was closed; the game saves and closes");
    // The slot is emptied before the call, so a second connection error raised inside the callback
    // cannot run it again.
    if (const auto lastWords = std::exchange(LastWords(), nullptr)) {
        lastWords();
    }
    // Xlib would end the process on return; nothing of the window is left to tear down.
    std::_Exit(0);
}

}  // namespace

void AnswerLostWindow() {
    XSetErrorHandler(&OnError);
    XSetIOErrorHandler(&OnLostConnection);
}

LastWordsOnLostDisplay::LastWordsOnLostDisplay(std::function<void()> lastWords) {
    LastWords() = std::move(lastWords);
}

LastWordsOnLostDisplay::~LastWordsOnLostDisplay() {
    LastWords() = nullptr;
}

}  // namespace engine::sdl
