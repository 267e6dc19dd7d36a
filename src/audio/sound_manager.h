#pragma once

#include <vector>

#include "core/singleton.h"
#include "engine/audio.h"
#include "engine/math.h"
#include "engine/weak_ref.h"
#include "engine/widgets/graphic.h"

namespace game {

// Music and interface sounds. Every sound plays from a temporary object of its own, named "SoundFX"
// followed by the clip's name; effects destroy theirs when the clip ends, the music source lives on.
// The switches playMusic and playSoundFx live in the store's save record and are read at every call.
class SoundManager : public Singleton<SoundManager> {
  public:
    static constexpr const char* kTypeName = "SoundManager";
    using Clips = std::vector<engine::AudioClipRef>;

    Clips musicClips;
    Clips moneyClips;
    Clips notificationClips;
    Clips swipeClips;
    Clips clickBtnClips;
    Clips clickMainBtnClips;
    Clips clickMarketBtnClips;
    Clips closeClickClips;
    Clips replaceClickClips;
    Clips updateClickClips;
    Clips openClickClips;
    Clips blockClickClips;
    Clips dropStonesClips;
    engine::AudioClipRef firstSceneClip;
    Clips rowColumnBombClip;
    Clips adjacentBombClip;
    engine::TextLabel* text = nullptr;                     // the name of the track being heard, if any
    engine::WeakRef<engine::AudioSource> backgroundMusic;  // empty until music plays
    Clips winClips;
    Clips loseClips;
    Clips bonusClips;

    float adjacentBombVolume = 0.5f;
    float swipeVolume = 0.5f;
    float rowColumnBombVolume = 0.5f;
    float dropStonesVolume = 0.5f;
    float musicVolume = 0.4f;
    float fxVolume = 0.25f;
    float lowPitch = 0.95f;
    float highPitch = 1.05f;

    // Null when clip is null.
    engine::AudioSource* PlayClipAtPoint(const engine::AudioClipRef& clip, engine::Vec3 position,
                                         bool destroy, float volume, bool randomizePitch);
    // A random clip of the group, always at a random pitch; null for an empty group or a missing clip.
    engine::AudioSource* PlayRandom(const Clips& clips, engine::Vec3 position, bool destroy, float volume);

    // With music on, a new source with a random track; with music off, the current source pauses.
    void PlayRandomMusic();
    void PlayFirstSceneMusic();
    void StopPlayBackGround();
    // Flip a switch in the store's save record and save the record; music also starts or pauses.
    void ChangeStateMusic();
    void ChangeStateSoundFx();

    // Interface sounds; each plays only while sound effects are on.
    void PlayMoneySound();
    void PlayNotificationSound();
    void PlaySwipeSound();
    void PlayRowColumnBombSound();
    void PlayAdjacentBombSound();
    void PlayClickBtnSound();
    void PlayClickMainBtnsSound();
    void PlayClickMarketBtnsSound();
    void PlaDropStonesSound(float unused);
    void PlayBonusSound();
    // These two pause the music first; the next-track step then starts a new track.
    void PlayWinSound();
    void PlayLoseSound();
    void PlayOpenClickSound();
    void BlockClickSound();
    void PlayCloseClickSound();
    void PlayReplaceClickSound();
    void PlayUpdateClickSound();

    void OnStart() override { PlayRandomMusic(); }
    // The next track: music that is on but not playing (its track ended, or it was paused) moves on.
    void OnUpdate() override;

    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(text); }

  private:
    void ShowTitleOf(const engine::AudioSource* music);
    static bool MusicOn();
    static bool SoundFxOn();
    // A random clip of the group at the zero position, destroyed when it ends.
    void PlayEffect(const Clips& clips, float volume, bool pauseMusic = false);
    // The group's first clip, at a random pitch.
    void PlayFirstEffect(const Clips& clips);
    void PauseMusic();
};

}  // namespace game
