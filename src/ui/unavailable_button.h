#pragma once

#include <functional>
#include <string>

#include "engine/behaviour.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/pointer_event.h"

namespace game {

// Makes a button that cannot be pressed now look it and say why: its face fades while it is switched
// off or not interactable, and a tap on it then plays the blocked sound and puts the reason, if any,
// on the message monitor. Sits on the button's own object, after the button, which takes the taps it
// can answer itself.
class UnavailableButton : public engine::Behaviour, public engine::PointerHandler {
  public:
    static constexpr float kFadedAlpha = 0.45f;

    engine::Button* button = nullptr;
    engine::CanvasGroup* face = nullptr;  // none: the button's look is left alone
    std::function<std::string()> reason;  // none, or an empty text: the sound alone

    bool IsAvailable() const;
    void OnUpdate() override;
    bool OnPointerClick(const engine::PointerEvent& eventData) override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(button);
        visitor(face);
    }
};

}  // namespace game
