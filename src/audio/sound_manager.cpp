#include "audio/sound_manager.h"

#include "audio/destroy_after_seconds.h"

namespace game {

engine::AudioSource* SoundManager::PlayClipAtPoint(const engine::AudioClipRef& clip, engine::Vec3 position,
                                                   bool destroy, float volume, bool randomizePitch) {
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
        object.AddComponent<DestroyAfterSeconds>(playSeconds);
    }
    return &source;
}

engine::AudioSource* SoundManager::PlayRandom(const Clips& clips, engine::Vec3 position, bool destroy,
                                              float volume) {
    if (clips.empty()) {
        return nullptr;
    }
    const engine::AudioClipRef& clip =
        clips[GetEngine().GetRandom().Range(0, static_cast<int>(clips.size()))];
    return PlayClipAtPoint(clip, position, destroy, volume, true);
}

}  // namespace game
