/*
 * Picks the text that explains an unavailable booster button, testing the booster's own state
 * first and falling back to the lack of a video.
 */
#include "boosters/booster_refusal.h"

#include "boosters/global_timer.h"

namespace game {

namespace {

constexpr const char* kNoVideo = "no video to watch yet, try again soon";

}  // namespace

std::string TimeBoosterRefusal() {
    // Video readiness is not checked here: kNoVideo is what remains by elimination, so ask only
    // while the button is unavailable.
    return GlobalTimer::ostalosVremeni > 0 ? "the speed booster is on already" : kNoVideo;
}

std::string MoneyBoosterRefusal(const BaseEntity* paddleWheel) {
    if (paddleWheel == nullptr) {
        return "the money bonus is not offered yet";
    }
    if (!paddleWheel->IsOpen()) {
        return "the money bonus comes with the " + paddleWheel->GetLabelName();
    }
    return GlobalTimer::ostalosVremeniMoneyBoost > 0 ? "the next money bonus comes when its timer runs out"
                                                     : kNoVideo;
}

}  // namespace game
