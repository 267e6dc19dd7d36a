#pragma once

#include "engine/behaviour.h"
#include "engine/widgets/graphic.h"

namespace game {

// Writes an item row's fixed labels, its unit price and its time per cycle, once when the row starts.
class ItemElementsLoader : public engine::Behaviour {
  public:
    engine::SceneObject* priceSource = nullptr;  // carries the entity tag naming the item
    engine::TextLabel* price = nullptr;
    engine::TextLabel* hoursTxt = nullptr;
    engine::TextLabel* minutesTxt = nullptr;
    engine::TextLabel* secondsTxt = nullptr;

    void OnStart() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(priceSource);
        visitor(price);
        visitor(hoursTxt);
        visitor(minutesTxt);
        visitor(secondsTxt);
    }
};

}  // namespace game
