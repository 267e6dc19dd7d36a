#pragma once

#include "boosters/ad_service.h"
#include "core/base_entity.h"
#include "engine/behaviour.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"

namespace game {

// The top bar: the countdowns of the time booster and of the money booster's cooldown, and their two
// buttons, offered only while the booster is idle and a video can be shown. The money booster is
// offered once the paddle wheel is open.
class UITopPanelManager : public engine::Behaviour {
  public:
    static constexpr EntityType kMoneyBoosterEntity = EntityType::PaddleWheel;  // offers the money booster

    engine::TextLabel* monitorBoosterLabel = nullptr;
    engine::TextLabel* timer = nullptr;
    engine::Button* timerButton = nullptr;  // found on the parent of timer at start
    AdService* adService = nullptr;
    engine::TextLabel* timerMoneyBooster = nullptr;
    engine::Button* timerMoneyBoosterBtn = nullptr;  // found on the parent of timerMoneyBooster at start
    BaseEntity* startPointMoney = nullptr;           // the live paddle wheel, found at start

    void OnStart() override;
    void OnUpdate() override;

    // An unavailable button ignores presses and shows half transparent.
    static void SetTransparent(bool transparent, engine::Button* button);

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(monitorBoosterLabel);
        visitor(timer);
        visitor(timerButton);
        visitor(adService);
        visitor(timerMoneyBooster);
        visitor(timerMoneyBoosterBtn);
        visitor(startPointMoney);
    }

  private:
    bool IsVideoReady() const;
};

}  // namespace game
