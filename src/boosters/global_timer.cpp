/*
 * Sets the two shared countdowns from the game level and lowers them each frame until they rest at
 * 0.
 */
#include "boosters/global_timer.h"

#include "core/storage.h"

namespace game {

namespace {

// The last step may overshoot, as in 0.01 - 0.02 = -0.01; the next call then sets exactly 0, which
// StartMoneyBoost waits for.
void CountDown(float& countdown, float step) {
    if (countdown > 0) {
        countdown -= step;
    } else {
        countdown = 0;
    }
}

}  // namespace

float GlobalTimer::TimeBoostSeconds(int level) {
    if (level == 1 || level == 2) {
        return MIN_5;
    }
    return level >= 3 && level <= 5 ? MIN_10 : 0.0f;
}

void GlobalTimer::StartTimeBoost() {
    if (const float seconds = TimeBoostSeconds(Storage::Instance().GetGameLevel()); seconds > 0) {
        ostalosVremeni = seconds;
    }
}

void GlobalTimer::StartBoostMoneyTimer() {
    const int level = Storage::Instance().GetGameLevel();
    if (level >= 1 && level <= 3) {
        ostalosVremeniMoneyBoost = MIN_3;
    } else if (level == 4 || level == 5) {
        ostalosVremeniMoneyBoost = MIN_5;
    }
}

void GlobalTimer::OnUpdate() {
    // A 0.02 second frame takes off 0.01, so MIN_5 lasts 600 seconds.
    const float halfFrame = DeltaTime() / COUNTDOWN_STRETCH;
    CountDown(ostalosVremeni, halfFrame);
    CountDown(ostalosVremeniMoneyBoost, halfFrame);
}

}  // namespace game
