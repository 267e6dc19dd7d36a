/*
 * Works out whether a widget accepts input, which state it is in and which tint goes with that
 * state. The state is worked out at each query from the press and highlight flags, the canvas
 * groups above the widget and the pointer router's selection. A press sets the flag and takes the
 * selection; a release clears only the flag.
 */
#include "engine/widgets/selectable.h"
#include "engine/widgets/pointer_router.h"

#include "engine/engine.h"
#include "engine/scene_object.h"
#include "engine/widgets/canvas.h"

namespace engine {

bool Selectable::IsInteractableInHierarchy() const {
    if (!interactable_) {
        return false;
    }
    for (const SceneObject* object = &GetSceneObject(); object != nullptr; object = object->GetParent()) {
        if (const auto* group = object->GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
            if (!group->interactable) {
                return false;
            }
            // Groups are met from the widget outward, so this one has already had its say and only
            // those further up are ignored.
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    return true;
}

bool Selectable::IsSelected() const {
    return Engine::Current().GetPointerRouter().IsSelected(this);
}

Selectable::State Selectable::GetState() const {
    // The order of the tests is the priority: a pressed widget that is also selected reports
    // Pressed, and a refusing group overrides both.
    if (!IsInteractableInHierarchy()) {
        return State::Disabled;
    }
    if (pressed_) {
        return State::Pressed;
    }
    if (highlighted_) {
        return State::Highlighted;
    }
    if (IsSelected()) {
        return State::Selected;
    }
    return State::Normal;
}

Color Selectable::CurrentTint() const {
    switch (GetState()) {
        case State::Normal:
            return colors.normalColor;
        case State::Highlighted:
            return colors.highlightedColor;
        case State::Pressed:
            return colors.pressedColor;
        case State::Selected:
            return colors.selectedColor;
        case State::Disabled:
            return colors.disabledColor;
    }
    return colors.normalColor;
}

bool Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractableInHierarchy()) {
        return false;
    }
    pressed_ = true;
    Engine::Current().GetPointerRouter().Select(this);
    return true;
}

bool Selectable::OnPointerUp(const PointerEvent&) {
    const bool wasPressed = pressed_;
    // Cleared without an interactable test, so a widget disabled in mid-press does not stay
    // pressed.
    pressed_ = false;
    return wasPressed;
}

}  // namespace engine
