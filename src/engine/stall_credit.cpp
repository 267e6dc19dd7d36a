/*
 * Caps each measured time and banks the rest: 2.1 returns a step of 0.1 with about 2 skipped,
 * emptying the bank.
 */
#include "engine/stall_credit.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

StallCredit::Split StallCredit::Next(float measured) {
    if (!std::isfinite(measured) || measured <= 0) {
        return {};
    }
    const float step = std::min(measured, kMaxStep);
    owed_ += measured - step;
    if (owed_ < kMinSkipped) {
        return {step, 0};
    }
    return {step, std::exchange(owed_, 0.0f)};
}

}  // namespace engine
