#pragma once

namespace engine::sdl {

// SDL's video and events and SDL2_ttf, for as long as the session lives. Sessions nest: SDL counts its
// starts, and the last session to end shuts it down. A program that starts threads makes one first, as
// SDL's start-up can fork (for D-Bus) and a child forked while another thread holds a lock would wait
// on that lock for ever.
class SdlSession {
  public:
    SdlSession();
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool HasVideo() const { return video_; }
    bool HasText() const { return ttf_; }

  private:
    bool video_ = false;
    bool ttf_ = false;
};

}  // namespace engine::sdl
