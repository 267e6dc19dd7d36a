#include "engine/idle_frame_rate.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(IdleFrameRate, DrawsFewerFramesOnceLeftAloneAndAllOfThemFromTheFirstTouch) {
    IdleFrameRate rate(60);
    rate.Touched(100);
    const struct {
        double now;
        double expected;
    } cases[] = {{100, 60},
                 {102.9, 60},
                 {103, IdleFrameRate::kIdleFramesPerSecond},
                 {500, IdleFrameRate::kIdleFramesPerSecond}};
    for (const auto& c : cases) {
        EXPECT_EQ(rate.FramesPerSecond(c.now), c.expected) << c.now;
    }
    rate.Touched(500);
    EXPECT_EQ(rate.FramesPerSecond(500), 60);
    // A display slower than the idle rate keeps its own.
    IdleFrameRate slow(15);
    EXPECT_EQ(slow.FramesPerSecond(1000), 15);
}

}  // namespace
}  // namespace engine
