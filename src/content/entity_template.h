#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/entity_type.h"

namespace game {

// The kind behaviour a template carries. A live entity of any of the last three kinds is also a product.
enum class EntityKind { Ore, Alloy, SimpleProduct, SmartProduct, Invention };

std::string_view EntityKindName(EntityKind kind);
std::optional<EntityKind> EntityKindFromName(std::string_view name);

// Ores are mined and alloys, components and finished products are made on a timer; technologies are not.
bool HasProductionCycle(EntityKind kind);

// The fixed data of one entity, as the catalogue gives it. The store clones it into the live entity.
struct EntityTemplateData {
    EntityType entityType = EntityType::None;
    EntityKind kind = EntityKind::Ore;
    std::string labelName;
    std::uint64_t price = 0;
    std::uint64_t openPrice = 0;
    std::int32_t currentCount = 0;
    bool isOpen = false;
    std::int32_t times = 0;
    std::int32_t minedCountPerCycle = 0;
    float timePerCycle = 0.0f;
    // Ores only: the next ore of the chain, None at its end.
    EntityType nextEntityType = EntityType::None;
    // Alloys and products only; ingredientCount is parallel to ingredients.
    std::vector<EntityType> ingredients;
    std::vector<std::int32_t> ingredientCount;
    std::vector<EntityType> parents;
};

struct Catalogue {
    // The money of a new game's save record.
    double startingMoney = 0.0;
    // In template order, which is the order of the store's kind lists.
    std::vector<EntityTemplateData> entities;

    const EntityTemplateData* Find(EntityType type) const;
};

}  // namespace game
