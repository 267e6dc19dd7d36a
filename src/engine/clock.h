#pragma once

namespace engine {

// Frame time and time since start, advanced once per frame by the engine.
class Clock {
  public:
    float DeltaTime() const { return deltaTime_; }
    float TimeSinceStart() const { return static_cast<float>(time_); }
    double PreciseTime() const { return time_; }
    long long FrameCount() const { return frameCount_; }

    void Advance(float deltaTime) {
        deltaTime_ = deltaTime;
        time_ += deltaTime;
        ++frameCount_;
    }

  private:
    float deltaTime_ = 0;
    double time_ = 0;
    long long frameCount_ = 0;
};

}  // namespace engine
