#include "boosters/booster_controller.h"

#include <string>

#include "boosters/global_timer.h"
#include "core/storage.h"
#include "monitor/monitor_controller.h"

namespace game {

void BoosterController::StartTimeBoost() {
    GlobalTimer::StartTimeBoost();
    MonitorController::Instance().Answer("reward: Production speed will be increased by 50%");
}

void BoosterController::StartMoneyBoost() {
    // Also refuses the one frame in which the cooldown has run just below 0.
    if (GlobalTimer::ostalosVremeniMoneyBoost != 0) {
        return;
    }
    Storage& storage = Storage::Instance();
    const std::uint64_t amount = CalcMoneyByLevel(storage.GetGameLevel());
    // Saved with the next full save of the game.
    storage.money += static_cast<double>(amount);
    MonitorController::Instance().Answer("reward received: " + std::to_string(amount) + " $");
    GlobalTimer::StartBoostMoneyTimer();
}

std::uint64_t BoosterController::CalcMoneyByLevel(int level) {
    switch (level) {
        case 1:
            return 50000;
        case 2:
            return 130000;
        case 3:
            return 430000;
        case 4:
            return 14000000;
        case 5:
            return 66000000;
        default:
            return 0;
    }
}

}  // namespace game
