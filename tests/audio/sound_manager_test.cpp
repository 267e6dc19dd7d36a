#include "audio/sound_manager.h"

#include <gtest/gtest.h>

#include <set>

#include "core/storage.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "support/store_fixture.h"

namespace game {
namespace {

constexpr float kFrame = 0.05f;

engine::AudioClipRef Clip(const std::string& name, float seconds) {
    auto clip = std::make_shared<engine::AudioClip>();
    clip->name = name;
    clip->lengthSeconds = seconds;
    return clip;
}

class SoundManagerTest : public testing::Test {
  protected:
    std::size_t CountSoundObjects() {
        std::size_t count = 0;
        for (std::size_t i = 0; i < engine.GetScene().GetRootCount(); ++i) {
            count += engine.GetScene().GetRoot(i).GetName().starts_with("SoundFX") ? 1 : 0;
        }
        return count;
    }

    engine::Engine engine;
    SoundManager& sounds = engine.GetScene().CreateObject("SoundManager").AddComponent<SoundManager>();
};

TEST_F(SoundManagerTest, AnEffectPlaysFromItsOwnObjectUntilItsClipEnds) {
    engine::AudioSource* source = sounds.PlayClipAtPoint(Clip("coin", 1.0f), {3, 4, 0}, true, 0.7f, false);
    ASSERT_NE(source, nullptr);
    engine::SceneObject& object = source->GetSceneObject();
    EXPECT_EQ(object.GetName(), "SoundFXcoin");
    EXPECT_EQ(object.GetLocalPosition(), (engine::Vec3{3, 4, 0}));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->volume, 0.7f);
    EXPECT_EQ(source->pitch, 1.0f);

    const auto handle = object.Handle();
    engine.RunFor(0.9f, kFrame);
    EXPECT_TRUE(handle);
    engine.RunFor(0.2f, kFrame);
    EXPECT_FALSE(handle);
}

TEST_F(SoundManagerTest, ALowPitchKeepsTheObjectUntilTheSlowedClipEnds) {
    sounds.lowPitch = sounds.highPitch = 0.5f;
    engine::AudioSource* source = sounds.PlayClipAtPoint(Clip("hum", 1.0f), {}, true, 1, true);
    const auto handle = source->GetSceneObject().Handle();
    engine.RunFor(1.9f, kFrame);
    EXPECT_TRUE(handle);
    EXPECT_TRUE(source->IsPlaying());
    engine.RunFor(0.2f, kFrame);
    EXPECT_FALSE(handle);
}

TEST_F(SoundManagerTest, RandomSoundsTakeARandomPitchWithinTheRange) {
    const SoundManager::Clips clips{Clip("a", 0.1f), Clip("b", 0.1f), Clip("c", 0.1f)};
    std::set<std::string> played;
    bool pitchVaries = false;
    for (int i = 0; i < 60; ++i) {
        engine::AudioSource* source = sounds.PlayRandom(clips, {}, false, 0.4f);
        ASSERT_NE(source, nullptr);
        EXPECT_GE(source->pitch, 0.95f);
        EXPECT_LE(source->pitch, 1.05f);
        pitchVaries = pitchVaries || source->pitch != 1.0f;
        played.insert(source->clip->name);
    }
    EXPECT_TRUE(pitchVaries);
    EXPECT_EQ(played.size(), 3u);
    // Kept sources stay after their clip ends.
    engine.RunFor(1, kFrame);
    EXPECT_EQ(CountSoundObjects(), 60u);
}

TEST_F(SoundManagerTest, MissingClipsPlayNothing) {
    EXPECT_EQ(sounds.PlayClipAtPoint(nullptr, {}, true, 1, true), nullptr);
    EXPECT_EQ(sounds.PlayRandom({}, {}, true, 1), nullptr);
    EXPECT_EQ(sounds.PlayRandom({nullptr}, {}, true, 1), nullptr);
    EXPECT_EQ(CountSoundObjects(), 0u);
}

// A sound manager over a store with its save record (in the test's own folder), one clip per group.
class SoundSwitches : public testing::Test {
  protected:
    SoundSwitches() {
        SoundManager::Clips* groups[] = {
            &sounds.moneyClips,        &sounds.notificationClips, &sounds.swipeClips,
            &sounds.clickBtnClips,     &sounds.clickMainBtnClips, &sounds.clickMarketBtnClips,
            &sounds.closeClickClips,   &sounds.replaceClickClips, &sounds.updateClickClips,
            &sounds.openClickClips,    &sounds.blockClickClips,   &sounds.dropStonesClips,
            &sounds.rowColumnBombClip, &sounds.adjacentBombClip,  &sounds.winClips,
            &sounds.loseClips,         &sounds.bonusClips,
        };
        for (SoundManager::Clips* group : groups) {
            group->push_back(Clip("fx", 0.5f));
        }
        sounds.musicClips = {Clip("music_0", 2), Clip("music_1", 2)};
        sounds.text = &engine.GetScene().CreateObject("TrackName").AddComponent<engine::TextLabel>();
    }

    // Shows the manager, which starts the music before its first frame.
    void Start() {
        soundObject.SetActive(true);
        engine.RunFrames(1, kFrame);
    }

    std::vector<engine::AudioSource*> MusicSources() {
        std::vector<engine::AudioSource*> found;
        for (engine::AudioSource* source : engine.GetScene().FindAll<engine::AudioSource>()) {
            if (source->clip != nullptr && source->clip->name.starts_with("music_")) {
                found.push_back(source);
            }
        }
        return found;
    }

    std::size_t EffectObjects() {
        std::size_t count = 0;
        for (std::size_t i = 0; i < engine.GetScene().GetRootCount(); ++i) {
            count += engine.GetScene().GetRoot(i).GetName() == "SoundFXfx" ? 1 : 0;
        }
        return count;
    }

    static long SavesLogged() {
        long count = 0;
        for (const auto& entry : engine::Log::Entries()) {
            count += entry.message == "Game data saved!" ? 1 : 0;
        }
        return count;
    }

    engine::Engine engine;
    Storage& storage = testing_support::StoreBuilder(engine).Build();
    engine::SceneObject& soundObject = [this]() -> engine::SceneObject& {
        engine::SceneObject& object = engine.GetScene().CreateObject("SoundManager");
        object.SetActive(false);
        return object;
    }();
    SoundManager& sounds = soundObject.AddComponent<SoundManager>();
};

using Effect = void (*)(SoundManager&);
const Effect kEffects[] = {
    [](SoundManager& s) { s.PlayMoneySound(); },
    [](SoundManager& s) { s.PlayNotificationSound(); },
    [](SoundManager& s) { s.PlaySwipeSound(); },
    [](SoundManager& s) { s.PlayRowColumnBombSound(); },
    [](SoundManager& s) { s.PlayAdjacentBombSound(); },
    [](SoundManager& s) { s.PlayClickBtnSound(); },
    [](SoundManager& s) { s.PlayClickMainBtnsSound(); },
    [](SoundManager& s) { s.PlayClickMarketBtnsSound(); },
    [](SoundManager& s) { s.PlaDropStonesSound(3); },
    [](SoundManager& s) { s.PlayBonusSound(); },
    [](SoundManager& s) { s.PlayWinSound(); },
    [](SoundManager& s) { s.PlayLoseSound(); },
    [](SoundManager& s) { s.PlayOpenClickSound(); },
    [](SoundManager& s) { s.BlockClickSound(); },
    [](SoundManager& s) { s.PlayCloseClickSound(); },
    [](SoundManager& s) { s.PlayReplaceClickSound(); },
    [](SoundManager& s) { s.PlayUpdateClickSound(); },
};

TEST_F(SoundSwitches, EffectsAreSilentWhileSoundFxIsOffAndMusicPlaysOn) {
    storage.GetUserData().playSoundFx = false;
    Start();
    for (Effect effect : kEffects) {
        effect(sounds);
    }
    EXPECT_EQ(EffectObjects(), 0u);
    ASSERT_EQ(MusicSources().size(), 1u);
    EXPECT_TRUE(MusicSources()[0]->IsPlaying());

    // The switch is read at every call.
    storage.GetUserData().playSoundFx = true;
    for (std::size_t i = 0; i < std::size(kEffects); ++i) {
        kEffects[i](sounds);
        EXPECT_EQ(EffectObjects(), i + 1);
    }
}

TEST_F(SoundSwitches, EffectsPlayAtTheirVolumesAndRandomPitch) {
    sounds.fxVolume = 0.2f;
    sounds.swipeVolume = 0.3f;
    sounds.lowPitch = 1.2f;
    sounds.highPitch = 1.3f;
    Start();
    sounds.PlayMoneySound();
    sounds.PlaySwipeSound();
    sounds.PlayUpdateClickSound();
    std::vector<float> volumes;
    for (engine::AudioSource* source : engine.GetScene().FindAll<engine::AudioSource>()) {
        if (source->clip->name == "fx") {
            volumes.push_back(source->volume);
            EXPECT_GE(source->pitch, 1.2f);
            EXPECT_LE(source->pitch, 1.3f);
        }
    }
    EXPECT_EQ(volumes, (std::vector<float>{0.2f, 0.3f, 0.2f}));
    engine.RunFor(1, kFrame);
    EXPECT_EQ(EffectObjects(), 0u);
}

TEST_F(SoundSwitches, ChangeStateMusicTwiceRestoresTheSwitchWithTwoSources) {
    Start();
    const long savesBefore = SavesLogged();
    sounds.ChangeStateMusic();
    EXPECT_FALSE(storage.GetUserData().playMusic);
    sounds.ChangeStateMusic();
    EXPECT_TRUE(storage.GetUserData().playMusic);
    EXPECT_EQ(SavesLogged() - savesBefore, 2);

    const auto music = MusicSources();
    ASSERT_EQ(music.size(), 2u);
    EXPECT_TRUE(music[0]->IsPaused());
    EXPECT_TRUE(music[1]->IsPlaying());
    EXPECT_EQ(sounds.backgroundMusic.Get(), music[1]);
}

TEST_F(SoundSwitches, ChangeStateSoundFxFlipsAndSaves) {
    Start();
    const long savesBefore = SavesLogged();
    sounds.ChangeStateSoundFx();
    EXPECT_FALSE(storage.GetUserData().playSoundFx);
    sounds.PlayClickBtnSound();
    EXPECT_EQ(EffectObjects(), 0u);
    sounds.ChangeStateSoundFx();
    EXPECT_TRUE(storage.GetUserData().playSoundFx);
    EXPECT_EQ(SavesLogged() - savesBefore, 2);
}

TEST_F(SoundSwitches, MusicMovesOnToARandomTrackKeepingItsPitch) {
    Start();
    engine::AudioSource* music = sounds.backgroundMusic.Get();
    ASSERT_NE(music, nullptr);
    const float pitch = music->pitch;
    EXPECT_GE(pitch, 0.95f);
    EXPECT_LE(pitch, 1.05f);
    EXPECT_EQ(music->volume, 0.4f);

    const std::uint64_t plays = music->GetPlayCount();
    engine.RunFor(2.5f, kFrame);
    EXPECT_GT(music->GetPlayCount(), plays);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->pitch, pitch);
    // The player reads the track's title, not its clip's name.
    EXPECT_EQ(sounds.text->text,
              music->clip->name == "music_0" ? "Now playing: Morning Shift" : "Now playing: Furnace Glow");
    EXPECT_EQ(MusicSources().size(), 1u);
}

TEST_F(SoundSwitches, AWinPausesTheMusicAndTheNextFrameStartsANewTrack) {
    Start();
    engine::AudioSource* music = sounds.backgroundMusic.Get();
    sounds.PlayWinSound();
    EXPECT_TRUE(music->IsPaused());
    engine.RunFrames(1, kFrame);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->GetTime(), kFrame * music->pitch);
}

TEST_F(SoundSwitches, WithMusicOffNothingPlaysAndTheTrackStepWaits) {
    storage.GetUserData().playMusic = false;
    Start();
    EXPECT_TRUE(MusicSources().empty());
    EXPECT_EQ(sounds.backgroundMusic.Get(), nullptr);

    // Music switched off while playing pauses, and the next-track step leaves it alone.
    storage.GetUserData().playMusic = true;
    sounds.PlayRandomMusic();
    engine::AudioSource* music = sounds.backgroundMusic.Get();
    sounds.ChangeStateMusic();
    engine.RunFor(3, kFrame);
    EXPECT_TRUE(music->IsPaused());
}

}  // namespace
}  // namespace game
