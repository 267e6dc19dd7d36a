/*
 * Checks the sound manager by what it leaves in the scene, where each sound is a root object with
 * an audio source and a name starting with SoundFX. Time passes only when a test steps the engine.
 * The simplest fixture has a bare manager; the next adds a store and one named clip per group, and
 * keeps the manager inactive until the test starts it; the last swaps in generated music and
 * records what the output hears. Switches meant to affect the first track must be set before that
 * start.
 */
#include "audio/sound_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "audio/clip_synth.h"
#include "core/storage.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "persistence/save_serial.h"
#include "support/recording_audio.h"
#include "support/sound_log.h"
#include "support/store_fixture.h"

namespace game {
namespace {

constexpr float kFrame = 0.05f;

// Carries a name and a length but no samples, which is enough for tests of timing and choice.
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
    // The final false asks for no random pitch, so the pitch must be exactly 1. The true after the
    // position has the object removed when its clip ends.
    engine::AudioSource* source = sounds.PlayClipAtPoint(Clip("coin", 1.0f), {3, 4, 0}, true, 0.7f, false);
    ASSERT_NE(source, nullptr);
    engine::SceneObject& object = source->GetSceneObject();
    EXPECT_EQ(object.GetName(), "SoundFXcoin");
    EXPECT_EQ(object.GetLocalPosition(), (engine::Vec3{3, 4, 0}));
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->volume, 0.7f);
    EXPECT_EQ(source->pitch, 1.0f);

    // A handle can still be asked after the object is destroyed, when the reference above may no
    // longer be used.
    const auto handle = object.Handle();
    engine.RunFor(0.9f, kFrame);
    EXPECT_TRUE(handle);
    engine.RunFor(0.2f, kFrame);
    EXPECT_FALSE(handle);
}

TEST_F(SoundManagerTest, ALowPitchKeepsTheObjectUntilTheSlowedClipEnds) {
    // Equal bounds take the chance out of the random pitch. At 0.5 a 1 s clip lasts 2 s, so the
    // object must still be there at 1.9 s and be gone at 2.1 s.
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
    // Sixty draws make a missed clip very unlikely: with even, independent picks, the chance that
    // one of the three never comes up is about 3 * (2/3)^60, below one in ten billion.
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

// Covers a null clip, an empty group and a group whose single entry is null. Besides the null
// result, no object may be left behind.
TEST_F(SoundManagerTest, MissingClipsPlayNothing) {
    EXPECT_EQ(sounds.PlayClipAtPoint(nullptr, {}, true, 1, true), nullptr);
    EXPECT_EQ(sounds.PlayRandom({}, {}, true, 1), nullptr);
    EXPECT_EQ(sounds.PlayRandom({nullptr}, {}, true, 1), nullptr);
    EXPECT_EQ(CountSoundObjects(), 0u);
}

// A sound manager over a store with its save record (in the test's own folder), one clip per group,
// named after its group.
class SoundSwitches : public testing::Test {
  protected:
    SoundSwitches() {
        // Holds pointers to the manager's own lists, so the loop below fills those and not copies.
        // With one clip per group, the name of the clip played tells which group it came from.
        const std::pair<SoundManager::Clips*, const char*> groups[] = {
            {&sounds.moneyClips, "money"},
            {&sounds.notificationClips, "notification"},
            {&sounds.swipeClips, "swipe"},
            {&sounds.clickBtnClips, "click"},
            {&sounds.clickMainBtnClips, "clickMain"},
            {&sounds.clickMarketBtnClips, "clickMarket"},
            {&sounds.closeClickClips, "close"},
            {&sounds.replaceClickClips, "replace"},
            {&sounds.updateClickClips, "update"},
            {&sounds.openClickClips, "open"},
            {&sounds.blockClickClips, "block"},
            {&sounds.dropStonesClips, "dropStones"},
            {&sounds.rowColumnBombClip, "rowColumnBomb"},
            {&sounds.adjacentBombClip, "adjacentBomb"},
            {&sounds.winClips, "win"},
            {&sounds.loseClips, "lose"},
            {&sounds.bonusClips, "bonus"},
        };
        for (const auto& [group, name] : groups) {
            group->push_back(Clip(name, 0.5f));
        }
        // The tracks are short, so a change of track falls within a brief run. Their music_ prefix
        // is what the helpers below use to tell music from effects.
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
            // Matches by clip name and does not ask whether the source is playing, so paused music
            // is found too.
            if (source->clip != nullptr && source->clip->name.starts_with("music_")) {
                found.push_back(source);
            }
        }
        return found;
    }

    std::size_t EffectObjects() {
        std::size_t count = 0;
        for (std::size_t i = 0; i < engine.GetScene().GetRootCount(); ++i) {
            const std::string& name = engine.GetScene().GetRoot(i).GetName();
            // Music objects carry the SoundFX prefix as well and are left out by their longer one:
            // SoundFXclick counts, SoundFXmusic_0 does not.
            count += name.starts_with("SoundFX") && !name.starts_with("SoundFXmusic_") ? 1 : 0;
        }
        return count;
    }

    // Counts saves by their log message. Tests compare the count before and after their own calls,
    // since building the fixture may already have logged some.
    static long SavesLogged() {
        long count = 0;
        for (const auto& entry : engine::Log::Entries()) {
            count += entry.message == "Game data saved!" ? 1 : 0;
        }
        return count;
    }

    // The order of these members matters: the store is built in the engine, then the inactive
    // object, and last the manager on it.
    engine::Engine engine;
    Storage& storage = testing_support::StoreBuilder(engine).Build();
    engine::SceneObject& soundObject = [this]() -> engine::SceneObject& {
        engine::SceneObject& object = engine.GetScene().CreateObject("SoundManager");
        // Switched off before the manager is added below, so that the manager does not start until
        // Start() shows the object. Until then the constructor can fill the groups and a test can
        // set switches and volumes.
        object.SetActive(false);
        return object;
    }();
    SoundManager& sounds = soundObject.AddComponent<SoundManager>();
};

using Effect = void (*)(SoundManager&);
// The volume is a pointer to a member, not a number, so a test can change the manager's field and
// compare with its current value.
struct EffectCase {
    const char* clip;
    Effect play;
    float SoundManager::*volume;
};
// Has one row for each of the seventeen groups filled in the fixture's constructor. The lambdas
// capture nothing, which lets them convert to the plain function pointer type.
const EffectCase kEffects[] = {
    {"money", [](SoundManager& s) { s.PlayMoneySound(); }, &SoundManager::fxVolume},
    {"notification", [](SoundManager& s) { s.PlayNotificationSound(); }, &SoundManager::fxVolume},
    {"swipe", [](SoundManager& s) { s.PlaySwipeSound(); }, &SoundManager::swipeVolume},
    {"rowColumnBomb", [](SoundManager& s) { s.PlayRowColumnBombSound(); },
     &SoundManager::rowColumnBombVolume},
    {"adjacentBomb", [](SoundManager& s) { s.PlayAdjacentBombSound(); }, &SoundManager::adjacentBombVolume},
    {"click", [](SoundManager& s) { s.PlayClickBtnSound(); }, &SoundManager::fxVolume},
    {"clickMain", [](SoundManager& s) { s.PlayClickMainBtnsSound(); }, &SoundManager::fxVolume},
    {"clickMarket", [](SoundManager& s) { s.PlayClickMarketBtnsSound(); }, &SoundManager::fxVolume},
    {"dropStones", [](SoundManager& s) { s.PlaDropStonesSound(3); }, &SoundManager::dropStonesVolume},
    {"bonus", [](SoundManager& s) { s.PlayBonusSound(); }, &SoundManager::fxVolume},
    {"win", [](SoundManager& s) { s.PlayWinSound(); }, &SoundManager::fxVolume},
    {"lose", [](SoundManager& s) { s.PlayLoseSound(); }, &SoundManager::fxVolume},
    {"open", [](SoundManager& s) { s.PlayOpenClickSound(); }, &SoundManager::fxVolume},
    {"block", [](SoundManager& s) { s.BlockClickSound(); }, &SoundManager::fxVolume},
    {"close", [](SoundManager& s) { s.PlayCloseClickSound(); }, &SoundManager::fxVolume},
    {"replace", [](SoundManager& s) { s.PlayReplaceClickSound(); }, &SoundManager::fxVolume},
    {"update", [](SoundManager& s) { s.PlayUpdateClickSound(); }, &SoundManager::fxVolume},
};

TEST_F(SoundSwitches, EffectsAreSilentWhileSoundFxIsOffAndMusicPlaysOn) {
    storage.GetUserData().playSoundFx = false;
    Start();
    for (const EffectCase& effect : kEffects) {
        effect.play(sounds);
    }
    // With the switch off no object is created at all, not even a silent one.
    EXPECT_EQ(EffectObjects(), 0u);
    ASSERT_EQ(MusicSources().size(), 1u);
    // The win and lose sounds were among the calls, so with effects off they must not pause the
    // music either.
    EXPECT_TRUE(MusicSources()[0]->IsPlaying());

    // The switch is read at every call.
    storage.GetUserData().playSoundFx = true;
    // No frame runs inside this loop, so no earlier effect can end and the count rises by exactly
    // one with each call.
    for (std::size_t i = 0; i < std::size(kEffects); ++i) {
        kEffects[i].play(sounds);
        EXPECT_EQ(EffectObjects(), i + 1);
    }
}

TEST_F(SoundSwitches, EachEffectPlaysItsOwnGroupAtItsVolumeAndRandomPitch) {
    // Every volume its own, so that an effect at another's volume shows.
    sounds.fxVolume = 0.2f;
    sounds.swipeVolume = 0.3f;
    sounds.rowColumnBombVolume = 0.35f;
    sounds.adjacentBombVolume = 0.45f;
    sounds.dropStonesVolume = 0.55f;
    // This range lies wholly above the 0.95 to 1.05 seen in the other tests, so a pitch within it
    // shows that these fields were used.
    sounds.lowPitch = 1.2f;
    sounds.highPitch = 1.3f;
    Start();
    for (const EffectCase& effect : kEffects) {
        SCOPED_TRACE(effect.clip);
        effect.play(sounds);
        // The newest root object is the last one, so this is the object made by the call just
        // above.
        engine::SceneObject& object = engine.GetScene().GetRoot(engine.GetScene().GetRootCount() - 1);
        EXPECT_EQ(object.GetName(), std::string("SoundFX") + effect.clip);
        const auto* source = object.GetComponent<engine::AudioSource>();
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(source->volume, sounds.*effect.volume);
        EXPECT_GE(source->pitch, 1.2f);
        EXPECT_LE(source->pitch, 1.3f);
    }
    // One second is enough for all of them: a 0.5 s clip at the lowest pitch, 1.2, lasts about
    // 0.42 s.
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
    // Each flip saves once, so two flips that restore the switch still make two saves.
    EXPECT_EQ(SavesLogged() - savesBefore, 2);

    const auto music = MusicSources();
    // Turning music back on starts a new source and does not resume the old one, which stays in
    // the scene paused. backgroundMusic must follow the newer.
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
    // Played with no frame in between, so the flip must take effect at once.
    sounds.PlayClickBtnSound();
    EXPECT_EQ(EffectObjects(), 0u);
    sounds.ChangeStateSoundFx();
    EXPECT_TRUE(storage.GetUserData().playSoundFx);
    EXPECT_EQ(SavesLogged() - savesBefore, 2);
}

// Both switches turned off are in the file, and the next start of the game is silent.
TEST(SavedSoundSwitches, ReadBackFromTheFileAndAcrossARestart) {
    {
        // This scope destroys the first engine before the second is built, leaving the save file
        // to carry the switches across.
        engine::Engine engine;
        testing_support::StoreBuilder(engine).Build();
        SoundManager& sounds = testing_support::MakeNamedSounds(engine);
        engine.RunFrames(1, kFrame);
        sounds.ChangeStateSoundFx();
        EXPECT_FALSE(SaveSerial::Instance().LoadUserData().playSoundFx);
        // Saving one switch must leave the other as it was.
        EXPECT_TRUE(SaveSerial::Instance().LoadUserData().playMusic);
        sounds.ChangeStateMusic();
        EXPECT_FALSE(SaveSerial::Instance().LoadUserData().playMusic);
    }
    engine::Engine engine;
    Storage& storage = testing_support::StoreBuilder(engine).Build();
    EXPECT_FALSE(storage.GetUserData().playSoundFx);
    EXPECT_FALSE(storage.GetUserData().playMusic);
    SoundManager& sounds = testing_support::MakeNamedSounds(engine);
    // With a track available, the missing music below is due to the saved switch and not to an
    // empty list.
    sounds.musicClips = {Clip("track", 2)};
    engine.RunFrames(1, kFrame);
    sounds.PlayMoneySound();
    EXPECT_TRUE(testing_support::PlayingSounds(engine).empty());
    EXPECT_EQ(sounds.backgroundMusic.Get(), nullptr);
}

TEST_F(SoundSwitches, MusicMovesOnToARandomTrackKeepingItsPitch) {
    Start();
    engine::AudioSource* music = sounds.backgroundMusic.Get();
    ASSERT_NE(music, nullptr);
    const float pitch = music->pitch;
    EXPECT_GE(pitch, 0.95f);
    EXPECT_LE(pitch, 1.05f);
    EXPECT_EQ(music->volume, 0.4f);

    // The play count shows the change of track; the clip's name might not, as a random pick can
    // land on the same track.
    const std::uint64_t plays = music->GetPlayCount();
    // Long enough for one change and too short for two: a 2 s track ends after about 2.1 s at
    // pitch 0.95 and 1.9 s at 1.05.
    engine.RunFor(2.5f, kFrame);
    EXPECT_GT(music->GetPlayCount(), plays);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(music->pitch, pitch);
    // The player reads the track's title, not its clip's name.
    EXPECT_EQ(sounds.text->text,
              music->clip->name == "music_0" ? "Now playing: Morning Shift" : "Now playing: Furnace Glow");
    // The next track plays on the same source, so changes of track do not pile up objects.
    EXPECT_EQ(MusicSources().size(), 1u);
}

TEST_F(SoundSwitches, AWinPausesTheMusicAndTheNextFrameStartsANewTrack) {
    Start();
    engine::AudioSource* music = sounds.backgroundMusic.Get();
    sounds.PlayWinSound();
    EXPECT_TRUE(music->IsPaused());
    engine.RunFrames(1, kFrame);
    EXPECT_TRUE(music->IsPlaying());
    // Exactly one frame of play, scaled by pitch, so the track began at zero. A resumed track
    // would also include the time played during Start().
    EXPECT_EQ(music->GetTime(), kFrame * music->pitch);
}

TEST_F(SoundSwitches, WithMusicOffNothingPlaysAndTheTrackStepWaits) {
    // Set before Start(), so that the first track is held back too.
    storage.GetUserData().playMusic = false;
    Start();
    EXPECT_TRUE(MusicSources().empty());
    EXPECT_EQ(sounds.backgroundMusic.Get(), nullptr);

    // Music switched off while playing pauses, and the next-track step leaves it alone.
    storage.GetUserData().playMusic = true;
    // Started directly and not with the toggle, so that the ChangeStateMusic call below is the one
    // that turns music off.
    sounds.PlayRandomMusic();
    engine::AudioSource* music = sounds.backgroundMusic.Get();
    sounds.ChangeStateMusic();
    // Runs past the end of a 2 s track, so a track step that ignored the switch would have started
    // another.
    engine.RunFor(3, kFrame);
    EXPECT_TRUE(music->IsPaused());
}

// The shipped music, made when played: the samples of a track exist only while it is heard, one track at a
// time, and none while music is off or nobody can hear it.
class MadeMusic : public SoundSwitches {
  protected:
    // Replaces the base fixture's clips before the manager starts. The low sample rate keeps the
    // making short.
    MadeMusic() { sounds.musicClips = MusicTracks(3, 8000); }

    // Every made track that still exists, of those the output heard.
    std::size_t TracksAlive() {
        // A track is noticed only if it is in the output's list at the time of a call, so tests
        // call this while the track is heard. From then on it is followed through a weak pointer
        // until its last owner lets go.
        for (const engine::AudioClipRef& sound : output->heard) {
            // lock() gives null for a track already gone, which cannot equal a sound in the list.
            const auto seen = [&sound](const auto& track) { return track.lock() == sound; };
            if (sound->name.starts_with("music_") && std::none_of(made_.begin(), made_.end(), seen)) {
                made_.push_back(sound);
            }
        }
        std::erase_if(made_, [](const auto& track) { return track.expired(); });
        return made_.size();
    }
    std::vector<std::string> HeardTracks() const {
        std::vector<std::string> names;
        for (const engine::AudioClipRef& sound : output->heard) {
            EXPECT_FALSE(sound->samples.empty());
            names.push_back(sound->name);
        }
        return names;
    }

    testing_support::RecordingAudioOutput* output = &testing_support::OpenRecordingAudio(engine);

  private:
    // Weak, because a strong reference here would itself keep the tracks alive and spoil the
    // count.
    std::vector<std::weak_ptr<const engine::AudioClip>> made_;
};

TEST_F(MadeMusic, ATrackIsMadeWhenPlayedAndLetGoWhenAnotherReplacesIt) {
    Start();
    EXPECT_TRUE(output->heard.empty()) << "a moment later than the first frame";
    testing_support::FinishMakings(engine, kFrame);
    engine::AudioSource* music = sounds.backgroundMusic.Get();
    ASSERT_NE(music, nullptr);
    EXPECT_EQ(HeardTracks(), std::vector<std::string>{music->clip->name});
    // The source's clip describes the track, while GetSound() holds the samples made from it. A 60
    // s track at 8000 samples a second would have 480000.
    EXPECT_EQ(music->GetSound()->samples.size(), static_cast<std::size_t>(music->clip->lengthSeconds * 8000));
    EXPECT_EQ(TracksAlive(), 1u);

    // Track after track: each is made as it starts, the one before let go in the same frame.
    std::set<std::string> played{music->clip->name};
    // The limit of 4000 passes, 200 s at 0.05 s each, ends the loop even if a track does not come
    // up; otherwise it stops once all three have been heard.
    for (int frame = 0; frame < 4000 && played.size() < 3; ++frame) {
        engine.Step(kFrame);
        // Playing with no sound marks the gap after a change of track, when the next clip is
        // chosen but its samples are not ready. Finishing the making and stepping once closes the
        // gap.
        if (music->IsPlaying() && music->GetSound() == nullptr) {
            engine.GetClipMaker().FinishMakings();
            engine.Step(kFrame);
            played.insert(music->clip->name);
            ASSERT_EQ(HeardTracks(), std::vector<std::string>{music->clip->name});
        }
        // Checked on every pass, so an old track that outlived the start of the next would be
        // caught at that frame.
        ASSERT_LE(TracksAlive(), 1u) << "at " << frame;
    }
    EXPECT_EQ(played.size(), 3u);
    EXPECT_EQ(engine.GetClipMaker().HeldCount(), 1u);
}

TEST_F(MadeMusic, MusicSwitchedOffLetsItsTrackGoAndOnAgainMakesOne) {
    Start();
    testing_support::FinishMakings(engine, kFrame);
    ASSERT_EQ(TracksAlive(), 1u);
    sounds.ChangeStateMusic();
    // One frame is enough to release the samples, although the source itself is paused and
    // remains. The checks below cover both the output and the clip maker.
    engine.Step(kFrame);
    EXPECT_TRUE(output->heard.empty());
    EXPECT_EQ(TracksAlive(), 0u);
    EXPECT_EQ(engine.GetClipMaker().HeldCount(), 0u);

    sounds.ChangeStateMusic();
    testing_support::FinishMakings(engine, kFrame);
    EXPECT_EQ(HeardTracks(), std::vector<std::string>{sounds.backgroundMusic.Get()->clip->name});
    EXPECT_EQ(TracksAlive(), 1u);
}

// Uses the plainer fixture on purpose, as the music one would open a recording output that counts
// as a listener.
TEST_F(SoundSwitches, NoTrackIsMadeForAnOutputNobodyHears) {
    sounds.musicClips = MusicTracks(1, 8000);
    Start();
    engine.RunFor(1, kFrame);
    // Any making already asked for would be completed here, so the missing sound below means that
    // none was. The source still counts as playing.
    engine.GetClipMaker().FinishMakings();
    engine.Step(kFrame);
    ASSERT_TRUE(sounds.backgroundMusic.Get()->IsPlaying());
    EXPECT_EQ(sounds.backgroundMusic.Get()->GetSound(), nullptr);
    EXPECT_EQ(engine.GetClipMaker().HeldCount(), 0u);
}

}  // namespace
}  // namespace game
