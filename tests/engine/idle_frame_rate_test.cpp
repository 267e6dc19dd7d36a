/*
 * Checks how the frame rate drops once nobody touches the screen and returns with the next touch.
 * Times are plain seconds passed in by the tests, so no clock is involved. Touched and Note feed
 * the activity in, while FramesPerSecond and DrawsMotion answer for a given moment.
 */
#include "engine/idle_frame_rate.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(IdleFrameRate, DrawsFewerFramesOnceLeftAloneAndAllOfThemFromTheFirstTouch) {
    IdleFrameRate rate(60);
    rate.Touched(100);
    // The touch was at 100: at 102.9 the full rate still holds, and at 103, exactly three seconds
    // on, the idle rate begins.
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

TEST(IdleFrameRate, ATouchAFingerDownOrAPlayingScriptKeepTheFullRate) {
    const struct {
        const char* what;
        FrameActivity activity;
        double expected;
    } cases[] = {{"nothing", {}, IdleFrameRate::kIdleFramesPerSecond},
                 {"a touch", {.touched = true}, 60},
                 {"a finger held still", {.fingersDown = 1}, 60},
                 {"a script", {.scriptPlays = true}, 60}};
    for (const auto& c : cases) {
        IdleFrameRate rate(60);
        rate.Touched(0);
        // Notes run from 0 to 9.5, so activity is at most half a second old when asked at 10,
        // while for "nothing" the last touch is ten seconds old.
        for (double now = 0; now < 10; now += 0.5) {
            rate.Note(now, c.activity);
        }
        EXPECT_EQ(rate.FramesPerSecond(10), c.expected) << c.what;
    }
}

TEST(IdleFrameRate, LeftAloneMotionIsDrawnOnEveryFourthFrameAndWhileTouchedOnEveryOne) {
    IdleFrameRate rate(60);
    rate.Touched(100);
    const struct {
        double now;
        // One second after the touch each frame draws motion; ten seconds after it, only once
        // enough frames have passed since the last one shown.
        int framesSinceShown;
        bool expected;
    } cases[] = {{101, 1, true},
                 {110, 1, false},
                 {110, IdleFrameRate::kIdleFramesPerMotionFrame - 1, false},
                 {110, IdleFrameRate::kIdleFramesPerMotionFrame, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(rate.DrawsMotion(c.now, c.framesSinceShown), c.expected)
            << c.now << " " << c.framesSinceShown;
    }
    rate.Touched(110);
    EXPECT_TRUE(rate.DrawsMotion(110, 1)) << "from the first touch";
}

}  // namespace
}  // namespace engine
