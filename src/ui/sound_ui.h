#pragma once

#include "engine/behaviour.h"
#include "engine/scene_object.h"
#include "persistence/user_data.h"

namespace game {

// The sound settings panel: a music and a sound-effects toggle, each showing its icon while on. The
// panel keeps its own view of the two switches for the icons; the sound manager obeys the store's.
class SoundUI : public engine::Behaviour {
  public:
    engine::SceneObject* soundPanel = nullptr;
    engine::SceneObject* music = nullptr;  // its image shows while music is on
    engine::SceneObject* sound = nullptr;  // its image shows while sound effects are on
    UserData userData;                     // read from the save file at start; only the two switches count

    void OnStart() override;

    // Refreshes both icons from the view, then shows the panel if hidden and hides it if shown.
    void ShowSoundPanel();
    // Flips the music icon and the view's switch; saves nothing.
    void ClickMusicBtn();
    // Flips the effects icon and the view's switch, then saves the store's record.
    void ClickSoundBtn();

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(soundPanel);
        visitor(music);
        visitor(sound);
    }
};

}  // namespace game
