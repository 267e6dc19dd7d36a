#pragma once

#include <cstdint>

#include "core/base_entity.h"

namespace game {

// The price and growth arithmetic of an ore row's upgrades. The upgrade state (times bought, yield and
// time per cycle) lives in the ore's live entity; the calculator holds only the row's settings.
//
// The next upgrade costs baseCost × base^times in single precision. The base switches to
// firstTresholdMultiplier once the speed after the upgrade passes minedCountFirstTreshold, and then
// applies to the whole exponent, so the price jumps at the threshold.
class Incrementor : public engine::Behaviour {
  public:
    float multiplier = 1.07f;
    float firstTresholdMultiplier = 1.07f;
    float baseCost = 0;
    BaseEntity* entity = nullptr;  // the live entity, owned by the store
    std::int32_t growthMultiplier = 0;
    float growthTimeMultiplier = 0;
    std::int32_t minedCountFirstTreshold = 0;

    void OnStart() override { BindEntity(); }
    void VisitReferences(engine::ReferenceVisitor& visitor) override { visitor(entity); }

    // Takes the ore of the row's entity tag and its sale price, once; the row calls it before pricing,
    // whatever order the starts run in.
    void BindEntity();
    // With isPreliminary false the upgrade is counted as bought.
    double CalculatePrice(bool isPreliminary);
    // With isPreliminary false the new yield and the shorter cycle are applied to the ore.
    std::int32_t CalculateGrowth(bool isPreliminary);
};

}  // namespace game
