#pragma once

#include <string>

#include "core/singleton.h"
#include "engine/widgets/graphic.h"

namespace game {

class ItemManager;

// The money label and the section and market buttons, which become usable as soon as their lists
// have something to show and then stay usable for the rest of the run. Ore buttons are not ours.
class MainUIManager : public Singleton<MainUIManager> {
  public:
    static constexpr const char* kTypeName = "MainUIManager";

    engine::SceneObject* alloyMarketBtn = nullptr;
    engine::SceneObject* simplePrMarketBtn = nullptr;
    engine::SceneObject* smartPrMarketBtn = nullptr;
    engine::SceneObject* alloyBtn = nullptr;
    engine::SceneObject* alloyCustomContainer = nullptr;
    engine::SceneObject* simplePrBtn = nullptr;
    engine::SceneObject* simpleCustomContainer = nullptr;
    engine::SceneObject* smartPrBtn = nullptr;
    engine::SceneObject* smartCustomContainer = nullptr;
    engine::SceneObject* inventionBtn = nullptr;
    engine::SceneObject* inventionContainer = nullptr;
    engine::TextLabel* money = nullptr;

    void OnStart() override;
    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    // After an unlock: the shown item lists under `lists`, the invention map, and the section and market
    // buttons show what it opened.
    void ShowUnlock(const engine::SceneObject& lists);
    void ShowMainBtns();
    void ShowMarketBtns();
    void DisableMainBtns();
    void DisableMrketBtns();
    void UpdateMoneyUI(const std::string& moneyText);

  private:
    void ShowMoney();
    // The section's list has something to show: its button becomes usable with an opaque caption.
    void ShowMainBtn(engine::SceneObject* button, engine::SceneObject* container);
    void updateTransparent(engine::SceneObject* button);
    engine::Routine RecheckAfterFirstFrame();
};

}  // namespace game
