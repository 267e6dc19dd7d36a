/*
 * Opens and closes the booster offer and the information panel and fills in their texts. The time
 * and money offers share boosterPanel, so each hides the other's content before showing its own.
 * Captions are worked out from the game level at the moment of the call.
 */
#include "boosters/booster_ui.h"

#include "audio/sound_manager.h"
#include "boosters/booster_controller.h"
#include "boosters/global_timer.h"
#include "core/storage.h"
#include "format/digit_utils.h"

namespace game {

namespace {

void Show(engine::SceneObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

void BoosterUI::ShowSpeedPanel() {
    SoundManager::Instance().PlayClickBtnSound();
    Show(boosterPanel, true);
    Show(moneyParent, false);
    Show(speedParent, true);
    SetSpeedCaptionText();
}

void BoosterUI::ShowMoneyPanel() {
    SoundManager::Instance().PlayClickBtnSound();
    Show(boosterPanel, true);
    Show(speedParent, false);
    Show(moneyParent, true);
    SetMoneyCaptionText();
}

void BoosterUI::HideBosterPanel() {
    SoundManager::Instance().PlayCloseClickSound();
    Show(boosterPanel, false);
}

void BoosterUI::ShowInfoPanel() {
    SoundManager::Instance().PlayClickBtnSound();
    Show(infoPanel, true);
    // This call fills infoCaption as well as speedCaption, so the panel opens with the current
    // duration.
    SetSpeedCaptionText();
}

void BoosterUI::HideInfoPanel() {
    SoundManager::Instance().PlayCloseClickSound();
    Show(infoPanel, false);
}

void BoosterUI::SetMoneyCaptionText() {
    if (moneyCaption == nullptr) {
        return;
    }
    // A level outside 1 to 5 gives 0, and the caption is still written with it.
    const std::uint64_t reward = BoosterController::CalcMoneyByLevel(Storage::Instance().GetGameLevel());
    moneyCaption->text = "to earn " + DigitUtils::Convert2Currency(static_cast<double>(reward), false) + " $";
}

void BoosterUI::SetSpeedCaptionText() {
    // This is the stretched time, not the raw countdown: level 1 grants 300, which the player sees
    // run for 600 seconds.
    const float lasts = GlobalTimer::TimeBoostLasts(Storage::Instance().GetGameLevel());
    const std::string duration = DigitUtils::ConvertSeconds(lasts).value_or("a while");
    if (speedCaption != nullptr) {
        speedCaption->text = "50% faster for " + duration;
    }
    if (infoCaption != nullptr) {
        infoCaption->text = "Production runs 50% faster for " + duration;
    }
}

}  // namespace game
