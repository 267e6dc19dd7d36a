/*
 * Runs onClick for a tap; while not interactable it returns false, so the click goes on to
 * ancestors.
 */
#include "engine/widgets/button.h"

namespace engine {

void Button::Press() {
    if (IsActiveAndEnabled() && IsInteractableInHierarchy()) {
        onClick.Invoke();
    }
}

bool Button::OnPointerClick(const PointerEvent&) {
    if (!IsInteractableInHierarchy()) {
        return false;
    }
    Press();
    return true;
}

}  // namespace engine
