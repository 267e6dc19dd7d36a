#pragma once

#include <functional>

namespace engine::sdl {

// The window can be taken away under the game: a window manager or another client destroys it, or
// closes the game's connection to the X server. Xlib's own answers print an error and end the process
// in the middle of a frame, before the game has saved. With these answers an error is logged and asks
// the game to quit, which saves it and closes as any other quit does; after a lost connection nothing
// can be drawn, so the game's last words (its quit) are said there and the process ends.
//
// Called before SDL's video starts: SDL keeps the answer it finds, hands errors on to it and puts it
// back when its video ends, so the errors of taking down a destroyed window are answered too.
void AnswerLostWindow();

// The game's quit, said on a lost connection while this lives.
class LastWordsOnLostDisplay {
  public:
    explicit LastWordsOnLostDisplay(std::function<void()> lastWords);
    ~LastWordsOnLostDisplay();
    LastWordsOnLostDisplay(const LastWordsOnLostDisplay&) = delete;
    LastWordsOnLostDisplay& operator=(const LastWordsOnLostDisplay&) = delete;
};

}  // namespace engine::sdl
