#pragma once

#include "platform/date_time.h"

namespace game {

// The seconds since the pause stamp, as start-up counts them. A stamp at midnight (the zero date among
// them) marks time already credited and counts none; so does a stamp later than now, left by a clock set
// back.
double SecondsAwaySince(engine::DateTime stamp, engine::DateTime now);
// The production time owed at start-up for that time away: at most DigitUtils' cap.
float CreditableSecondsSince(engine::DateTime stamp, engine::DateTime now);
// The same two on coming back to the foreground, where only the zero date marks time credited: a trip
// away that began in the first second after midnight is owed its time like any other.
double ResumeSecondsAwaySince(engine::DateTime stamp, engine::DateTime now);
float ResumeSecondsSince(engine::DateTime stamp, engine::DateTime now);

}  // namespace game
