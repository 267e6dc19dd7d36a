#include "simulation/production_model.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <utility>
#include <vector>

namespace game {
namespace {

EntityTemplateData Entry(EntityType type, EntityKind kind, std::uint64_t price,
                         std::vector<EntityType> ingredients = {}, std::vector<std::int32_t> counts = {}) {
    EntityTemplateData entry;
    entry.entityType = type;
    entry.kind = kind;
    entry.price = price;
    entry.minedCountPerCycle = 1;
    entry.timePerCycle = 1;
    entry.ingredients = std::move(ingredients);
    entry.ingredientCount = std::move(counts);
    return entry;
}

// Copper (5) and Iron (8) are mined; Steel (40) takes 2 Iron and 1 Copper a second; a Cutter (100) takes
// one Steel a second. Each makes one unit a batch.
Catalogue SmallChain() {
    Catalogue catalogue;
    catalogue.entities = {
        Entry(EntityType::Copper, EntityKind::Ore, 5),
        Entry(EntityType::Iron, EntityKind::Ore, 8),
        Entry(EntityType::Steel, EntityKind::Alloy, 40, {EntityType::Iron, EntityType::Copper}, {2, 1}),
        Entry(EntityType::Cutter, EntityKind::SimpleProduct, 100, {EntityType::Steel}, {1}),
    };
    return catalogue;
}

struct IncomeCase {
    const char* name;
    double copperPerSecond;
    double ironPerSecond;
    std::vector<EntityType> placed;
    double income;
};

// Named in test names and in CTest's list.
void PrintTo(const IncomeCase& c, std::ostream* os) {
    *os << c.name;
}

class ProductionModelIncome : public testing::TestWithParam<IncomeCase> {};

TEST_P(ProductionModelIncome, SellsWhatThePlacedItemsLeaveOver) {
    const IncomeCase& c = GetParam();
    ProductionModel model(SmallChain());
    model.SetOreRate(EntityType::Copper, c.copperPerSecond);
    model.SetOreRate(EntityType::Iron, c.ironPerSecond);
    EXPECT_DOUBLE_EQ(model.Income(c.placed), c.income);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ProductionModelIncome,
    testing::Values(
        IncomeCase{"OresAloneAreSold", 2, 1, {}, 2 * 5 + 1 * 8},
        // Steel at full speed leaves 1 Copper and 2 Iron a second.
        IncomeCase{"AnItemTurnsItsIngredientsIntoItsProduct", 2, 4, {EntityType::Steel}, 5 + 2 * 8 + 40},
        // Half the Iron it needs: half speed, and the Copper it does not take is sold.
        IncomeCase{"AShortIngredientSlowsTheItemToItsShare", 2, 1, {EntityType::Steel}, 1.5 * 5 + 0.5 * 40},
        // Two furnaces wanting 4 Iron of 2 get half each.
        IncomeCase{"ItemsShareAShortIngredientByDemand",
                   2,
                   2,
                   {EntityType::Steel, EntityType::Steel},
                   1 * 5 + 1 * 40},
        // The Cutter takes all the Steel, whichever slot was listed first.
        IncomeCase{"AChainUsesTheAlloyBeforeSellingIt",
                   2,
                   4,
                   {EntityType::Cutter, EntityType::Steel},
                   5 + 2 * 8 + 100},
        IncomeCase{"AnItemWithoutItsIngredientsBringsNothing", 2, 4, {EntityType::Cutter}, 2 * 5 + 4 * 8}),
    testing::PrintToStringParamName());

}  // namespace
}  // namespace game
