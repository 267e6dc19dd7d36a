#pragma once

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/pointer_event.h"

namespace engine {

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
};

// A widget the player can press. Its tint follows its state and multiplies its target graphic's colour.
class Selectable : public Behaviour, public PointerHandler {
  public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    ColorBlock colors;
    Graphic* targetGraphic = nullptr;

    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Interactable itself and not inside a canvas group that refuses input.
    bool IsInteractableInHierarchy() const;

    // Selected: the last widget pressed, until another one (or nothing) is pressed.
    bool IsSelected() const;
    State GetState() const;
    Color CurrentTint() const;
    void SetHighlighted(bool highlighted) { highlighted_ = highlighted; }

    bool OnPointerDown(const PointerEvent& event) override;
    bool OnPointerUp(const PointerEvent& event) override;

    void VisitReferences(ReferenceVisitor& visitor) override { visitor(targetGraphic); }

  protected:
    bool pressed_ = false;

  private:
    bool interactable_ = true;
    bool highlighted_ = false;
};

}  // namespace engine
