#pragma once

namespace engine {

// When the next frame is due, at a given number of frames a second. Times are the caller's clock in
// seconds.
class FramePacer {
  public:
    explicit FramePacer(double framesPerSecond) : interval_(1 / framesPerSecond) {}

    void SetFramesPerSecond(double framesPerSecond) { interval_ = 1 / framesPerSecond; }
    // The next frame is due now.
    void Restart(double now) { deadline_ = now; }
    double SecondsToNextFrame(double now) const { return deadline_ - now; }
    // After a frame: the next is due one interval after this one was, or at once when far behind,
    // counting again from now instead of rushing to catch up.
    void FrameDone(double now) {
        deadline_ += interval_;
        if (now - deadline_ > interval_) {
            deadline_ = now;
        }
    }

  private:
    double interval_;
    double deadline_ = 0;
};

}  // namespace engine
