#pragma once

#include <vector>

#include "core/singleton.h"
#include "platform/audio.h"
#include "platform/math.h"
#include "platform/ui/graphic.h"

namespace game {

// Music and interface sounds. Every sound plays from a temporary object of its own, named "SoundFX"
// followed by the clip's name; effects destroy theirs when the clip ends, the music source lives on.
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
    engine::TextLabel* text = nullptr;  // the name of the track the next-track step starts
    engine::AudioSource* backgroundMusic = nullptr;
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

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(text);
        visitor(backgroundMusic);
    }
};

}  // namespace game
