#pragma once

#include "engine/date_time.h"

namespace game {

// The seconds since the pause stamp, as start-up counts them. A stamp at midnight (the zero date among
// them) marks time already credited and counts none; so does a stamp later than now, left by a clock set
// back.
double SecondsAwaySince(engine::DateTime stamp, engine::DateTime now);
// The same on coming back to the foreground, where only the zero date marks time credited: a trip away
// that began in the first second after midnight is owed its time like any other.
double ResumeSecondsAwaySince(engine::DateTime stamp, engine::DateTime now);
// The production time owed for `away` seconds: at most DigitUtils' cap, nothing for none.
float CreditableSeconds(double away);

}  // namespace game
