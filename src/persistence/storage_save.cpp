/*
 * Saving gathers money, open entities and production state into userData and hands the whole
 * record to SaveSerial; loading replaces userData, tidies it and applies its open entries to the
 * prefabs.
 */
#include "core/storage.h"
#include "persistence/save_serial.h"
#include "persistence/saved_values.h"

// The store's half of saving and restoring: moving state between the live entities and the record.
namespace game {

void Storage::SaveStorageEntities() {
    userData.money = money;
    if (allPrefabs.has_value()) {
        for (const auto& [type, object] : *allPrefabs) {
            Save(*object);
        }
    }
    // Must run before the record is handed over, or the file would hold the production state of
    // the previous save.
    SaveDataFromFacories();
    SaveSerial::Instance().SaveUserData(userData);
}

void Storage::Save(engine::SceneObject& go) {
    const BaseEntity* entity = go.GetComponent<BaseEntity>();
    if (entity == nullptr || !entity->IsOpen()) {
        return;
    }
    // Creates the entry on the first save and overwrites it later. An entity that is not open
    // returns above, leaving whatever entry it has untouched.
    Entity& entry = userData.entities[entity->GetEntityType()];
    entry.entityType = entity->GetEntityType();
    entry.currentCount = entity->GetCurrentCount();
    entry.isOpen = true;
    entry.minedCountPerCycle = entity->GetMinedCountPerCycle();
    entry.timePerCycle = entity->GetTimePerCycle();
    entry.times = entity->GetTimes();
}

void Storage::SaveDateTimeOfPause(engine::DateTime timeOfPause) {
    // Set before saving, so the stamp travels in the same write as the stock it belongs to.
    userData.dateTimeOfPause = timeOfPause;
    SaveStorageEntities();
}

void Storage::UpdateEntitiesFromLoad() {
    userData = SaveSerial::Instance().LoadUserData();
    userData.money = UsableMoney(userData.money);
    ClearUnreadFields(userData);
    for (const auto& [type, entry] : userData.entities) {
        if (!entry.isOpen || !allPrefabs.has_value() || !allPrefabs->contains(type)) {
            continue;
        }
        ApplySavedEntity(*(*allPrefabs)[type]->GetComponent<BaseEntity>(), entry);
    }
    MendSavedTimes(*this, userData);
}

}  // namespace game
