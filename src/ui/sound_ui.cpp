/*
 * Keeps a private copy of the two switches beside the icons. The copy is read once at start, sets
 * the icons whenever the panel button is pressed, and is flipped by the clicks.
 */
#include "ui/sound_ui.h"

#include "core/storage.h"
#include "engine/widgets/graphic.h"
#include "persistence/save_serial.h"

namespace game {

namespace {

engine::Image* IconOf(const engine::SceneObject* object) {
    return object != nullptr ? object->GetComponent<engine::Image>() : nullptr;
}

void ShowIcon(const engine::SceneObject* object, bool shown) {
    if (engine::Image* icon = IconOf(object)) {
        icon->SetEnabled(shown);
    }
}

// Flips the icon and the switch together, from what the icon shows now.
void Toggle(const engine::SceneObject* object, bool& setting) {
    engine::Image* icon = IconOf(object);
    // With no icon there is no state to flip, so the setting keeps its value too.
    if (icon == nullptr) {
        return;
    }
    // The icon decides: if it is enabled, setting becomes false, whatever it held before.
    setting = !icon->IsEnabled();
    icon->SetEnabled(setting);
}

}  // namespace

void SoundUI::OnStart() {
    userData = SaveSerial::Instance().LoadUserData();
}

void SoundUI::ShowSoundPanel() {
    ShowIcon(sound, userData.playSoundFx);
    ShowIcon(music, userData.playMusic);
    if (soundPanel != nullptr) {
        soundPanel->SetActive(!soundPanel->IsActiveSelf());
    }
}

void SoundUI::ClickMusicBtn() {
    Toggle(music, userData.playMusic);
}

void SoundUI::ClickSoundBtn() {
    Toggle(sound, userData.playSoundFx);
    SaveSerial::Instance().SaveUserData(Storage::Instance().GetUserData());
}

}  // namespace game
