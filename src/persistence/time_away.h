#pragma once

#include "platform/date_time.h"

namespace game {

// The production time owed for the time since the pause stamp, at most DigitUtils' cap. A stamp at
// midnight (the zero date among them) marks time already credited and owes nothing; so does a stamp
// later than now, left by a clock set back.
float CreditableSecondsSince(engine::DateTime stamp, engine::DateTime now);

}  // namespace game
