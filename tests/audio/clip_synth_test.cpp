/*
 * Measures the synthesized effects and music rather than listening to them: nine clips, looked up
 * by name, are checked for length, peak level and quiet ends. A separate test builds three
 * short-rate tracks twice to show that synthesis is repeatable and that neighbouring tracks
 * differ. The parameterized cases share one synthesis run per test process.
 */
#include "audio/clip_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <string>

namespace game {
namespace {

struct ClipCase {
    const char* name;
    float minSeconds;
    float maxSeconds;
};

// Named in test names and in CTest's list.
void PrintTo(const ClipCase& c, std::ostream* os) {
    *os << c.name;
}

class SynthesizedClip : public testing::TestWithParam<ClipCase> {
  protected:
    // Function-local statics synthesize both sets once, on the first lookup, and later cases reuse
    // them. Interface sounds are searched before music, and a name in neither set comes back as
    // null.
    static engine::AudioClipRef Find(const std::string& name) {
        static const auto sounds = SynthesizeInterfaceSounds();
        static const auto music = SynthesizeMusicTracks();
        auto clip = FindClip(sounds, name);
        return clip != nullptr ? clip : FindClip(music, name);
    }
};

TEST_P(SynthesizedClip, IsAudibleHasItsLengthAndStartsAndEndsQuietly) {
    const ClipCase& c = GetParam();
    const engine::AudioClipRef clip = Find(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    ASSERT_FALSE(clip->samples.empty());
    EXPECT_FLOAT_EQ(clip->lengthSeconds, static_cast<float>(clip->samples.size()) / clip->sampleRate);
    EXPECT_GE(clip->lengthSeconds, c.minSeconds);
    EXPECT_LE(clip->lengthSeconds, c.maxSeconds);
    int peak = 0;
    for (std::int16_t s : clip->samples) {
        // Widening to int lets a sample of -32768 count as 32768, so a hit on the negative limit
        // also fails the headroom check below.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    EXPECT_GT(peak, 16000) << "loud enough to hear at the game's volumes";
    EXPECT_LT(peak, 32767) << "headroom left, nothing clipped";
    // A sudden first or last sample would click.
    EXPECT_LT(std::abs(clip->samples.front()), 200);
    EXPECT_LT(std::abs(clip->samples.back()), 200);
}

INSTANTIATE_TEST_SUITE_P(EveryClip, SynthesizedClip,
                         testing::Values(ClipCase{"click", 0.02f, 0.2f}, ClipCase{"money", 0.1f, 0.6f},
                                         ClipCase{"open", 0.1f, 0.6f}, ClipCase{"block", 0.1f, 0.6f},
                                         ClipCase{"upgrade", 0.2f, 0.8f}, ClipCase{"close", 0.1f, 0.5f},
                                         ClipCase{"music_0", 50, 70}, ClipCase{"music_1", 50, 70},
                                         ClipCase{"music_2", 50, 70}),
                         testing::PrintToStringParamName());

TEST(ClipSynth, MakesTheSameSamplesEveryTimeAndDistinctTracks) {
    const auto first = SynthesizeMusicTracks(3, 8000);
    const auto second = SynthesizeMusicTracks(3, 8000);
    ASSERT_EQ(first.size(), 3u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->samples, second[i]->samples);
        EXPECT_EQ(first[i]->sampleRate, 8000);
    }
    EXPECT_NE(first[0]->samples, first[1]->samples);
    EXPECT_NE(first[1]->samples, first[2]->samples);
    // Three tracks are numbered from 0, so the last one is music_2 and this name must miss.
    EXPECT_EQ(FindClip(first, "music_3"), nullptr);
}

}  // namespace
}  // namespace game
