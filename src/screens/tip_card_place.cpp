/*
 * Looks on each update for an active button among the fader's children and moves the card to the
 * opposite end of the screen.
 */
#include "screens/tip_card_place.h"

#include "engine/engine.h"
#include "engine/scene_object.h"
#include "engine/widgets/button.h"

namespace game {

void TipCardPlace::OnUpdate() {
    if (card == nullptr) {
        return;
    }
    // With no lifted button the card stays near the bottom.
    bool high = false;
    const engine::SceneObject& fader = GetSceneObject();
    for (std::size_t k = 0; k < fader.GetChildCount(); ++k) {
        const engine::SceneObject* child = &fader.GetChild(k);
        const engine::RectTransform* rect = child->GetRectTransform();
        if (child->IsActiveSelf() && child->GetComponent<engine::Button>() != nullptr && rect != nullptr) {
            const auto corners = rect->GetWorldCorners();
            // Opposite corners average to the button's centre; on a 1920 screen the limit is 1152.
            high = (corners[0].y + corners[2].y) / 2 < GetEngine().ScreenSize().y * kLowerPart;
        }
    }
    const float anchor = high ? 1.0f : 0.0f;
    card->anchorMin = card->anchorMax = {0.5f, anchor};
    card->SetAnchoredPosition({0, high ? -kFromTop : kFromBottom});
}

}  // namespace game
