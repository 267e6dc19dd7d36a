#pragma once

#include <cstdint>

#include "engine/behaviour.h"
#include "engine/cached_component.h"
#include "engine/math.h"
#include "engine/widgets/graphic.h"

namespace game {

// One factory slot: bought open for money, after which the next slot shows. The open slots therefore
// always lead the line's slot list, which the save relies on.
class FactoryItem : public engine::Behaviour {
  public:
    static constexpr engine::Color AFFORDABLE_COLOR = engine::Color::Green();

    engine::SceneObject* openBtn = nullptr;  // a slot without one cannot be opened
    engine::SceneObject* openPriceTxt = nullptr;
    engine::SceneObject* nextFactory = nullptr;
    std::int32_t openPrice = 0;
    bool isOpen = false;
    // Channels above 1 draw at full intensity.
    engine::Color redColor{243, 238, 0, 1};

    // The open button's action: pays and opens the slot, or plays the blocked sound.
    void OpenItem();
    void OpenItemWithoutMoney();
    bool IsOpenFactory() const { return isOpen; }

    void OnStart() override;
    void OnUpdate() override { IndicateOpenBtnClrs(); }
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(openBtn);
        visitor(openPriceTxt);
        visitor(nextFactory);
        priceLabel_.VisitReferences(visitor);
    }

  protected:
    void IndicateOpenBtnClrs();

  private:
    engine::TextLabel* PriceLabel() { return priceLabel_.On(openPriceTxt); }

    engine::CachedComponent<engine::TextLabel> priceLabel_;
};

}  // namespace game
