#include "ui/panel_manager.h"

#include <array>
#include <cmath>

#include "platform/scene_object.h"
#include "platform/ui/rect_transform.h"

namespace game {

namespace {

constexpr std::array<const char*, 9> kHeaders = {
    "Resources", "Ores", "Alloys", "Select Item", "Parts", "Products", "Select Item", "Select Item", "Map"};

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
            panel->SetEnabled(true);
            if (scrollRect != nullptr) {
                scrollRect->content = panel->GetSceneObject().GetRectTransform();
            }
            SetGroup(*panel, true);
        }
    }
    ShowTextHeaderByPanelIndex(panelIndex);
}

void PanelManager::ShowTextHeaderByPanelIndex(int panelIndex) {
    if (areaHeader == nullptr || panelIndex < 0 || panelIndex >= static_cast<int>(kHeaders.size())) {
        return;
    }
    areaHeader->text = kHeaders[static_cast<std::size_t>(panelIndex)];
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

void PanelManager::UpdateSize() {}

}  // namespace game
