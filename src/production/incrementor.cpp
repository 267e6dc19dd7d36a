#include "production/incrementor.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <type_traits>

#include "format/rounding.h"
#include "production/tagged_entity.h"

namespace game {

// Prices are worked out in single precision throughout, power included.
static_assert(std::is_same_v<decltype(std::pow(1.0f, 1.0f)), float>);

void Incrementor::BindEntity() {
    if (entity != nullptr) {
        return;
    }
    entity = TaggedEntity(GetSceneObject());
    if (entity != nullptr) {
        baseCost = static_cast<float>(entity->GetPrice());
    }
}

std::int32_t Incrementor::CalculateGrowth(bool isPreliminary) {
    // Saturates rather than wrapping: endless upgrades must not turn the yield negative.
    const std::int64_t sum = static_cast<std::int64_t>(entity->minedCountPerCycle) + growthMultiplier;
    const auto result = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    if (isPreliminary) {
        return result;
    }
    entity->minedCountPerCycle = result;
    // Only a cycle longer than a second is shortened; the last step may take it below one.
    if (entity->timePerCycle > 1) {
        entity->timePerCycle -= growthTimeMultiplier;
    }
    return result;
}

double Incrementor::CalculatePrice(bool isPreliminary) {
    const float speed = static_cast<float>(CalculateGrowth(true)) / entity->timePerCycle;
    // Speed never falls, so once switched the base stays switched.
    if (speed > static_cast<float>(minedCountFirstTreshold)) {
        multiplier = firstTresholdMultiplier;
    }
    const std::int32_t bought = entity->times;
    if (!isPreliminary) {
        entity->times = bought + 1;
    }
    const float price = baseCost * std::pow(multiplier, static_cast<float>(bought));
    return RoundToTenthHalfToEven(static_cast<double>(price));
}

}  // namespace game
