#pragma once

#include <algorithm>

namespace engine {

// How many frames a second the window draws: the full rate while the player touches the game and for
// a moment after, fewer once it has been left alone, since a phone pays for every frame drawn. Time is
// counted by the caller's clock, in seconds; the game's own time does not depend on the rate.
class IdleFrameRate {
  public:
    static constexpr double kIdleAfterSeconds = 3;
    static constexpr double kIdleFramesPerSecond = 20;

    explicit IdleFrameRate(double fullFramesPerSecond) : full_(fullFramesPerSecond) {}

    void Touched(double now) { lastTouch_ = now; }
    double FramesPerSecond(double now) const {
        return now - lastTouch_ < kIdleAfterSeconds ? full_ : std::min(full_, kIdleFramesPerSecond);
    }

  private:
    double full_;
    double lastTouch_ = 0;  // the start counts as a touch: the first screen comes at the full rate
};

}  // namespace engine
