#include "persistence/time_away.h"

#include "format/digit_utils.h"

namespace game {

double SecondsAwaySince(engine::DateTime stamp, engine::DateTime now) {
    if (stamp.Hour() == 0 && stamp.Minute() == 0 && stamp.Second() == 0) {
        return 0;
    }
    const double away = engine::SecondsBetween(stamp, now);
    return away > 0 ? away : 0.0;
}

float CreditableSecondsSince(engine::DateTime stamp, engine::DateTime now) {
    const double away = SecondsAwaySince(stamp, now);
    return away > 0 ? DigitUtils::DecreaseTime(static_cast<float>(away)) : 0.0f;
}

}  // namespace game
