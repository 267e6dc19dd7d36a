#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "content/entity_template.h"

namespace game {

// The player's reckoning of what its production is worth: the ores' yields feed the items placed in
// factory slots, and whatever is not used up is sold. Items are supplied in the order of their chain
// (alloys before the parts made of them); items of one step that share a short ingredient share it out
// by their demand. It ignores stock on hand, boosters and the frames a delivery waits for, so it is a
// steady-state guess, good enough for choosing what to buy and place.
class ProductionModel {
  public:
    explicit ProductionModel(const Catalogue& catalogue);

    void SetOreRate(EntityType ore, double unitsPerSecond);
    double OreRate(EntityType ore) const;
    // Money per second, at sale prices, of what is left over once the placed items have taken their share.
    double Income(std::span<const EntityType> placed) const;
    // The sale price of one unit.
    double Price(EntityType type) const;

  private:
    struct Input {
        std::size_t entity;
        double perBatch;
    };
    struct Recipe {
        double batchesPerSecond = 0;  // at full speed
        double output = 0;            // units a batch makes
        std::vector<Input> inputs;
        int depth = 0;  // steps from the ores
    };

    std::size_t IndexOf(EntityType type) const;
    int DepthOf(std::size_t entity, int guard) const;

    std::vector<std::size_t> lookup_;  // index by the enumeration's number
    std::vector<EntityType> types_;    // by index
    std::vector<double> prices_;
    std::vector<double> oreRates_;
    std::vector<Recipe> recipes_;  // empty for ores and technologies
};

}  // namespace game
