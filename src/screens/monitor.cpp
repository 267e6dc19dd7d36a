#include "screens/monitor.h"

#include "engine/widgets/canvas.h"
#include "screens/node_kit.h"
#include "screens/theme.h"

namespace game {

MonitorController& BuildMonitor(engine::Scene& scene, engine::SceneObject& canvas) {
    using node_kit::Place;
    engine::SceneObject& strip = node_kit::ImageNode(
        scene, canvas, "Monitor", Place::BottomBand(theme::kTabsHeight, theme::kMonitorHeight), nullptr,
        theme::kRowDark.WithAlpha(0.92f));
    // A thin warm edge: the strip is where the factory speaks to the player.
    node_kit::ImageNode(scene, strip, "Edge", Place::TopBand(0, 4), nullptr, theme::kAccentDark);
    // Nothing drawn on the strip spills over the tabs.
    strip.AddComponent<engine::RectMask>();
    auto& monitor = strip.AddComponent<MonitorController>();
    monitor.text = &node_kit::Label(scene, strip, "Lines", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-64, -16}, {0, 0}},
                                    "", {theme::kTinySize, theme::kAccent, engine::TextLabel::Align::Left});
    // More messages than the strip holds: the newest are read, the oldest wait out their time unseen.
    monitor.text->overflow = engine::TextLabel::Overflow::DropOldestLines;
    return monitor;
}

}  // namespace game
