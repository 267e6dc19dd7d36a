/*
 * Compares the money with the previous frame's amount, shows an increase in the label, and then
 * lifts and fades it by its age until the lifetime is over.
 */
#include "ui/money_gain_popup.h"

#include "core/storage.h"
#include "engine/scene_object.h"
#include "engine/widgets/rect_transform.h"
#include "format/digit_utils.h"

namespace game {

void MoneyGainPopup::OnUpdate() {
    if (label == nullptr) {
        return;
    }
    const double money = Storage::Instance().GetMoney();
    if (!lastMoney_) {
        // The money the game starts with is no gain.
        restingPosition_ = label->GetSceneObject().GetRectTransform()->GetAnchoredPosition();
        label->SetEnabled(false);
    } else if (money > *lastMoney_) {
        // A gain during an earlier fade restarts it with the new amount alone, not the sum.
        label->text = "+" + DigitUtils::Convert2Currency(money - *lastMoney_, false) + "$";
        label->SetEnabled(true);
        age_ = 0;
    } else if (label->IsEnabled()) {
        age_ += DeltaTime();
        if (age_ >= lifetime) {
            label->SetEnabled(false);
        }
    }
    // Stored after a fall too: spending 30 and later earning 10 shows +10.
    lastMoney_ = money;
    if (label->IsEnabled()) {
        Place(age_);
    }
}

void MoneyGainPopup::Place(float age) {
    // At age 0.6 of 1.2, t is 0.5: with a rise of 50, 25 units up at half alpha.
    const float t = lifetime > 0 ? age / lifetime : 1;
    label->GetSceneObject().GetRectTransform()->SetAnchoredPosition(restingPosition_ +
                                                                    engine::Vec2{0, rise * t});
    label->color.a = 1 - t;
}

}  // namespace game
