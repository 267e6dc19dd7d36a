#include "screens/scroll_area.h"

#include <string>

#include "engine/widgets/graphic.h"
#include "screens/node_kit.h"
#include "screens/theme.h"

namespace game {

ScrollArea BuildScrollArea(engine::Scene& scene, engine::SceneObject& canvas) {
    using node_kit::Place;
    ScrollArea area;
    // Pinned at its top, so that shrinking it frees room at its bottom for the sell slider.
    const Place place{{0, 1}, {1, 1}, {0.5f, 1}, {0, theme::kScrollHeight}, {0, -theme::kScrollTop}};
    area.area = &node_kit::Node(scene, &canvas, "ScrollArea", place);
    // Invisible, but it catches drags that start between rows.
    node_kit::Picture(*area.area, nullptr, engine::Color::Clear());
    area.area->AddComponent<engine::RectMask>();
    area.view = &area.area->AddComponent<engine::ScrollView>();

    for (const Panel& entry : kPanels) {
        // The map fills the area and is centred on it; the lists hang from its top and grow down.
        const Place panelPlace = entry.index == kMapPanel
                                     ? Place::Fill()
                                     : Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, theme::kScrollHeight}, {0, 0}};
        engine::SceneObject& panel = node_kit::Node(scene, area.area, entry.name, panelPlace);
        auto& surface = panel.AddComponent<engine::Canvas>();
        surface.SetEnabled(false);
        panel.AddComponent<engine::CanvasGroup>();
        area.panels[entry.index] = &panel;
        area.canvases.push_back(&surface);
    }
    return area;
}

}  // namespace game
