/*
 * Plays sounds by building a scene object with an audio source for each request, and keeps a weak
 * handle on the source that carries the music. Effects pass the sound switch first, then reach
 * PlayClipAtPoint either through a random pick or with the first clip of their group, and a timer
 * component removes their objects. Music sources get no such timer, so OnUpdate can watch the
 * current one and load another track into it when it is not playing. Both switches are read from
 * Storage when needed, so a flip takes effect at the next call.
 */
#include "audio/sound_manager.h"

#include "audio/clip_synth.h"
#include "audio/destroy_after_seconds.h"
#include "core/storage.h"
#include "persistence/save_serial.h"

namespace game {

engine::AudioSource* SoundManager::PlayClipAtPoint(const engine::AudioClipRef& clip, engine::Vec3 position,
                                                   bool destroy, float volume, bool randomizePitch) {
    // A null clip has to leave here, since the object's name is built from the clip's own.
    if (clip == nullptr) {
        return nullptr;
    }
    engine::SceneObject& object = GetSceneObject().GetScene().CreateObject("SoundFX" + clip->name);
    object.SetLocalPosition(position);
    auto& source = object.AddComponent<engine::AudioSource>();
    source.clip = clip;
    if (randomizePitch) {
        source.pitch = GetEngine().GetRandom().Range(lowPitch, highPitch);
    }
    source.volume = volume;
    source.Play();
    if (destroy) {
        // A lower pitch plays the clip for longer; the object lives until its last sample.
        const float playSeconds = source.pitch > 0 ? clip->lengthSeconds / source.pitch : clip->lengthSeconds;
        // The delay goes in through the constructor because the component starts its wait in
        // OnCreate. A 1.9 s clip at pitch 0.95 gets 2 s; the fallback above avoids dividing by a
        // pitch of 0.
        object.AddComponent<DestroyAfterSeconds>(playSeconds);
    }
    return &source;
}

engine::AudioSource* SoundManager::PlayRandom(const Clips& clips, engine::Vec3 position, bool destroy,
                                              float volume) {
    if (clips.empty()) {
        return nullptr;
    }
    // The index relies on the integer Range leaving out its upper bound: of 3 clips, 0 to 2 are
    // valid. The empty check above keeps the range from being 0 to 0.
    const engine::AudioClipRef& clip =
        clips[GetEngine().GetRandom().Range(0, static_cast<int>(clips.size()))];
    return PlayClipAtPoint(clip, position, destroy, volume, true);
}

bool SoundManager::MusicOn() {
    return Storage::Instance().GetUserData().playMusic;
}

bool SoundManager::SoundFxOn() {
    return Storage::Instance().GetUserData().playSoundFx;
}

void SoundManager::PlayRandomMusic() {
    if (MusicOn()) {
        // Passing false for destroy keeps the source alive after its track ends, which OnUpdate
        // needs to reuse it. The pitch and volume set here also stay for later tracks, as OnUpdate
        // replaces just the clip.
        engine::AudioSource* music = PlayRandom(musicClips, {}, false, musicVolume);
        backgroundMusic = engine::MakeHandle(music);
    } else {
        PauseMusic();
    }
}

void SoundManager::PlayFirstSceneMusic() {
    if (MusicOn()) {
        backgroundMusic = engine::MakeHandle(PlayClipAtPoint(firstSceneClip, {}, false, musicVolume, true));
    }
}

void SoundManager::StopPlayBackGround() {
    if (engine::AudioSource* music = backgroundMusic.Get()) {
        music->Stop();
    }
}

void SoundManager::PauseMusic() {
    if (engine::AudioSource* music = backgroundMusic.Get()) {
        music->Pause();
    }
}

void SoundManager::ChangeStateMusic() {
    UserData& data = Storage::Instance().GetUserData();
    // The data is a reference into the store, so this flips the live record. It must come before
    // PlayRandomMusic, which reads the same switch to choose between starting and pausing.
    data.playMusic = !data.playMusic;
    SaveSerial::Instance().SaveUserData(data);
    PlayRandomMusic();
}

void SoundManager::ChangeStateSoundFx() {
    UserData& data = Storage::Instance().GetUserData();
    data.playSoundFx = !data.playSoundFx;
    SaveSerial::Instance().SaveUserData(data);
}

void SoundManager::OnUpdate() {
    engine::AudioSource* music = backgroundMusic.Get();
    // Runs before the early return so that the title is also cleared on frames where music is off,
    // paused or missing.
    ShowTitleOf(MusicOn() ? music : nullptr);
    // A paused source counts as not playing, so music paused for a win or lose sound gets a new
    // track here while the switch is on.
    if (music == nullptr || music->IsPlaying() || musicClips.empty() || !MusicOn()) {
        return;
    }
    const engine::AudioClipRef& track =
        musicClips[GetEngine().GetRandom().Range(0, static_cast<int>(musicClips.size()))];
    if (track == nullptr) {
        return;
    }
    music->clip = track;
    music->Play();
    // The call above ran while the source was silent and blanked the line; this one shows the new
    // title in the same frame.
    ShowTitleOf(music);
}

void SoundManager::ShowTitleOf(const engine::AudioSource* music) {
    if (text == nullptr) {
        return;
    }
    // Only a track that is heard is named: paused or switched off, the line is empty.
    const bool heard = music != nullptr && music->IsPlaying() && music->clip != nullptr;
    text->text = heard ? NowPlayingText(*music->clip) : std::string();
}

void SoundManager::PlayEffect(const Clips& clips, float volume, bool pauseMusic) {
    // Checked before the pause, so with effects off a win or lose sound leaves the music alone.
    if (!SoundFxOn()) {
        return;
    }
    if (pauseMusic) {
        PauseMusic();
    }
    PlayRandom(clips, {}, true, volume);
}

void SoundManager::PlayFirstEffect(const Clips& clips) {
    if (SoundFxOn()) {
        // An empty group becomes a null clip, which PlayClipAtPoint turns into no sound; front()
        // on an empty vector would be undefined.
        PlayClipAtPoint(clips.empty() ? nullptr : clips.front(), {}, true, fxVolume, true);
    }
}

void SoundManager::PlayMoneySound() {
    PlayEffect(moneyClips, fxVolume);
}

void SoundManager::PlayNotificationSound() {
    PlayEffect(notificationClips, fxVolume);
}

void SoundManager::PlaySwipeSound() {
    PlayEffect(swipeClips, swipeVolume);
}

void SoundManager::PlayRowColumnBombSound() {
    PlayEffect(rowColumnBombClip, rowColumnBombVolume);
}

void SoundManager::PlayAdjacentBombSound() {
    PlayEffect(adjacentBombClip, adjacentBombVolume);
}

void SoundManager::PlayClickBtnSound() {
    PlayEffect(clickBtnClips, fxVolume);
}

void SoundManager::PlayClickMainBtnsSound() {
    PlayEffect(clickMainBtnClips, fxVolume);
}

void SoundManager::PlayClickMarketBtnsSound() {
    PlayEffect(clickMarketBtnClips, fxVolume);
}

// The argument has no effect; the loudness comes from dropStonesVolume.
void SoundManager::PlaDropStonesSound(float /*unused*/) {
    PlayEffect(dropStonesClips, dropStonesVolume);
}

void SoundManager::PlayBonusSound() {
    PlayEffect(bonusClips, fxVolume);
}

void SoundManager::PlayWinSound() {
    PlayEffect(winClips, fxVolume, true);
}

void SoundManager::PlayLoseSound() {
    PlayEffect(loseClips, fxVolume, true);
}

void SoundManager::PlayOpenClickSound() {
    PlayFirstEffect(openClickClips);
}

void SoundManager::BlockClickSound() {
    PlayFirstEffect(blockClickClips);
}

void SoundManager::PlayCloseClickSound() {
    PlayFirstEffect(closeClickClips);
}

void SoundManager::PlayReplaceClickSound() {
    PlayFirstEffect(replaceClickClips);
}

void SoundManager::PlayUpdateClickSound() {
    PlayFirstEffect(updateClickClips);
}

}  // namespace game
