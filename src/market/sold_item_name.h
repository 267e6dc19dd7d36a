#pragma once

#include "engine/behaviour.h"
#include "engine/widgets/graphic.h"
#include "market/slider_controller.h"

namespace game {

// Names the item the sell slider sells, as its market row does. Each kind keeps its own chosen row, so
// the slider may still sell an item of another kind than the rows on display; this says which.
class SoldItemName : public engine::Behaviour {
  public:
    SliderController* slider = nullptr;
    engine::TextLabel* label = nullptr;

    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(slider);
        visitor(label);
    }

  private:
    const BaseEntity* named_ = nullptr;
};

}  // namespace game
