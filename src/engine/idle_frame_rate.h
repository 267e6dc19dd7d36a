#pragma once

#include <algorithm>

namespace engine {

// What keeps the frame rate full this frame.
struct FrameActivity {
    bool touched = false;      // the player sent something since the last look
    int fingersDown = 0;       // a finger held still sends nothing but is still a touch
    bool scriptPlays = false;  // an input script plays at the full rate
};

// How many frames a second the game draws: the full rate while the player touches the game and for
// a moment after, fewer once it has been left alone, since a phone pays for every frame drawn. Time is
// counted by the caller's clock, in seconds; the game's own time does not depend on the rate.
class IdleFrameRate {
  public:
    static constexpr double kIdleAfterSeconds = 3;
    static constexpr double kIdleFramesPerSecond = 20;
    // Left alone, a screen on which things only move or fade a little (a running mine's bar filling) is
    // drawn on every fourth frame, five times a second; what changes otherwise (a text, a popup, a
    // picture) is drawn in its own frame.
    static constexpr int kIdleFramesPerMotionFrame = 4;

    explicit IdleFrameRate(double fullFramesPerSecond) : full_(fullFramesPerSecond) {}

    void Touched(double now) { lastTouch_ = now; }
    // Counts the frame's activity as a touch when it keeps the rate full.
    void Note(double now, const FrameActivity& activity) {
        if (activity.touched || activity.fingersDown > 0 || activity.scriptPlays) {
            Touched(now);
        }
    }
    double FramesPerSecond(double now) const {
        return now - lastTouch_ < kIdleAfterSeconds ? full_ : std::min(full_, kIdleFramesPerSecond);
    }
    // Whether this frame draws motion, this many frames after the last one shown (1: the next frame).
    bool DrawsMotion(double now, int framesSinceShown) const {
        return FramesPerSecond(now) >= full_ || framesSinceShown >= kIdleFramesPerMotionFrame;
    }

  private:
    double full_;
    double lastTouch_ = 0;  // the start counts as a touch: the first screen comes at the full rate
};

}  // namespace engine
