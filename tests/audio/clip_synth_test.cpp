/*
 * Checks the generated sounds by their samples. Effects and tracks are found by name and measured
 * for length, loudness and quiet ends; tracks are also made twice and compared, and matched
 * against stored hashes. Tracks arrive without samples, so the tests make them before measuring.
 */
#include "audio/clip_synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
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

// A clip made when played, made now.
engine::AudioClipRef Made(const engine::AudioClipRef& clip) {
    // The clip must carry a makeSamples function, so the tests pass tracks here and take interface
    // sounds as they come.
    return engine::MakeNow(*clip->makeSamples());
}

std::vector<engine::AudioClipRef> MadeTracks(int count, int rate) {
    std::vector<engine::AudioClipRef> made;
    for (const auto& track : MusicTracks(count, rate)) {
        made.push_back(Made(track));
    }
    return made;
}

class SynthesizedClip : public testing::TestWithParam<ClipCase> {
  protected:
    static engine::AudioClipRef Find(const std::string& name) {
        // Both lists are built at the first lookup and then shared by the later cases in the same
        // process.
        static const auto sounds = SynthesizeInterfaceSounds();
        static const auto music = MadeTracks(3, 22050);
        auto clip = FindClip(sounds, name);
        return clip != nullptr ? clip : FindClip(music, name);
    }
};

TEST_P(SynthesizedClip, IsAudibleHasItsLengthAndStartsAndEndsQuietly) {
    const ClipCase& c = GetParam();
    const engine::AudioClipRef clip = Find(c.name);
    ASSERT_NE(clip, nullptr) << c.name;
    // An empty clip must stop the test, as front() and back() below need a sample.
    ASSERT_FALSE(clip->samples.empty());
    EXPECT_FLOAT_EQ(clip->lengthSeconds, static_cast<float>(clip->samples.size()) / clip->sampleRate);
    EXPECT_GE(clip->lengthSeconds, c.minSeconds);
    EXPECT_LE(clip->lengthSeconds, c.maxSeconds);
    int peak = 0;
    for (std::int16_t s : clip->samples) {
        // Taken as int, where the magnitude of -32768 fits; in 16 bits it would not.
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
    const auto first = MadeTracks(3, 8000);
    const auto second = MadeTracks(3, 8000);
    ASSERT_EQ(first.size(), 3u);
    // The two sets were made separately, so equal samples mean that nothing random or left over
    // enters the synthesis.
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i]->samples, second[i]->samples);
        EXPECT_EQ(first[i]->sampleRate, 8000);
    }
    EXPECT_NE(first[0]->samples, first[1]->samples);
    EXPECT_NE(first[1]->samples, first[2]->samples);
    EXPECT_EQ(FindClip(first, "music_3"), nullptr);
}

std::uint64_t Fingerprint(const std::vector<std::int16_t>& samples) {
    std::uint64_t hash = 1469598103934665603u;  // FNV-1a over the samples' 16 bits
    for (const std::int16_t sample : samples) {
        // The cast keeps a negative sample to 16 bits: -1 enters as 65535. Each step takes a whole
        // sample instead of a byte, so the result compares only with hashes made this way.
        // Unsigned overflow wraps by definition.
        hash = (hash ^ static_cast<std::uint16_t>(sample)) * 1099511628211u;
    }
    return hash;
}

// The tracks the player hears, fingerprinted when they were still made whole at start: making them in
// pieces when first played must not change a sample.
TEST(ClipSynth, ATrackMadeWhenPlayedIsTheTrackThePlayerHeard) {
    const std::uint64_t heard[] = {0xa1dfc03ce01f47d3u, 0xaa63647cb2db945eu, 0xbae0f76ddbd452bcu};
    const auto tracks = MusicTracks();
    ASSERT_EQ(tracks.size(), std::size(heard));
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        EXPECT_TRUE(tracks[i]->samples.empty()) << "nothing made before it is played";
        const engine::AudioClipRef made = Made(tracks[i]);
        EXPECT_EQ(made->name, tracks[i]->name);
        // At 22050 samples a second this is 61.5 seconds, within the 50 to 70 allowed above.
        EXPECT_EQ(made->samples.size(), 1356075u);
        EXPECT_EQ(made->lengthSeconds, tracks[i]->lengthSeconds);
        EXPECT_EQ(Fingerprint(made->samples), heard[i]) << tracks[i]->name;
    }
}

}  // namespace
}  // namespace game
