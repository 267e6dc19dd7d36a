/*
 * Feeds made-up frame times and start-up marks into FrameStats and checks the text of its report.
 * Each test turns Report into a map of names to numbers with ParseFrameStats, so writer and parser
 * are checked together. Marks are read from the wall clock, so those tests compare order and
 * equality rather than fixed values.
 */
#include "engine/frame_stats.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace engine::sdl {
namespace {

using std::chrono::microseconds;

TEST(FrameStats, ReportsNearestRankPercentilesOfStepsAndWholeFrames) {
    FrameStats stats;
    // 200 frames of 1..200 ms of work, each with a tenth of it in the step, given out of order; every
    // fourth shows a new picture.
    for (int i = 200; i >= 1; --i) {
        // For i = 100 the step takes 10000 us and the whole frame 100000 us, which are the two
        // medians expected below; 200 / 4 = 50 frames count as shown.
        stats.AddFrame(microseconds(i * 100), microseconds(i * 1000), i % 4 == 0);
    }
    const auto values = ParseFrameStats(stats.Report(4096));
    EXPECT_EQ(values.at("frames"), 200);
    EXPECT_EQ(values.at("frames_shown"), 50);
    EXPECT_EQ(values.at("frame_median_us"), 100000);  // the 100th of 200
    EXPECT_EQ(values.at("frame_p99_us"), 198000);     // the 198th
    EXPECT_EQ(values.at("frame_max_us"), 200000);
    EXPECT_EQ(values.at("frames_over_16_7ms"), 184);  // 17..200 ms
    EXPECT_EQ(values.at("frames_over_33ms"), 167);    // 34..200 ms
    EXPECT_EQ(values.at("step_median_us"), 10000);
    EXPECT_EQ(values.at("step_max_us"), 20000);
    EXPECT_EQ(values.at("peak_rss_kib"), 4096);
    EXPECT_FALSE(values.contains("first_frame_unix_us"));  // no frame was presented
}

TEST(FrameStats, TheFirstFrameIsStampedOnceOnTheWallClock) {
    FrameStats stats;
    // Read before the mark, so it is a lower bound for the stamp.
    const auto before =
        std::chrono::duration_cast<microseconds>(std::chrono::system_clock::now().time_since_epoch());
    stats.MarkFirstFrame();
    const auto values = ParseFrameStats(stats.Report(PeakResidentKiB()));
    const double first = values.at("first_frame_unix_us");
    EXPECT_GE(first, static_cast<double>(before.count()));
    stats.MarkFirstFrame();
    EXPECT_EQ(ParseFrameStats(stats.Report(0)).at("first_frame_unix_us"), first);
    EXPECT_GT(values.at("peak_rss_kib"), 0);
    EXPECT_EQ(values.at("frame_median_us"), 0);  // no frame times: zeros, not a fault
}

TEST(FrameStats, EachMilestoneOfTheStartIsStampedOnceUnderItsName) {
    FrameStats stats;
    stats.MarkFirstFrame();
    stats.Mark(StartUpMilestone::SceneBuilt);
    auto values = ParseFrameStats(stats.Report(0));
    const double built = values.at("scene_built_unix_us");
    // Two marks may fall in the same microsecond, so equal stamps must pass.
    EXPECT_GE(built, values.at("first_frame_unix_us"));
    EXPECT_FALSE(values.contains("playable_unix_us")) << "not reached";
    stats.Mark(StartUpMilestone::Playable);
    // A milestone marked again, even after a later one, must keep its first stamp.
    stats.Mark(StartUpMilestone::SceneBuilt);
    values = ParseFrameStats(stats.Report(0));
    EXPECT_EQ(values.at("scene_built_unix_us"), built);
    EXPECT_GE(values.at("playable_unix_us"), built);
}

}  // namespace
}  // namespace engine::sdl
