#pragma once

#include <array>
#include <vector>

#include "engine/scene.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/scroll_view.h"
#include "ui/panels.h"

namespace game {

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
