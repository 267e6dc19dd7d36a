/*
 * Turns a pause stamp into seconds away and those into the capped time to credit, with 0 for a
 * stamp that is not in the past.
 */
#include "persistence/time_away.h"

#include "format/digit_utils.h"

namespace game {

namespace {

double PositiveSecondsBetween(engine::DateTime stamp, engine::DateTime now) {
    const double away = engine::SecondsBetween(stamp, now);
    return away > 0 ? away : 0.0;
}

}  // namespace

// The test comes before the cap, so a negative or NaN time gives 0.
float CreditableSeconds(double away) {
    return away > 0 ? DigitUtils::DecreaseTime(static_cast<float>(away)) : 0.0f;
}

double SecondsAwaySince(engine::DateTime stamp, engine::DateTime now) {
    // The date is not looked at: 00:00:00 on any day counts as credited, 00:00:01 does not.
    if (stamp.Hour() == 0 && stamp.Minute() == 0 && stamp.Second() == 0) {
        return 0;
    }
    return PositiveSecondsBetween(stamp, now);
}

double ResumeSecondsAwaySince(engine::DateTime stamp, engine::DateTime now) {
    return stamp.Ticks() == 0 ? 0.0 : PositiveSecondsBetween(stamp, now);
}

}  // namespace game
