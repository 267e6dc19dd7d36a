#pragma once

#include "core/singleton.h"
#include "engine/widgets/graphic.h"

namespace game {

// The booster offer panel, with its time and money contents, and the information panel shown after a
// technology is bought.
class BoosterUI : public Singleton<BoosterUI> {
  public:
    static constexpr const char* kTypeName = "BoosterUI";

    engine::SceneObject* boosterPanel = nullptr;
    engine::SceneObject* infoPanel = nullptr;
    engine::SceneObject* speedParent = nullptr;
    engine::SceneObject* moneyParent = nullptr;
    engine::TextLabel* moneyCaption = nullptr;
    engine::TextLabel* speedCaption = nullptr;  // the time offer's duration
    engine::TextLabel* infoCaption = nullptr;   // the information panel's duration

    void ShowSpeedPanel();
    void ShowMoneyPanel();
    void HideBosterPanel();
    void ShowInfoPanel();
    void HideInfoPanel();
    // The reward of the current game level: "to earn 66m $".
    void SetMoneyCaptionText();
    // How long the time booster of the current game level runs as the player sees it: "for 10m".
    void SetSpeedCaptionText();

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(boosterPanel);
        visitor(infoPanel);
        visitor(speedParent);
        visitor(moneyParent);
        visitor(moneyCaption);
        visitor(speedCaption);
        visitor(infoCaption);
    }
};

}  // namespace game
