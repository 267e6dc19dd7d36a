/*
 * Switches between the content panels so that one canvas is enabled at a time, and sizes the
 * scroll area and the market list. ShowPanel moves the scroll view and the header along with the
 * panel. The scroll area's height is measured once in OnStart, and both shrinking and restoring
 * start from it, so they depend on OnStart having run.
 */
#include "ui/panel_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/scene_object.h"
#include "engine/widgets/grid_layout.h"
#include "engine/widgets/rect_transform.h"
#include "market/market_item.h"
#include "ui/panels.h"

namespace game {

namespace {

// Disabling a canvas only stops its drawing, so the group is switched as well to keep a hidden
// panel from taking clicks. A panel without a group is left alone.
void SetGroup(engine::Canvas& panel, bool usable) {
    if (auto* group = panel.GetComponent<engine::CanvasGroup>()) {
        group->interactable = usable;
        group->blocksRaycasts = usable;
    }
}

void SetShown(engine::SceneObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void PanelManager::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(scrollRect);
    visitor(scrollArea);
    visitor(slider);
    visitor(areaHeader);
    visitor(marketPanel);
    visitor(contents);
}

void PanelManager::OnCreate() {
    ShowPanel(kOresPanel);
}

void PanelManager::OnStart() {
    // Shrinking and restoring both refer to this, so repeated shrinking does not compound.
    if (const engine::RectTransform* area =
            scrollArea != nullptr ? scrollArea->GetRectTransform() : nullptr) {
        scrollAreaHeight = area->GetSize().y;
    }
}

// An index that matches no panel hides them all and leaves the header text unchanged.
void PanelManager::ShowPanel(int panelIndex) {
    for (std::size_t i = 0; i < contents.size(); ++i) {
        engine::Canvas* panel = contents[i];
        if (panel == nullptr) {
            continue;
        }
        if (static_cast<int>(i) != panelIndex) {
            SetGroup(*panel, false);
            if (panel->IsEnabled()) {
                panel->SetEnabled(false);
            }
        } else if (!panel->IsEnabled()) {
            // Reached only when the panel was hidden: choosing the panel already on view changes
            // neither its scroll position nor its group.
            panel->SetEnabled(true);
            if (scrollRect != nullptr) {
                scrollRect->content = panel->GetSceneObject().GetRectTransform();
                // A list opens on its first rows, not where it was left scrolled, which hid them.
                scrollRect->StopMovement();
                // In normalized coordinates y = 1 is the top of the content. It is set after the
                // content is replaced, so that it applies to the new list.
                scrollRect->SetNormalizedPosition({0, 1});
            }
            SetGroup(*panel, true);
        }
    }
    ShowTextHeaderByPanelIndex(panelIndex);
}

void PanelManager::ShowTextHeaderByPanelIndex(int panelIndex) {
    if (areaHeader == nullptr || panelIndex < 0 || panelIndex >= kPanelCount) {
        return;
    }
    areaHeader->text = kPanels[static_cast<std::size_t>(panelIndex)].header;
}

void PanelManager::ShowMarketPanel() {
    SetShown(marketPanel, true);
}

void PanelManager::HideMarketPanel() {
    SetShown(marketPanel, false);
}

void PanelManager::ShowSlider() {
    SetShown(slider, true);
}

void PanelManager::HideSlider() {
    SetShown(slider, false);
}

void PanelManager::DecreaseScrollArea() {
    // Taken from the measured height and not the current one: two calls in a row give the same
    // size as one.
    SetScrollAreaHeight(scrollAreaHeight * kShrunkScrollArea);
    UpdateSize();
}

void PanelManager::SetOriginalSizeScrollArea() {
    SetScrollAreaHeight(scrollAreaHeight);
}

void PanelManager::SetScrollAreaHeight(float height) {
    if (engine::RectTransform* area = scrollArea != nullptr ? scrollArea->GetRectTransform() : nullptr) {
        area->SetSize({area->GetSize().x, height});
    }
}

// Fits the market panel's height to its number of items, since the scroll range follows from the
// size of the content.
void PanelManager::UpdateSize() {
    engine::Canvas* market = contents.empty() ? nullptr : contents[kMarketPanel];
    engine::RectTransform* rect = market != nullptr ? market->GetSceneObject().GetRectTransform() : nullptr;
    const engine::GridLayout* grid =
        market != nullptr ? market->GetSceneObject().GetComponentInChildren<engine::GridLayout>(true)
                          : nullptr;
    if (rect == nullptr || grid == nullptr) {
        engine::Log::Error("PanelManager: the market panel needs a rectangle and a grid of rows");
        return;
    }
    const int n = static_cast<int>(grid->GetSceneObject().GetComponentsInChildren<MarketItem>().size());
    // An empty market keeps its present height.
    if (n == 0) {
        return;
    }
    // The casts drop fractions, so a cell height of 99.5 counts as 99.
    const int cell = static_cast<int>(grid->cellSize.y);
    const int spacing = static_cast<int>(grid->spacing.y);
    const int insets = grid->paddingTop + grid->paddingBottom;
    // A count of 0 in the scene would divide by zero; one column or row is the least a grid has.
    const int count = std::max(1, grid->constraintCount);
    // With a fixed row count this stands, however many items there are.
    int rows = count;
    if (grid->constraint != engine::GridLayout::Constraint::FixedRowCount) {
        const int columns = grid->constraint == engine::GridLayout::Constraint::FixedColumnCount
                                ? count
                                : static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
        // Division rounded up, so a partly filled row counts whole: 7 items in 3 columns give (7 +
        // 2) / 3 = 3 rows. Without a fixed count the columns come from the square root: 10 items
        // give 4 columns and 3 rows.
        rows = (n + columns - 1) / columns;
    }
    // One row's pitch more than the rows need, which leaves room below the last row.
    const int pitch = cell + spacing;
    // With cell 100, spacing 10, insets 20 and 3 rows, the pitch is 110 and the height 110 + 330 +
    // 20 - 10 = 450. One spacing is subtracted because there is none after the last row.
    rect->sizeDelta.y = static_cast<float>(pitch + (pitch * rows + insets - spacing));
}

}  // namespace game
