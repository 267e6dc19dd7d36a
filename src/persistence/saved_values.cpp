#include "persistence/saved_values.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/storage.h"
#include "engine/log.h"
#include "persistence/cycle_credit.h"
#include "persistence/factory_line_records.h"

namespace game {

namespace {

void Mended(const std::string& what) {
    engine::Log::Warning("Game data: " + what);
}

// The cycle of the entity's template, which upgrades only ever shorten; `current` if it has none.
float FirstCycle(const Storage& storage, EntityType type, float current) {
    for (const engine::SceneObject* prefab : storage.prefabs) {
        const BaseEntity* entity = prefab != nullptr ? prefab->GetComponent<BaseEntity>() : nullptr;
        if (entity != nullptr && entity->entityType == type && IsCreditableCycle(entity->timePerCycle)) {
            return std::max(entity->timePerCycle, current);
        }
    }
    return current;
}

void MendTime(const Storage& storage, EntityType type, float& remaining, const char* where) {
    const BaseEntity* entity = type != EntityType::None ? storage.GetEntity(type) : nullptr;
    if (entity == nullptr || !IsCreditableCycle(entity->timePerCycle)) {
        return;
    }
    // A time that is no number is left to the catch-up and the restore, which take it as not started.
    if (!(remaining > entity->timePerCycle)) {
        return;
    }
    // An upgrade shortens the cycle and leaves the one under way as it was, so the game itself saves
    // a time left up to the first cycle's length: it is taken up as the shorter cycle without a word.
    if (remaining > FirstCycle(storage, type, entity->timePerCycle)) {
        Mended(std::string("the time left of ") + EntityTypeName(type) + " " + where + " was " +
               std::to_string(remaining) + " s, more than its cycle; it is " +
               std::to_string(entity->timePerCycle) + " s");
    }
    remaining = entity->timePerCycle;
}

}  // namespace

double UsableMoney(double saved) {
    if (std::isfinite(saved) && saved >= 0) {
        return saved;
    }
    Mended("the money was " + std::to_string(saved) + "; it is 0");
    return 0;
}

void ClearUnreadFields(UserData& data) {
    for (auto& [type, entry] : data.entities) {
        if (entry.remainingTime != 0) {
            Mended("the unused time left of " + EntityTypeName(type) + " was " +
                   std::to_string(entry.remainingTime) + "; it is written as 0");
            entry.remainingTime = 0;
        }
    }
}

void ApplySavedEntity(BaseEntity& entity, const Entity& saved) {
    const std::string name = EntityTypeName(entity.entityType);
    entity.isOpen = true;
    entity.SetCurrentCount(saved.currentCount >= 0 ? saved.currentCount : 0);
    entity.SetTimes(saved.times >= 0 ? saved.times : 0);
    if (saved.currentCount < 0 || saved.times < 0) {
        Mended("a negative stock or upgrade count of " + name + " is taken as 0");
    }
    if (saved.minedCountPerCycle >= 0) {
        entity.SetMinedCountPerCycle(saved.minedCountPerCycle);
    } else {
        Mended("the negative yield of " + name + " gives way to its template's");
    }
    // What has no cycle (a technology) is saved with its template's 0: nothing to mend.
    if (IsCreditableCycle(saved.timePerCycle)) {
        entity.SetTimePerCycle(saved.timePerCycle);
    } else if (saved.timePerCycle != entity.GetTimePerCycle()) {
        Mended("the cycle time of " + name + " (" + std::to_string(saved.timePerCycle) +
               ") gives way to its template's");
    }
}

void MendSavedTimes(const Storage& storage, UserData& data) {
    for (auto& [type, remaining] : data.oresFactoryTime) {
        MendTime(storage, type, remaining, "in its mine");
    }
    for (const FactoryLineLists& line : FactoryLineListsOf(data)) {
        // Runs before the lists are used in parallel, so it stops at the shorter one. The lists in
        // line refer to those in data, which is how the cut reaches the record.
        for (std::size_t i = 0; i < line.entityTypes.size() && i < line.remainingTimes.size(); ++i) {
            MendTime(storage, line.entityTypes[i], line.remainingTimes[i], "in a factory slot");
        }
    }
}

}  // namespace game
