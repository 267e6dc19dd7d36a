#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "audio/sound_manager.h"
#include "engine/engine.h"

namespace testing_support {

// A shown sound manager whose money, open-click, blocked-click, button-click and upgrade-click sounds
// each have one clip named "money", "open", "block", "click" and "update".
inline game::SoundManager& MakeNamedSounds(engine::Engine& engine) {
    auto& sounds = engine.GetScene().CreateObject("SoundManager").AddComponent<game::SoundManager>();
    const auto clip = [](const std::string& name) {
        auto made = std::make_shared<engine::AudioClip>();
        made->name = name;
        made->lengthSeconds = 1;
        return game::SoundManager::Clips{made};
    };
    sounds.moneyClips = clip("money");
    sounds.openClickClips = clip("open");
    sounds.blockClickClips = clip("block");
    sounds.clickBtnClips = clip("click");
    sounds.updateClickClips = clip("update");
    return sounds;
}

// The clips of the effects playing now, in the order they began: each plays from a root object
// named "SoundFX" and its clip's name.
inline std::vector<std::string> PlayingSounds(engine::Engine& engine) {
    std::vector<std::string> names;
    const engine::Scene& scene = engine.GetScene();
    for (std::size_t i = 0; i < scene.GetRootCount(); ++i) {
        const std::string& name = scene.GetRoot(i).GetName();
        if (name.starts_with("SoundFX") && !scene.GetRoot(i).IsDestroyed()) {
            names.push_back(name.substr(7));
        }
    }
    return names;
}

// Whether an effect with that clip name is playing now.
inline bool IsPlaying(engine::Engine& engine, const std::string& clipName) {
    const auto names = PlayingSounds(engine);
    return std::find(names.begin(), names.end(), clipName) != names.end();
}

// A named-sounds manager for a test fixture: Played("open") tells whether that sound is playing.
class SoundProbe {
  public:
    explicit SoundProbe(engine::Engine& engine) : engine_(engine) { MakeNamedSounds(engine); }
    bool Played(const std::string& clipName) const { return IsPlaying(engine_, clipName); }

  private:
    engine::Engine& engine_;
};

}  // namespace testing_support
