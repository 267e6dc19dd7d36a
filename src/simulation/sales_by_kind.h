#pragma once

#include <array>
#include <cstddef>
#include <numeric>

#include "content/entity_template.h"

namespace game {

// Money from sales, split by what was sold: ores, alloys, components and finished products, in that order.
// Technologies are never sold.
using SalesByKind = std::array<double, 4>;

constexpr std::size_t SaleIndex(EntityKind kind) {
    return static_cast<std::size_t>(kind);
}

static_assert(SaleIndex(EntityKind::Ore) == 0 && SaleIndex(EntityKind::SmartProduct) == 3);

// All the money the sales brought in.
inline double TotalSales(const SalesByKind& sales) {
    return std::accumulate(sales.begin(), sales.end(), 0.0);
}

// How the balance report names each kind, in SalesByKind's order.
constexpr std::array<const char*, 4> kSoldKindNames = {"ores", "alloys", "components", "products"};

}  // namespace game
