#pragma once

#include <memory>

#include "boosters/ad_service.h"
#include "boosters/booster_ui.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "services/local_ad_service.h"

namespace game {

// The booster overlay: the offer panel, with its time and money contents and their video buttons, the
// information panel shown after a technology is bought, and the screen a video plays on.
struct BoosterPanels {
    BoosterUI* ui = nullptr;
    engine::Button* watchTime = nullptr;
    engine::Button* watchMoney = nullptr;
    engine::Button* close = nullptr;
    engine::Button* infoOk = nullptr;
    engine::Button* closeVideo = nullptr;
};

// The stand-in video service plays its videos on a screen of the overlay, with their countdown.
BoosterPanels BuildBoosterPanels(engine::Scene& scene, AdService& ads,
                                 std::shared_ptr<engine::LocalAdService> videos);

}  // namespace game
