/*
 * Keeps the two booster buttons of the top panel in step with the countdowns in GlobalTimer.
 * OnStart finds each button through the parent of its label and disables both; OnUpdate then polls
 * the countdowns each frame. A running countdown shows its time and locks its button, while an
 * idle one leaves the button to whether a rewarded video is ready. The money half also waits for
 * its entity to be open.
 */
#include "boosters/ui_top_panel_manager.h"

#include "boosters/global_timer.h"
#include "core/storage.h"
#include "engine/log.h"
#include "format/digit_utils.h"
#include "format/rounding.h"

namespace game {

namespace {

engine::Button* ButtonAbove(const engine::TextLabel* label) {
    // Both label and parent are tested, so a panel wired incompletely yields null, which
    // SetAvailable accepts.
    if (label == nullptr || label->GetSceneObject().GetParent() == nullptr) {
        return nullptr;
    }
    return label->GetSceneObject().GetParent()->GetComponent<engine::Button>();
}

void SetAvailable(engine::Button* button, bool available) {
    if (button == nullptr) {
        return;
    }
    button->SetEnabled(available);
    UITopPanelManager::SetTransparent(!available, button);
}

// The time left as the player's clock counts it, as the offer told its length.
std::string CountdownText(float countdown) {
    // A countdown of 300 lasts 600 s in frame time, so 600 is what gets formatted. A value that
    // cannot be converted shows as empty text.
    return DigitUtils::ConvertSeconds(RoundHalfToEven(GlobalTimer::LastsOnTheClock(countdown))).value_or("");
}

void SetText(engine::TextLabel* label, std::string text) {
    if (label != nullptr) {
        label->text = std::move(text);
    }
}

}  // namespace

void UITopPanelManager::SetTransparent(bool transparent, engine::Button* button) {
    engine::Image* image = button != nullptr ? button->GetComponent<engine::Image>() : nullptr;
    if (image != nullptr) {
        // Changes alpha alone, so the image keeps its tint: half transparent when unavailable,
        // opaque otherwise.
        image->color.a = transparent ? 0.5f : 1.0f;
    }
}

void UITopPanelManager::OnStart() {
    timerButton = ButtonAbove(timer);
    SetAvailable(timerButton, false);
    timerMoneyBoosterBtn = ButtonAbove(timerMoneyBooster);
    SetAvailable(timerMoneyBoosterBtn, false);
    // Looked up once; if the store has no such entity at this point, the money button stays
    // disabled.
    startPointMoney = Storage::Instance().GetEntity(kMoneyBoosterEntity);
    if (timerButton == nullptr || timerMoneyBoosterBtn == nullptr) {
        engine::Log::Error("UITopPanelManager: a booster label has no button on its parent");
    }
}

bool UITopPanelManager::IsVideoReady() const {
    return adService != nullptr && adService->IsReadyToShowAds();
}

void UITopPanelManager::OnUpdate() {
    if (GlobalTimer::ostalosVremeni > 0) {
        SetText(timer, CountdownText(GlobalTimer::ostalosVremeni));
        SetText(monitorBoosterLabel, "speed increased by 50%");
        // Acts just on the change from enabled to disabled, sparing the repeated component lookup
        // during the countdown.
        if (timerButton != nullptr && timerButton->IsEnabled()) {
            SetAvailable(timerButton, false);
        }
    } else {
        // Set again each idle frame, because a video can become ready or stop being ready at any
        // time.
        SetAvailable(timerButton, IsVideoReady());
        SetText(monitorBoosterLabel, "");
        SetText(timer, "");
    }

    // Until the paddle wheel is open the money button keeps the unavailable state of the start.
    if (startPointMoney == nullptr || !startPointMoney->IsOpen()) {
        return;
    }
    if (GlobalTimer::ostalosVremeniMoneyBoost > 0) {
        SetText(timerMoneyBooster, CountdownText(GlobalTimer::ostalosVremeniMoneyBoost));
        if (timerMoneyBoosterBtn != nullptr && timerMoneyBoosterBtn->IsEnabled()) {
            SetAvailable(timerMoneyBoosterBtn, false);
        }
    } else {
        SetAvailable(timerMoneyBoosterBtn, IsVideoReady());
        SetText(timerMoneyBooster, "");
    }
}

}  // namespace game
