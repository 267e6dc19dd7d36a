#pragma once

#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "market/slider_controller.h"

namespace game {

// The sell slider under the market listing: a strip shown with the market, holding the slider group
// (the slider, its count and value, and the Sell button), which stays hidden until a row is chosen.
struct SellStrip {
    engine::SceneObject* strip = nullptr;
    engine::Button* group = nullptr;  // the whole group, so that the tutorial can lift it at once
    SliderController* slider = nullptr;
    engine::Button* sell = nullptr;
};

SellStrip BuildSellStrip(engine::Scene& scene, engine::SceneObject& canvas);

}  // namespace game
