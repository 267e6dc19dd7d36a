#pragma once

#include <cstdint>

#include "core/base_entity.h"

namespace game {

// Time credited to a cycle of timePerCycle seconds, split into the whole cycles it completes and the
// part of the next cycle done. Progress short of one cycle (or below zero) completes none.
struct CycleCredit {
    std::int64_t cycles = 0;
    float leftover = 0;
};

// Whether a cycle time can be credited at all: a damaged save can hold zero, a negative value or
// no number, and crediting those would never end.
bool IsCreditableCycle(float timePerCycle);
// The part of a cycle done, from the time left in it. A mine not started yet (-1) has done nothing,
// and a cycle at or below zero is complete and waiting to deliver.
float DoneOfCycle(float timePerCycle, float remainingTime);
CycleCredit SplitProgress(float progress, float timePerCycle);
// Adds the entity's yield for that many cycles; the stock stops at the largest count it can hold.
void AddCycles(BaseEntity& entity, std::int64_t cycles);

}  // namespace game
