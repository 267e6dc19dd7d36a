/*
 * Places the pinned rectangles, the monitor and the scroll area whenever the screen's size or its
 * safe insets change, and returns early while both stay the same. Pin turns a rectangle's current
 * position into an offset from its edge and Fit turns that offset back into a position, so pins
 * belong before the first fit, while positions are still the design's.
 */
#include "screens/screen_fit.h"

#include <algorithm>

#include "screens/theme.h"

namespace game {

float ScreenFit::MonitorHeight(float room) {
    // A room of 2400 gives 110 + 480 × 0.1 = 158; from 2520 up the height stays at 170, and below
    // 1920 it stays at 110.
    return theme::kMonitorHeight +
           std::clamp((room - theme::kScreenHeight) * theme::kMonitorShare, 0.0f, theme::kMonitorGrowth);
}

void ScreenFit::Pin(engine::RectTransform& rect, Edge edge) {
    float offset = rect.GetAnchoredPosition().y;
    if (edge == Edge::AboveMonitor) {
        // 190 + 110 is the monitor's top on the design screen, so an object built at 308 keeps an
        // offset of 8.
        offset -= theme::kTabsHeight + theme::kMonitorHeight;
    }
    pinned_.push_back({&rect, edge, offset});
}

void ScreenFit::Fit() {
    const engine::Engine& engine = GetEngine();
    const engine::Vec2 screen = engine.ScreenSize();
    const engine::SafeInsets insets = engine.GetSafeInsets();
    if (screen == fittedScreen_ && insets == fittedInsets_) {
        return;
    }
    fittedScreen_ = screen;
    fittedInsets_ = insets;
    const float room = screen.y - insets.top - insets.bottom;
    const float monitorHeight = MonitorHeight(room);
    const float monitorTop = insets.bottom + theme::kTabsHeight + monitorHeight;
    GetEngine().SetLayoutEdge("monitor", monitorTop);
    for (const Pinned& pin : pinned_) {
        const float y = pin.edge == Edge::Top      ? pin.offset - insets.top
                        : pin.edge == Edge::Bottom ? pin.offset + insets.bottom
                                                   : monitorTop + pin.offset;
        pin.rect->SetAnchoredPosition({pin.rect->GetAnchoredPosition().x, y});
    }
    if (monitor != nullptr) {
        monitor->SetAnchoredPosition({monitor->GetAnchoredPosition().x, insets.bottom + theme::kTabsHeight});
        monitor->SetSize({monitor->GetSize().x, monitorHeight});
    }
    if (scrollArea == nullptr) {
        return;
    }
    scrollArea->SetAnchoredPosition({scrollArea->GetAnchoredPosition().x, -(insets.top + theme::kScrollTop)});
    const float height = room - theme::kScrollTop - theme::kTabsHeight - monitorHeight;
    // Once the panel switcher has taken the area's height, a shrunk area (the market's) stays shrunk.
    float share = 1;
    if (panels != nullptr && panels->scrollAreaHeight > 0) {
        // Read before the stored height is replaced: an area of 1156 out of 1360 has a share of
        // 0.85 and takes that share of the new height.
        share = scrollArea->GetSize().y / panels->scrollAreaHeight;
        panels->scrollAreaHeight = height;
    }
    scrollArea->SetSize({scrollArea->GetSize().x, height * share});
}

void ScreenFit::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(scrollArea);
    visitor(monitor);
    visitor(panels);
    for (Pinned& pin : pinned_) {
        visitor(pin.rect);
    }
}

}  // namespace game
