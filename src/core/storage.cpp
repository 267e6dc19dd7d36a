/*
 * Builds the live entities from templates at start-up, restores the saved game into them, then
 * answers lookups and stock changes by type. OnCreate clones one entity per type into allPrefabs
 * and sorts the clones into the per-kind lists. Later lookups go through GetPrefabByType, so they
 * reach the clones and not the templates.
 */
#include "core/storage.h"

#include "core/game_level.h"
#include "engine/log.h"

namespace game {

void Storage::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(prefabs);
    visitor(oresFactory);
    visitor(alloyFactory);
    visitor(simpleProductFacory);
    visitor(smartProductFacory);
    for (auto* list : {&inventions, &ores, &alloys, &simpleProducts, &smartProducts}) {
        visitor(*list);
    }
    if (allPrefabs.has_value()) {
        for (auto& entry : *allPrefabs) {
            visitor(entry.second);
        }
    }
}

void Storage::OnCreate() {
    // The map's presence marks the start-up as done, so a second call neither clones again nor
    // repeats the catch-up.
    if (allPrefabs.has_value()) {
        return;
    }
    allPrefabs.emplace();
    engine::Scene& scene = GetSceneObject().GetScene();
    for (engine::SceneObject* prefab : prefabs) {
        const BaseEntity* entity = prefab != nullptr ? prefab->GetComponent<BaseEntity>() : nullptr;
        if (entity == nullptr) {
            continue;
        }
        // The first template of a type wins; a second clone would replace it in the map while both
        // stood in the lists.
        if (allPrefabs->contains(entity->entityType)) {
            engine::Log::Error("Storage: a second template of " + EntityTypeName(entity->entityType) +
                               " is ignored");
            continue;
        }
        engine::SceneObject& clone = scene.Clone(*prefab, &GetSceneObject());
        (*allPrefabs)[entity->entityType] = &clone;
        FillLists(clone);
    }
    // The order matters: the money and the catch-up need the record loaded here, and the slots are
    // filled last, from the record the catch-up has already credited.
    UpdateEntitiesFromLoad();
    money = userData.money;
    InitTimeAfterPause();
    LoadData2Facories();
}

void Storage::FillLists(engine::SceneObject& clone) {
    if (clone.GetComponent<Ore>() != nullptr) {
        ores.push_back(&clone);
    } else if (clone.GetComponent<Alloy>() != nullptr) {
        alloys.push_back(&clone);
    } else if (clone.GetComponent<SimpleProduct>() != nullptr) {
        simpleProducts.push_back(&clone);
    } else if (clone.GetComponent<SmartProduct>() != nullptr) {
        smartProducts.push_back(&clone);
    } else if (clone.GetComponent<Invention>() != nullptr) {
        inventions.push_back(&clone);
    }
}

engine::SceneObject* Storage::GetPrefabByType(EntityType entityType) const {
    if (allPrefabs.has_value()) {
        if (auto it = allPrefabs->find(entityType); it != allPrefabs->end()) {
            return it->second;
        }
    }
    engine::Log::Info("GetPrefabByType " + EntityTypeName(entityType));
    return nullptr;
}

bool Storage::IsOpen(EntityType entityType) const {
    const BaseEntity* entity = GetEntity(entityType);
    return entity != nullptr && entity->IsOpen();
}

void Storage::AddMinedResource(EntityType entityType, std::int32_t someCount) {
    if (BaseEntity* entity = GetEntity(entityType)) {
        entity->AddCurrentCount(someCount);
    }
}

void Storage::MinusMinedResource(EntityType entityType, std::int32_t someCount) {
    if (BaseEntity* entity = GetEntity(entityType)) {
        entity->MinusCurrentCount(someCount);
    }
}

// Gives -1 when no time is kept for the type, which keeps that case apart from a kept time of 0.
float Storage::GetRemainingTimeByType(EntityType entityType) const {
    auto it = oreRemainingTimeEntities.find(entityType);
    return it != oreRemainingTimeEntities.end() ? it->second : -1.0f;
}

// The steps run from the highest level down, so the first open one decides: with CPU and Engine
// open but JetEngine closed, the result is 4.
int Storage::GetGameLevel() const {
    for (const auto& [type, level] : kGameLevelSteps) {
        // Testing the map first keeps a type without an entity from logging a failed lookup
        // through IsOpen.
        if (allPrefabs.has_value() && allPrefabs->contains(type) && IsOpen(type)) {
            return level;
        }
    }
    return 1;
}

}  // namespace game
