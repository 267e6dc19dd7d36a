#pragma once

#include "engine/widgets/selectable.h"
#include "engine/widgets/ui_event.h"

namespace engine {

class Button : public Selectable {
  public:
    UiEvent<> onClick;

    // What a completed tap does: runs onClick when the button is usable.
    void Press();

    bool OnPointerClick(const PointerEvent& event) override;
    void VisitReferences(ReferenceVisitor& visitor) override {
        Selectable::VisitReferences(visitor);
        onClick.VisitReferences(visitor);
    }
};

}  // namespace engine
