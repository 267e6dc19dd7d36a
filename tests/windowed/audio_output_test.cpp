/*
 * Runs the SDL audio output against SDL's dummy driver and compares what the engine's sources ask
 * for with what the mixer reports. A test plays, pauses or stops an AudioSource, then calls Step
 * so that the output takes the change up, and then asks both the output and SDL_mixer about it.
 * Short sounds are made into chunks on channels, while one long clip at a time is streamed as
 * music through a WAV view of its samples, which has a test of its own. Clips made on demand are
 * held back by a gate that the test opens.
 */
#include "platform/sdl/audio_output.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "engine/engine.h"
#include "engine/log.h"
#include "platform/sdl/clip_stream.h"

namespace engine::sdl {
namespace {

// The samples are a constant 1000 and not a wave, because the tests look at lengths and states
// only. Tone(1) holds 22050 samples at the default rate.
AudioClipRef Tone(float seconds, int rate = 22050) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = rate;
    clip->samples.assign(static_cast<std::size_t>(seconds * static_cast<float>(rate)), 1000);
    clip->lengthSeconds = seconds;
    return clip;
}

// SDL's dummy audio driver plays into nothing at the real rate, so the mixer runs as with a device.
struct SdlAudioTest : testing::Test {
    void SetUp() override {
        // Must be set before Open, since SDL picks its driver when audio starts. The 1 replaces a
        // value already in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine.UsePlatform({.openAudio = [this]() -> std::unique_ptr<AudioOutput> {
            auto opened = SdlAudioOutput::Open();
            // The returned pointer gives the output away to the engine, so this plain one only
            // looks on and must not be used after CloseAudio.
            output = opened.get();
            return opened;
        }});
        engine.OpenAudio();
        // A fatal failure in SetUp skips the test body, which would otherwise use a null output.
        ASSERT_NE(output, nullptr);
    }
    void TearDown() override {
        engine.CloseAudio();
        unsetenv("SDL_AUDIODRIVER");
    }
    AudioSource& Source(AudioClipRef clip) {
        auto& source = engine.GetScene().CreateObject("sound").AddComponent<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }

    Engine engine;
    SdlAudioOutput* output = nullptr;
};

TEST_F(SdlAudioTest, FollowsPlayPauseResumeAndStop) {
    AudioSource& source = Source(Tone(5));
    engine.Step(0.01f);
    // A source that has not been played has no channel, which is reported as -1.
    EXPECT_EQ(output->ChannelOf(source), -1);
    source.Play();
    engine.Step(0.01f);
    // Kept for the end of the test: after Stop the output answers -1, and the mixer can then be
    // asked only by this number.
    const int channel = output->ChannelOf(source);
    ASSERT_GE(channel, 0);
    EXPECT_EQ(Mix_Playing(channel), 1);
    source.Pause();
    engine.Step(0.01f);
    EXPECT_EQ(Mix_Paused(channel), 1);
    source.UnPause();
    engine.Step(0.01f);
    EXPECT_EQ(Mix_Paused(channel), 0);
    // The background switch has to act at once, so no Step comes between it and the check, unlike
    // the source's own calls.
    output->SetBackground(true);
    EXPECT_EQ(Mix_Paused(channel), 1);
    output->SetBackground(false);
    EXPECT_EQ(Mix_Paused(channel), 0);
    source.Stop();
    engine.Step(0.01f);
    EXPECT_EQ(output->ChannelOf(source), -1);
    EXPECT_EQ(Mix_Playing(channel), 0);
}

TEST_F(SdlAudioTest, PitchResamplesAndEveryPlayRestarts) {
    AudioSource& source = Source(Tone(1));
    source.pitch = 2;
    source.Play();
    engine.Step(0.01f);
    const double expected = output->DeviceRate() / 2.0;  // a second of samples played twice as fast
    EXPECT_NEAR(static_cast<double>(output->FramesOf(source)), expected, 2);
    source.pitch = 0.5f;
    // Played again with no Stop between, so a new frame count shows that the sound was made afresh
    // with the new pitch.
    source.Play();
    engine.Step(0.01f);
    // At a device rate of 44100, for instance, pitch 2 leaves 22050 frames and pitch 0.5 gives
    // 88200, four times as many. The slack allows for rounding.
    EXPECT_NEAR(static_cast<double>(output->FramesOf(source)), expected * 4, 4);
}

TEST_F(SdlAudioTest, DestroyedSourcesFallSilentAndFullChannelsDropSounds) {
    AudioSource& doomed = Source(Tone(5));
    doomed.Play();
    engine.Step(0.01f);
    // Taken before the object is destroyed, because the reference to the source may dangle
    // afterwards; the mixer is asked by number instead.
    const int channel = output->ChannelOf(doomed);
    ASSERT_GE(channel, 0);
    engine.GetScene().Destroy(doomed.GetSceneObject());
    engine.Step(0.01f);
    EXPECT_EQ(Mix_Playing(channel), 0);

    // The mixer's thread is held while the crowd starts, so no sound can end before the last begins
    // however slowly a sanitizer build makes them.
    const AudioClipRef tone = Tone(5);
    std::vector<AudioSource*> crowd;
    SDL_LockAudio();
    for (int i = 0; i < 40; ++i) {
        crowd.push_back(&Source(tone));
        crowd.back()->Play();
    }
    engine.Step(0.01f);
    int sounding = 0;
    for (AudioSource* source : crowd) {
        sounding += output->ChannelOf(*source) >= 0 ? 1 : 0;
    }
    SDL_UnlockAudio();
    // Passing -1 changes nothing and returns the number of channels. With 8 of them, for instance,
    // 8 sounds play and 32 are dropped, so the crowd of 40 must not be smaller than that number.
    EXPECT_EQ(sounding, Mix_AllocateChannels(-1));
}

// Music streams straight from its samples; only one clip can at a time, so a second gets a chunk.
TEST_F(SdlAudioTest, ALongClipStreamsAndFollowsItsSource) {
    const AudioClipRef music = Tone(30);
    AudioSource& first = Source(music);
    first.pitch = 1.25f;  // streamed faster, as a chunk is resampled
    first.Play();
    AudioSource& second = Source(music);
    second.loop = true;
    second.Play();
    engine.Step(0.01f);
    EXPECT_TRUE(output->IsStreamed(first));
    EXPECT_EQ(output->ChannelOf(first), -1);
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Thirty seconds at pitch 1.25 last 24 seconds, so the stream holds 24 times the device rate
    // in frames.
    EXPECT_NEAR(static_cast<double>(output->FramesOf(first)), 30.0 / 1.25 * output->DeviceRate(), 2);
    EXPECT_FALSE(output->IsStreamed(second));
    EXPECT_GE(output->ChannelOf(second), 0);
    // A wait in real time, because the mixer reads the stream on its own thread.
    SDL_Delay(100);
    EXPECT_GT(Mix_GetMusicPosition(nullptr), 0.0) << "the mixer reads the stream";

    first.volume = 0.5f;
    first.Pause();
    engine.Step(0.01f);
    EXPECT_EQ(Mix_PausedMusic(), 1);
    // Passing -1 reads the volume without setting it; half of the maximum of 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    output->SetBackground(true);
    // The source plays again while the background hold is still on, so the music may resume only
    // once that hold is lifted as well.
    first.UnPause();
    engine.Step(0.01f);
    EXPECT_EQ(Mix_PausedMusic(), 1) << "held while in the background";
    output->SetBackground(false);
    EXPECT_EQ(Mix_PausedMusic(), 0);

    first.Stop();
    engine.Step(0.01f);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_FALSE(output->IsStreamed(first));
}

// A clip made when played, whose making waits for the gate to open: the test says when it is ready.
AudioClipRef MadeWhenPlayed(float seconds, std::shared_ptr<std::atomic<bool>> gate) {
    // MakeMore answers true once the gate is open, meaning that the samples can be taken. The
    // yield lets other threads run while a caller keeps asking.
    struct ToneMaking : ClipMaking {
        float seconds = 0;
        std::shared_ptr<std::atomic<bool>> gate;
        bool MakeMore() override {
            std::this_thread::yield();
            return gate->load();
        }
        AudioClipRef Take() override { return Tone(seconds); }
    };
    auto clip = std::make_shared<AudioClip>();
    clip->name = "tone";
    clip->sampleRate = 22050;
    clip->lengthSeconds = seconds;
    // The gate is captured by value, so every making shares its ownership and the flag outlives
    // the test's own pointer if need be.
    clip->makeSamples = [seconds, gate] {
        auto making = std::make_unique<ToneMaking>();
        making->seconds = seconds;
        making->gate = gate;
        return making;
    };
    return clip;
}

// Music made when played streams once made, from where its source's clock stands, and falls silent and
// is let go while its source is paused.
TEST_F(SdlAudioTest, AClipMadeWhenPlayedJoinsWhereItsClockStandsAndIsLetGoWhenPaused) {
    const auto gate = std::make_shared<std::atomic<bool>>(false);
    AudioSource& source = Source(MadeWhenPlayed(30, gate));
    source.Play();
    engine.Step(0.5f);
    EXPECT_FALSE(output->IsStreamed(source));
    *gate = true;
    // The gate is open by now; while it was shut MakeMore could not answer true, and the making
    // could not finish.
    engine.GetClipMaker().FinishMakings();
    // This half second and the one spent waiting for the samples make up the second that is
    // missing from the stream below.
    engine.Step(0.5f);
    ASSERT_TRUE(output->IsStreamed(source));
    EXPECT_EQ(Mix_PlayingMusic(), 1);
    // Weak, so that the test does not keep the samples alive itself and expired() shows when the
    // last owner has let go.
    const std::weak_ptr<const AudioClip> made = source.GetSound();
    // A second in, the stream holds the 29 seconds left.
    EXPECT_NEAR(static_cast<double>(output->FramesOf(source)), 29.0 * output->DeviceRate(), 2);

    source.Pause();
    engine.Step(0.01f);
    EXPECT_FALSE(output->IsStreamed(source));
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    EXPECT_TRUE(made.expired());
    source.UnPause();
    engine.Step(0.01f);
    // The samples were let go during the pause, so they have to be made once more before the
    // source can stream; the gate is still open.
    engine.GetClipMaker().FinishMakings();
    engine.Step(0.01f);
    EXPECT_TRUE(output->IsStreamed(source));
}

TEST(ClipStream, ReadsAsAMonoWavFileOfTheSamples) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 22050;
    clip->samples = {1, -2, 300, -32768};
    SDL_RWops* wav = OpenClipAsWav(clip);
    ASSERT_NE(wav, nullptr);
    // A 44-byte header and four samples of 2 bytes each.
    EXPECT_EQ(SDL_RWsize(wav), 44 + 8);
    Uint8 bytes[64] = {};
    // Asks for 64 bytes where 52 exist, so the read has to stop at the end and say how much it
    // gave.
    EXPECT_EQ(SDL_RWread(wav, bytes, 1, sizeof bytes), 52u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), 4), "RIFF");
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes) + 8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes[22], 1);                         // one channel
    EXPECT_EQ(bytes[24] | (bytes[25] << 8), 22050);  // the rate
    EXPECT_EQ(bytes[40], 8);                         // the data's length
    EXPECT_EQ(bytes[48] | (bytes[49] << 8), 300);    // the third sample
    // Byte 46 lies one 2-byte sample past the header, so the next read gives the second sample,
    // -2.
    EXPECT_EQ(SDL_RWseek(wav, 46, RW_SEEK_SET), 46);
    Sint16 second = 0;
    EXPECT_EQ(SDL_RWread(wav, &second, 2, 1), 1u);
    EXPECT_EQ(second, -2);
    EXPECT_EQ(SDL_RWseek(wav, -1, RW_SEEK_SET), -1);
    SDL_RWclose(wav);
    SDL_RWops* faster = OpenClipAsWav(clip, 2);
    ASSERT_NE(faster, nullptr);
    EXPECT_EQ(SDL_RWread(faster, bytes, 1, 28), 28u);
    EXPECT_EQ(bytes[24] | (bytes[25] << 8), 44100);  // the pitch in the rate
    SDL_RWclose(faster);
    // Starting at sample 2 leaves out the first two, and the header has to count only the 4 bytes
    // that remain.
    SDL_RWops* later = OpenClipAsWav(clip, 1, 2);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(SDL_RWsize(later), 44 + 4);
    EXPECT_EQ(SDL_RWread(later, bytes, 1, sizeof bytes), 48u);
    EXPECT_EQ(bytes[40], 4);                       // the data's length from the third sample on
    EXPECT_EQ(bytes[44] | (bytes[45] << 8), 300);  // which comes first
    SDL_RWclose(later);
    // Starting at 4, the end of the four samples, leaves nothing to play, so there is no stream;
    // the same goes for a clip without samples and a pitch that is not a number.
    EXPECT_EQ(OpenClipAsWav(clip, 1, 4), nullptr);
    EXPECT_EQ(OpenClipAsWav(std::make_shared<AudioClip>()), nullptr);
    EXPECT_EQ(OpenClipAsWav(clip, std::nan("")), nullptr);
}

TEST(SdlAudio, WithoutADeviceSaysSoOnceAndGivesNoOutput) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    // Emptied first, so that the single entry counted below can only come from this Open.
    Log::Clear();
    EXPECT_EQ(SdlAudioOutput::Open(), nullptr);
    // Put back before the ASSERT, which leaves the test when it fails and would let the bad driver
    // name reach later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_EQ(Log::Entries().size(), 1u);
    EXPECT_NE(Log::Entries()[0].message.find("the game runs silent"), std::string::npos);
}

}  // namespace
}  // namespace engine::sdl
