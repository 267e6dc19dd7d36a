#pragma once

#include "engine/behaviour.h"
#include "engine/widgets/rect_transform.h"

namespace game {

// Keeps the tutorial's tip card off the button it points at and off what that button brings: near the
// bottom of the screen, or near its top while the lifted button is in the lower part of the screen (the
// tabs, a map node in the middle of the map, whose newly shown neighbours come below it). Sits on the
// fader, which runs it only while a tip shows.
class TipCardPlace : public engine::Behaviour {
  public:
    // The card's centre from the screen's bottom edge, or from its top edge, anchored there so that
    // any screen height keeps it clear of the bars.
    static constexpr float kFromBottom = 660;
    static constexpr float kFromTop = 420;
    static constexpr float kLowerPart = 0.6f;  // of the screen's height, from its bottom

    engine::RectTransform* card = nullptr;

    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(card); }
};

}  // namespace game
