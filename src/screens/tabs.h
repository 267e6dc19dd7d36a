#pragma once

#include <array>

#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "ui/triange_btn_manager.h"

namespace game {

enum TabIndex { kOresTab = 0, kMarketTab, kAlloysTab, kPartsTab, kProductsTab, kMapTab, kTabCount };

// The tabs along the bottom of the screen. The selected tab is marked with a triangle in place of its
// caption; while one of its section's item lists is open it glows instead.
struct Tabs {
    std::array<engine::Button*, kTabCount> buttons{};
    TriangeBtnManager* markers = nullptr;
};

Tabs BuildTabs(engine::Scene& scene, engine::SceneObject& canvas);

}  // namespace game
