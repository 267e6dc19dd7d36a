#include "engine/stall_credit.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace engine {
namespace {

// Frames as measured, each with the step it is played as and the time handed out before it.
TEST(StallCredit, StepsAtMostATenthAndHandsOutTheRestOnceItMakesASecond) {
    struct Frame {
        float measured;
        float step;
        float skipped;
    };
    const std::vector<Frame> frames = {
        {0.016f, 0.016f, 0}, {0.1f, 0.1f, 0}, {2.1f, 0.1f, 2.0f},  // a phone frozen for two seconds
        {0.5f, 0.1f, 0},                                           // 0.4 owed
        {0.7f, 0.1f, 1.0f},                                        // 0.4 + 0.6
        {0, 0, 0},           {-1, 0, 0},      {std::numeric_limits<float>::quiet_NaN(), 0, 0},
        {0.02f, 0.02f, 0},
    };
    StallCredit credit;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const StallCredit::Split split = credit.Next(frames[i].measured);
        EXPECT_FLOAT_EQ(split.step, frames[i].step) << "frame " << i;
        EXPECT_NEAR(split.skipped, frames[i].skipped, 1e-5f) << "frame " << i;
    }
}

}  // namespace
}  // namespace engine
