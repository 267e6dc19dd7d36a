/*
 * Sets a group's alpha to its image's share of the starting alpha, or to 0 while the image is
 * disabled.
 */
#include "screens/group_alpha_follower.h"

namespace game {

void GroupAlphaFollower::OnStart() {
    if (image != nullptr) {
        startAlpha_ = image->color.a;
    }
}

void GroupAlphaFollower::OnUpdate() {
    if (image != nullptr && group != nullptr && startAlpha_ > 0) {
        group->alpha = image->IsEnabled() ? image->color.a / startAlpha_ : 0.0f;
    }
}

}  // namespace game
