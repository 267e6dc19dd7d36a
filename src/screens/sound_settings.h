#pragma once

#include "audio/sound_manager.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "ui/sound_ui.h"

namespace game {

// The settings panel: the music and sound-effect toggles, each with an icon shown while it is on, and
// the save's export and import.
struct SoundSettings {
    SoundUI* ui = nullptr;
    engine::Button* music = nullptr;
    engine::Button* sound = nullptr;
    engine::Button* exportSave = nullptr;
    engine::Button* importSave = nullptr;
    engine::Button* close = nullptr;
};

SoundSettings BuildSoundSettings(engine::Scene& scene, SoundManager& sounds);

}  // namespace game
