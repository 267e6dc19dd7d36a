#pragma once

#include "boosters/ui_top_panel_manager.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "ui/money_gain_popup.h"

namespace game {

// The bar at the top of the screen: the money, the two booster buttons with their countdowns and the
// settings button; below it the header band with the shown panel's title and the booster's state.
struct TopBar {
    engine::TextLabel* money = nullptr;
    MoneyGainPopup* moneyGain = nullptr;  // what each sale or reward brought, rising from the money
    engine::Button* timeBooster = nullptr;
    engine::Button* moneyBooster = nullptr;
    engine::Button* settings = nullptr;
    engine::TextLabel* header = nullptr;
    UITopPanelManager* boosters = nullptr;  // its video service is set once the services are built
};

TopBar BuildTopBar(engine::Scene& scene, engine::SceneObject& canvas);

}  // namespace game
