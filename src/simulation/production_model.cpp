/*
 * Estimates the steady income of a set of placed items from the catalogue's recipes and the
 * current ore rates. The constructor turns the catalogue into arrays that share one index and
 * gives each recipe a depth, so ingredients can be settled before what is made from them. Income
 * then passes supply from the shallow recipes to the deep ones and prices whatever is left over.
 * It works on copies, so a caller may set a trial ore rate, ask for the income and set the old
 * rate back.
 */
#include "simulation/production_model.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::size_t kNoEntity = static_cast<std::size_t>(-1);
// The enumeration's numbers all lie below this; a lookup table by number is cheaper than a map.
constexpr std::size_t kNumberRange = 256;

// Going through an unsigned type turns a negative number into a huge one, which then fails the
// range checks.
std::size_t NumberOf(EntityType type) {
    return static_cast<std::size_t>(static_cast<std::uint32_t>(type));
}

}  // namespace

ProductionModel::ProductionModel(const Catalogue& catalogue) : lookup_(kNumberRange, kNoEntity) {
    // The lookup has to be complete before the recipes are built, because a recipe may name an
    // entity that comes later in the catalogue.
    for (const EntityTemplateData& entity : catalogue.entities) {
        if (NumberOf(entity.entityType) < kNumberRange) {
            lookup_[NumberOf(entity.entityType)] = types_.size();
        }
        types_.push_back(entity.entityType);
        prices_.push_back(static_cast<double>(entity.price));
    }
    oreRates_.assign(types_.size(), 0);
    recipes_.resize(types_.size());
    for (std::size_t i = 0; i < catalogue.entities.size(); ++i) {
        const EntityTemplateData& entity = catalogue.entities[i];
        if (entity.kind == EntityKind::Ore || entity.kind == EntityKind::Invention ||
            !(entity.timePerCycle > 0)) {
            continue;
        }
        Recipe& recipe = recipes_[i];
        // A cycle of 4 s gives 0.25 batches a second; with 2 units a batch that is 0.5 units a
        // second at full speed.
        recipe.batchesPerSecond = 1.0 / entity.timePerCycle;
        recipe.output = entity.minedCountPerCycle;
        for (std::size_t k = 0; k < entity.ingredients.size() && k < entity.ingredientCount.size(); ++k) {
            const std::size_t input = IndexOf(entity.ingredients[k]);
            // A technology as an ingredient only has to be open, which a placed item's always is.
            if (input != kNoEntity && catalogue.entities[input].kind != EntityKind::Invention) {
                recipe.inputs.push_back({input, static_cast<double>(entity.ingredientCount[k])});
            }
        }
    }
    // Depths need a loop of their own, as DepthOf follows inputs through recipes that must already
    // be filled in.
    for (std::size_t i = 0; i < recipes_.size(); ++i) {
        recipes_[i].depth = DepthOf(i, 0);
    }
}

std::size_t ProductionModel::IndexOf(EntityType type) const {
    return NumberOf(type) < lookup_.size() ? lookup_[NumberOf(type)] : kNoEntity;
}

// Something without inputs has depth 0, and anything else lies one above its deepest input: an
// alloy of ores has 1, a part made of that alloy 2.
int ProductionModel::DepthOf(std::size_t entity, int guard) const {
    // The validator rejects cycles in recipes; the guard only keeps a broken catalogue from recursing
    // forever.
    if (guard > static_cast<int>(types_.size())) {
        return 0;
    }
    int depth = 0;
    for (const Input& input : recipes_[entity].inputs) {
        depth = std::max(depth, 1 + DepthOf(input.entity, guard + 1));
    }
    return depth;
}

void ProductionModel::SetOreRate(EntityType ore, double unitsPerSecond) {
    if (const std::size_t i = IndexOf(ore); i != kNoEntity) {
        oreRates_[i] = unitsPerSecond;
    }
}

double ProductionModel::OreRate(EntityType ore) const {
    const std::size_t i = IndexOf(ore);
    return i != kNoEntity ? oreRates_[i] : 0;
}

double ProductionModel::Price(EntityType type) const {
    const std::size_t i = IndexOf(type);
    return i != kNoEntity ? prices_[i] : 0;
}

// Repeated items count as separate slots, and unknown types or those without a running recipe are
// passed over.
double ProductionModel::Income(std::span<const EntityType> placed) const {
    std::vector<std::size_t> items;
    items.reserve(placed.size());
    for (EntityType type : placed) {
        if (const std::size_t i = IndexOf(type); i != kNoEntity && recipes_[i].batchesPerSecond > 0) {
            items.push_back(i);
        }
    }
    // Makers come before users, so an ingredient's supply is final when a deeper recipe draws on
    // it. Shallower recipes also get first call on a shared ingredient.
    std::stable_sort(items.begin(), items.end(),
                     [this](std::size_t a, std::size_t b) { return recipes_[a].depth < recipes_[b].depth; });

    std::vector<double> supply = oreRates_;
    std::vector<double> demand(types_.size(), 0);
    std::vector<double> speed(items.size(), 0);
    for (std::size_t first = 0; first < items.size();) {
        const int depth = recipes_[items[first]].depth;
        std::size_t last = first;
        while (last < items.size() && recipes_[items[last]].depth == depth) {
            for (const Input& input : recipes_[items[last]].inputs) {
                demand[input.entity] += input.perBatch * recipes_[items[last]].batchesPerSecond;
            }
            ++last;
        }
        // Each item runs as fast as its shortest ingredient lets it; the shares never exceed the supply.
        for (std::size_t k = first; k < last; ++k) {
            // At a supply of 6 and full-speed demands of 4 and 8, the share is 6 / 12, so the two
            // items use 2 and 4.
            double share = 1;
            for (const Input& input : recipes_[items[k]].inputs) {
                share = std::min(share, supply[input.entity] / demand[input.entity]);
            }
            speed[k] = share;
        }
        // Supply is reduced only after the whole group has its speeds; doing it in the loop above
        // would leave later items a smaller share than earlier ones.
        for (std::size_t k = first; k < last; ++k) {
            const Recipe& recipe = recipes_[items[k]];
            for (const Input& input : recipe.inputs) {
                supply[input.entity] -= speed[k] * input.perBatch * recipe.batchesPerSecond;
            }
        }
        for (std::size_t k = first; k < last; ++k) {
            for (const Input& input : recipes_[items[k]].inputs) {
                // Cleared so that a deeper group using the same ingredient does not count this
                // group's demand again.
                demand[input.entity] = 0;
            }
        }
        for (std::size_t k = first; k < last; ++k) {
            const Recipe& recipe = recipes_[items[k]];
            supply[items[k]] += speed[k] * recipe.output * recipe.batchesPerSecond;
        }
        first = last;
    }
    double income = 0;
    for (std::size_t i = 0; i < supply.size(); ++i) {
        // Only what no recipe consumed is sold. Ore at 10 a second and price 1 earns 10; if an
        // alloy takes 4 of it to make 1 unit priced 7, the income is 6 + 7 = 13. The floor at zero
        // absorbs small negative remainders from rounding.
        income += std::max(0.0, supply[i]) * prices_[i];
    }
    return income;
}

}  // namespace game
