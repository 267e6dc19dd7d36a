#pragma once

#include <array>
#include <vector>

#include "engine/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"

namespace game {

// The nine content panels of the shared scroll area, by the index the panel switcher knows them by.
enum PanelIndex {
    kMarketPanel = 0,
    kOresPanel = 1,
    kAlloysPanel = 2,
    kAlloyListPanel = 3,
    kPartsPanel = 4,
    kProductsPanel = 5,
    kPartListPanel = 6,
    kProductListPanel = 7,
    kMapPanel = 8,
    kPanelCount = 9,
};

struct ScrollArea {
    engine::SceneObject* area = nullptr;  // the visible area, whose height the market shrinks
    engine::ScrollView* view = nullptr;
    std::array<engine::SceneObject*, kPanelCount> panels{};
    std::vector<engine::Canvas*> canvases;  // by panel index
};

// The scroll area between the header and the monitor, with an empty panel for each index. Every
// panel is a surface of its own that starts switched off: the panel switcher turns one on.
ScrollArea BuildScrollArea(engine::Scene& scene, engine::SceneObject& canvas);

}  // namespace game
