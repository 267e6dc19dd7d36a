#pragma once

#include "platform/date_time.h"

namespace game {

// The production time owed at start-up for the time since the pause stamp, at most DigitUtils' cap. A
// stamp at midnight (the zero date among them) marks time already credited and owes nothing; so does a
// stamp later than now, left by a clock set back.
float CreditableSecondsSince(engine::DateTime stamp, engine::DateTime now);
// The same on coming back to the foreground, where only the zero date marks time credited: a trip away
// that began in the first second after midnight is owed its time like any other.
float ResumeSecondsSince(engine::DateTime stamp, engine::DateTime now);

}  // namespace game
