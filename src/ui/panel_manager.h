#pragma once

#include <vector>

#include "engine/behaviour.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/scroll_view.h"

namespace game {

// Switches the one visible content panel inside the shared scroll view and writes its header; shows
// and hides the market panel and the sell slider; shrinks the scroll area for the slider and back.
// The scene's buttons call these, each with its fixed panel index (ui/panels.h).
class PanelManager : public engine::Behaviour {
  public:
    static constexpr float kShrunkScrollArea = 0.85f;

    engine::ScrollView* scrollRect = nullptr;
    engine::SceneObject* scrollArea = nullptr;
    engine::SceneObject* slider = nullptr;
    engine::TextLabel* areaHeader = nullptr;
    engine::SceneObject* marketPanel = nullptr;
    float scrollAreaHeight = 0;
    std::vector<engine::Canvas*> contents;  // the position is the panel index

    void OnCreate() override;
    void OnStart() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    void ShowPanel(int panelIndex);
    void ShowTextHeaderByPanelIndex(int panelIndex);
    void ShowMarketPanel();
    void HideMarketPanel();
    void ShowSlider();
    void HideSlider();
    void DecreaseScrollArea();
    void SetOriginalSizeScrollArea();

  private:
    void SetScrollAreaHeight(float height);
    void UpdateSize();
};

}  // namespace game
