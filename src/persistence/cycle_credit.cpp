/*
 * Turns the time left in a cycle into progress, splits progress into whole cycles and a remainder,
 * and adds their yield to a stock.
 */
#include "persistence/cycle_credit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "production/mine.h"

namespace game {

bool IsCreditableCycle(float timePerCycle) {
    return std::isfinite(timePerCycle) && timePerCycle >= kShortestCycle;
}

float DoneOfCycle(float timePerCycle, float remainingTime) {
    // Tested before the clamp below, which would turn this negative marker into 0 and count an
    // unstarted cycle as complete.
    if (remainingTime == Mine::NOT_STARTED) {
        return 0;
    }
    return timePerCycle - std::max(remainingTime, 0.0f);
}

CycleCredit SplitProgress(float progress, float timePerCycle) {
    if (!(progress >= timePerCycle)) {
        return {0, progress};
    }
    // However small a damaged cycle time, the count stays within what a stock could take.
    const double cycles = std::min(std::floor(static_cast<double>(progress) / timePerCycle),
                                   static_cast<double>(std::numeric_limits<std::int32_t>::max()));
    // Progress 7 with a cycle of 3 gives 2 cycles and 1 left over.
    return {static_cast<std::int64_t>(cycles), std::fmod(progress, timePerCycle)};
}

void AddCycles(BaseEntity& entity, std::int64_t cycles) {
    entity.currentCount =
        SaturatingSum(entity.currentCount, static_cast<std::int64_t>(entity.minedCountPerCycle) * cycles);
}

}  // namespace game
