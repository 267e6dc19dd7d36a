#include "boosters/global_timer.h"

#include "core/storage.h"

namespace game {

namespace {

void CountDown(float& countdown, float step) {
    if (countdown > 0) {
        countdown -= step;
    } else {
        countdown = 0;
    }
}

}  // namespace

void GlobalTimer::StartTimeBoost() {
    const int level = Storage::Instance().GetGameLevel();
    if (level == 1 || level == 2) {
        ostalosVremeni = MIN_5;
    } else if (level >= 3 && level <= 5) {
        ostalosVremeni = MIN_10;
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
    const float halfFrame = DeltaTime() / 2;
    CountDown(ostalosVremeni, halfFrame);
    CountDown(ostalosVremeniMoneyBoost, halfFrame);
}

}  // namespace game
