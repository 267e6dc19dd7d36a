#pragma once

#include "platform/date_time.h"

namespace game {

// The seconds since the pause stamp. A stamp at midnight (the zero date among them) marks time already
// credited and counts none; so does a stamp later than now, left by a clock set back.
double SecondsAwaySince(engine::DateTime stamp, engine::DateTime now);
// The production time owed for that time away: at most DigitUtils' cap.
float CreditableSecondsSince(engine::DateTime stamp, engine::DateTime now);

}  // namespace game
