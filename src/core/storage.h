#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/base_entity.h"
#include "core/singleton.h"
#include "engine/date_time.h"
#include "persistence/away_credit.h"
#include "persistence/user_data.h"

namespace game {

class FactoryItemManager;

// The central store: the live entity of every type, the money, and (at start-up) the restoring of the
// saved game. It does its whole start-up in its creation step, before any behaviour's first frame, so
// build its object hidden, set the templates and containers, then show it.
//
// Its methods live in four files: core/storage.cpp (start-up, entities, stock, level) and, beside the
// save record they write and read, persistence/storage_save.cpp (the full save and the restore of the
// entities), persistence/storage_production_state.cpp (the mines' times and the factory slots) and
// persistence/storage_catch_up.cpp (the start-up catch-up). The last three need the save file and the
// factory lines, which sit above the store.
class Storage : public Singleton<Storage> {
  public:
    static constexpr const char* kTypeName = "Storage";

    std::vector<engine::SceneObject*> prefabs;  // the entity templates
    engine::SceneObject* oresFactory = nullptr;
    engine::SceneObject* alloyFactory = nullptr;
    engine::SceneObject* simpleProductFacory = nullptr;
    engine::SceneObject* smartProductFacory = nullptr;

    void OnCreate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    engine::SceneObject* GetPrefabByType(EntityType entityType) const;
    // The live entity's behaviour of kind T, or null.
    template <class T = BaseEntity>
    T* GetEntity(EntityType entityType) const {
        engine::SceneObject* object = GetPrefabByType(entityType);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    bool IsOpen(EntityType entityType) const;
    void AddMinedResource(EntityType entityType, std::int32_t someCount);
    void MinusMinedResource(EntityType entityType, std::int32_t someCount);
    float GetRemainingTimeByType(EntityType entityType) const;

    void AddMoney(double someMoney) { money += someMoney; }
    // No check: callers test the balance first.
    void MinusMoney(double someMoney) { money -= someMoney; }
    double GetMoney() const { return money; }

    const std::vector<engine::SceneObject*>& GetAllInventions() const { return inventions; }
    const std::vector<engine::SceneObject*>& GetAllOre() const { return ores; }
    const std::vector<engine::SceneObject*>& GetAllAlloy() const { return alloys; }
    const std::vector<engine::SceneObject*>& GetAllSimpleProducts() const { return simpleProducts; }
    const std::vector<engine::SceneObject*>& GetAllSmartProducts() const { return smartProducts; }

    UserData& GetUserData() { return userData; }

    // The full save: money and every open live entity into the record, then the production state, then
    // the file.
    void SaveStorageEntities();
    // Copies one open live entity into the record's entities; entries are added, never removed.
    void Save(engine::SceneObject& go);
    // Stamps the record with when the game was left, then makes a full save.
    void SaveDateTimeOfPause(engine::DateTime timeOfPause);
    engine::DateTime LoadDateTimeOfPause() const { return userData.dateTimeOfPause; }
    // Start-up step 4: loads the record and puts the saved entities back into the live ones.
    void UpdateEntitiesFromLoad();

    // The production state: step 3 of the full save copies the open ore mines' times and the open
    // factory slots into the record; the last start-up step opens as many slots as were saved and puts
    // their items back.
    void SaveDataFromFacories();
    void LoadData2Facories();

    // Start-up step 6, the offline catch-up: credits the time since the pause stamp, at most DigitUtils'
    // cap, to the record's ores and producing slots, then clears the stamp. It works on the record alone,
    // before any mine or slot runs.
    void InitTimeAfterPause();
    void time2Mine(const std::map<EntityType, float>& oresFact, float time);
    // Per slot of one line: its type and the part of a cycle done plus time; (None, 0) for an empty slot
    // and for an entry the catch-up leaves out.
    std::vector<std::pair<EntityType, float>> ConvertRemainingTime2Progress(
        const std::vector<float>& remainingTimeEntities, const std::vector<EntityType>& factoriesEntityType,
        float time) const;
    // Credits each producing slot every whole cycle of its progress at once: slots take no ingredients
    // while time is credited, so one pass gives what passes of one batch each would.
    void TryMine(std::vector<float>& factoriesRemainingTime,
                 std::vector<std::pair<EntityType, float>>& totalProgressTime) const;

    // 5 with JetEngine open, else 4 with CPU, 3 with ElectroEngine, 2 with Engine, else 1.
    int GetGameLevel() const;

    double money = 0;
    std::map<EntityType, float> oreRemainingTimeEntities;
    // What the start-up catch-up brought, for the player to read.
    AwayCredit startUpCredit;
    UserData userData;

  private:
    void FillLists(engine::SceneObject& clone);
    static void SaveFacoriesStates(const FactoryItemManager& factoryItemManager,
                                   std::vector<EntityType>& factEntityType, std::vector<bool>& factIsMining,
                                   std::vector<float>& factoryRemainingTime);
    static void UpdateFactories(FactoryItemManager& factoryItemManager,
                                const std::vector<EntityType>& entityTypesInFactories,
                                const std::vector<bool>& isMininInFactories,
                                const std::vector<float>& remainingTime);
    static void OpenFactoriesInManager(const FactoryItemManager& factoryItemManager, std::size_t count);
    static void SetEntitiesInFactories(FactoryItemManager& factoryItemManager,
                                       const std::vector<EntityType>& entityTypesInFactories,
                                       const std::vector<bool>& isMininInFactories,
                                       const std::vector<float>& remainingTime);

    std::optional<std::map<EntityType, engine::SceneObject*>> allPrefabs;  // made by the creation step
    std::vector<engine::SceneObject*> inventions;
    std::vector<engine::SceneObject*> ores;
    std::vector<engine::SceneObject*> alloys;
    std::vector<engine::SceneObject*> simpleProducts;
    std::vector<engine::SceneObject*> smartProducts;
};

}  // namespace game
