#pragma once

namespace engine {

// A frame is stepped by at most kMaxStep: a stall played back as one long frame would deliver a mine's
// cycle once where it made many. What a longer frame measured beyond that is owed and handed out as time
// skipped, once it adds up to kMinSkipped, so that a slow phone is not sent a credit (and a save) each
// frame.
class StallCredit {
  public:
    static constexpr float kMaxStep = 0.1f;
    static constexpr float kMinSkipped = 1.0f;

    struct Split {
        float step = 0;     // the frame's step
        float skipped = 0;  // time to credit as skipped before it, most frames none
    };

    Split Next(float measured);

  private:
    float owed_ = 0;
};

}  // namespace engine
