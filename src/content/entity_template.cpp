/*
 * Maps entity kinds to their names and back through one table, and finds templates by type.
 */
#include "content/entity_template.h"

#include <array>
#include <utility>

namespace game {

namespace {

constexpr std::array<std::pair<EntityKind, std::string_view>, 5> kKindNames{{
    {EntityKind::Ore, "Ore"},
    {EntityKind::Alloy, "Alloy"},
    {EntityKind::SimpleProduct, "SimpleProduct"},
    {EntityKind::SmartProduct, "SmartProduct"},
    {EntityKind::Invention, "Invention"},
}};

}  // namespace

std::string_view EntityKindName(EntityKind kind) {
    for (const auto& [value, name] : kKindNames) {
        if (value == kind) {
            return name;
        }
    }
    // Reached by a kind that has no row in the table, so a new kind needs one.
    return "?";
}

std::optional<EntityKind> EntityKindFromName(std::string_view name) {
    for (const auto& [value, kindName] : kKindNames) {
        if (kindName == name) {
            return value;
        }
    }
    return std::nullopt;
}

bool HasProductionCycle(EntityKind kind) {
    return kind != EntityKind::Invention;
}

const EntityTemplateData* Catalogue::Find(EntityType type) const {
    // A linear scan: the first template wins if a type occurs twice. The pointer goes into the
    // vector, so do not keep it across a change to entities.
    for (const auto& entity : entities) {
        if (entity.entityType == type) {
            return &entity;
        }
    }
    return nullptr;
}

}  // namespace game
