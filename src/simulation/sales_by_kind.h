#pragma once

#include <array>
#include <cstddef>

#include "content/entity_template.h"

namespace game {

// Money from sales, split by what was sold: ores, alloys, components and finished products, in that order.
// Technologies are never sold.
using SalesByKind = std::array<double, 4>;

constexpr std::size_t SaleIndex(EntityKind kind) {
    return static_cast<std::size_t>(kind);
}

static_assert(SaleIndex(EntityKind::Ore) == 0 && SaleIndex(EntityKind::SmartProduct) == 3);

// The kinds in SalesByKind's order, and how the balance report names each.
constexpr std::array<EntityKind, 4> kSoldKinds = {EntityKind::Ore, EntityKind::Alloy,
                                                  EntityKind::SimpleProduct, EntityKind::SmartProduct};
constexpr std::array<const char*, 4> kSoldKindNames = {"ores", "alloys", "components", "products"};

}  // namespace game
