#pragma once

#include <memory>
#include <string>

#include "audio/sound_manager.h"
#include "platform/engine.h"

namespace game {

// A sound manager whose interface sounds are named after what they stand for, so a test can tell
// which one an action played from the effect objects it leaves in the scene.
class SoundProbe {
  public:
    explicit SoundProbe(engine::Engine& engine) : engine_(engine) {
        SoundManager& sounds = engine.GetScene().CreateObject("SoundManager").AddComponent<SoundManager>();
        sounds.openClickClips = {Clip("open")};
        sounds.blockClickClips = {Clip("block")};
        sounds.updateClickClips = {Clip("update")};
    }

    bool Played(const std::string& name) const {
        return engine_.GetScene().FindObject("SoundFX" + name) != nullptr;
    }

  private:
    static engine::AudioClipRef Clip(const std::string& name) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->lengthSeconds = 10;
        return clip;
    }

    engine::Engine& engine_;
};

}  // namespace game
