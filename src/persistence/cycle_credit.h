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

// The shortest cycle the game runs: six frames at 60 a second. A damaged save can hold zero, a negative
// value, no number or a tiny one; a cycle shorter than a frame would finish every frame, with a line on
// the message monitor each time, and crediting one would never end. No upgrade comes near it (the
// shortest cycle one reaches is about 0.8 s).
inline constexpr float kShortestCycle = 0.1f;

// Whether a cycle time can be run and credited at all.
bool IsCreditableCycle(float timePerCycle);
// The part of a cycle done, from the time left in it. A mine not started yet (-1) has done nothing,
// and a cycle at or below zero is complete and waiting to deliver.
float DoneOfCycle(float timePerCycle, float remainingTime);
CycleCredit SplitProgress(float progress, float timePerCycle);
// Adds the entity's yield for that many cycles; the stock stops at the largest count it can hold.
void AddCycles(BaseEntity& entity, std::int64_t cycles);

}  // namespace game
