#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/engine.h"
#include "engine/widgets/rect_transform.h"
#include "ui/panel_manager.h"

namespace game {

// Lays the interface out on the screen it has: the design width stays and the height is the screen's
// (a tall phone's or a tablet's). The bars keep their sizes and their edges, out of the safe area's
// bands; the monitor strip gets a share of a tall screen's extra room and the scroll area, with the
// lists and the map it shows, all the rest. Built for the 1080 × 1920 screen; fitted again whenever the
// screen's shape or its safe area changes. The monitor's top, which the sell slider and the market's
// kinds stand on, is the layout edge "monitor" that input scripts may count from.
class ScreenFit : public engine::Behaviour {
  public:
    enum class Edge { Top, Bottom, AboveMonitor };

    engine::RectTransform* scrollArea = nullptr;  // pinned at its top, between the header and the monitor
    engine::RectTransform* monitor = nullptr;     // on the tabs, growing upwards
    PanelManager* panels = nullptr;               // keeps the scroll area's height it shrinks from

    // Keeps the rectangle as far from its edge as it was built; an object above the monitor keeps its
    // distance from the monitor's top.
    void Pin(engine::RectTransform& rect, Edge edge);
    void Fit();

    void OnUpdate() override { Fit(); }
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    // The monitor strip's height on a screen with this much room between its safe bands.
    static float MonitorHeight(float room);

  private:
    struct Pinned {
        engine::RectTransform* rect = nullptr;
        Edge edge = Edge::Top;
        float offset = 0;  // the anchored height as built, from the edge
    };

    std::vector<Pinned> pinned_;
    engine::Vec2 fittedScreen_;
    engine::SafeInsets fittedInsets_;
};

}  // namespace game
