#pragma once

#include <optional>

#include "engine/behaviour.h"
#include "engine/widgets/graphic.h"

namespace game {

// A short "+1.2k$" that rises from the money label and fades whenever the money grows (a sale, a money
// reward), so that the player sees what the sale brought, not only a changed number.
class MoneyGainPopup : public engine::Behaviour {
  public:
    engine::TextLabel* label = nullptr;  // hidden between gains
    float rise = 50;                     // design units it climbs while it fades
    float lifetime = 1.2f;               // seconds

    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(label); }

  private:
    void Place(float age);

    std::optional<double> lastMoney_;
    float age_ = 0;
    engine::Vec2 restingPosition_;
};

}  // namespace game
