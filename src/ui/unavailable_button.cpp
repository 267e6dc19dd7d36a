/*
 * Tests the button afresh at each update for the fade and at each tap for the answer, so look and
 * response follow one rule.
 */
#include "ui/unavailable_button.h"

#include "audio/sound_manager.h"
#include "monitor/monitor_controller.h"

namespace game {

bool UnavailableButton::IsAvailable() const {
    return button != nullptr && button->IsEnabled() && button->IsInteractableInHierarchy();
}

void UnavailableButton::OnUpdate() {
    if (face != nullptr) {
        face->alpha = IsAvailable() ? 1.0f : kFadedAlpha;
    }
}

bool UnavailableButton::OnPointerClick(const engine::PointerEvent&) {
    if (button == nullptr || IsAvailable()) {
        return false;
    }
    SoundManager::Instance().BlockClickSound();
    // Asked for at the tap, so the text can follow the state of that moment.
    if (const std::string line = reason ? reason() : std::string(); !line.empty()) {
        MonitorController::Instance().Answer(line);
    }
    return true;
}

}  // namespace game
