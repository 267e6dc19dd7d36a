#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "content/entity_template.h"

namespace game {

// The upgrade settings of one ore row, read by its Incrementor and SmallProgressBar.
struct OreRowSettings {
    EntityType ore = EntityType::None;
    float multiplier = 1.07f;
    float firstTresholdMultiplier = 1.07f;
    std::int32_t growthMultiplier = 0;
    float growthTimeMultiplier = 0.0f;
    std::int32_t minedCountFirstTreshold = 0;
    // firstImgValue .. sixthImgValue, in units per second.
    std::array<float, 6> speedThresholds{};
};

struct FactorySlotSettings {
    std::int32_t openPrice = 0;
    bool isOpen = false;
};

// One factory line; `makes` is the kind of entity its items produce.
struct FactoryLineSettings {
    EntityKind makes = EntityKind::Alloy;
    std::vector<FactorySlotSettings> slots;
};

struct SceneSettings {
    std::vector<OreRowSettings> oreRows;
    std::vector<FactoryLineSettings> factoryLines;

    const OreRowSettings* FindOreRow(EntityType ore) const;
    const FactoryLineSettings* FindLine(EntityKind makes) const;
};

}  // namespace game
