#pragma once

#include "boosters/ad_service.h"
#include "boosters/booster_ui.h"
#include "platform/scene.h"
#include "platform/ui/button.h"

namespace game {

// The booster overlay: the offer panel, with its time and money contents and their video buttons, and
// the information panel shown after a technology is bought.
struct BoosterPanels {
    BoosterUI* ui = nullptr;
    engine::Button* watchTime = nullptr;
    engine::Button* watchMoney = nullptr;
    engine::Button* close = nullptr;
    engine::Button* infoOk = nullptr;
};

BoosterPanels BuildBoosterPanels(engine::Scene& scene, AdService& ads);

}  // namespace game
