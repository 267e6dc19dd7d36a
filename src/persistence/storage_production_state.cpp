/*
 * Moves the production state of the ore mines and factory lines between the live scene and
 * userData. Saving reads the open mines into a map of times by type, and a line's open slots into
 * three parallel lists of type, running flag and remaining time. Loading walks the line records
 * the other way: it opens as many slots as a line has entries, then puts the recorded items into
 * them. Ore times are not restored here. An entry's index serves as the slot's index on loading,
 * so the lists rely on a line's open slots coming before its closed ones.
 */
#include <cmath>

#include "core/storage.h"
#include "engine/log.h"
#include "persistence/factory_line_records.h"
#include "persistence/production_lookup.h"
#include "production/factory_item.h"
#include "production/factory_item_manager.h"

namespace game {

namespace {

// A container that is null or has no manager gives null, and both callers then skip the line:
// saving leaves its earlier lists in userData, loading leaves its slots alone.
FactoryItemManager* ManagerOf(const engine::SceneObject* container) {
    return container != nullptr ? container->GetComponent<FactoryItemManager>() : nullptr;
}

// Pushes to all three lists at once so that they stay equally long. The time 0 goes with an empty
// slot; an item that waits is stored with Mine::NOT_STARTED instead.
void AppendEmptySlot(std::vector<EntityType>& factEntityType, std::vector<bool>& factIsMining,
                     std::vector<float>& factoryRemainingTime) {
    factEntityType.push_back(EntityType::None);
    factIsMining.push_back(false);
    factoryRemainingTime.push_back(0);
}

}  // namespace

void Storage::SaveDataFromFacories() {
    if (oresFactory != nullptr) {
        // Filled aside and moved in whole, so types that are no longer found drop out of the
        // record. Without a container the earlier times stay. If two mines share a type, emplace
        // keeps the time of the first.
        std::map<EntityType, float> oreTimes;
        // Hidden mines too: one not shown yet, as before the first frame, still has its time to keep.
        for (const Mine* mine : FindOreMines(oresFactory, true)) {
            const EntityType type = mine->GetEntityType();
            // A mine that has not run yet (a quit or a lost focus before the first frame) has not taken
            // up its loaded time: that time is what it holds.
            if (IsOpen(type)) {
                oreTimes.emplace(
                    type, mine->HasStarted() ? mine->GetRemainingTime() : GetRemainingTimeByType(type));
            }
        }
        userData.oresFactoryTime = std::move(oreTimes);
    }
    for (const FactoryLineRecord& line : FactoryLineRecords(*this, userData)) {
        if (FactoryItemManager* manager = ManagerOf(line.container)) {
            SaveFacoriesStates(*manager, line.entityTypes, line.isMining, line.remainingTimes);
        }
    }
}

void Storage::SaveFacoriesStates(const FactoryItemManager& factoryItemManager,
                                 std::vector<EntityType>& factEntityType, std::vector<bool>& factIsMining,
                                 std::vector<float>& factoryRemainingTime) {
    // The loop below only appends, so old entries must go first. Closed slots get no entry: with
    // slots open, open, closed the lists end up two long.
    factEntityType.clear();
    factIsMining.clear();
    factoryRemainingTime.clear();
    for (const engine::SceneObject* slot : factoryItemManager.GetFactoryList()) {
        const FactoryItem* factory = slot != nullptr ? slot->GetComponent<FactoryItem>() : nullptr;
        if (factory == nullptr || !factory->IsOpenFactory()) {
            continue;
        }
        const Id* shown = slot->GetComponentInChildren<Id>();
        const SmartMine* item = FindShownItem(*slot);
        if (shown != nullptr && shown->GetEntityType() == EntityType::None) {
            AppendEmptySlot(factEntityType, factIsMining, factoryRemainingTime);
            engine::Log::Info("СОХРАНИЛИ " + EntityTypeName(EntityType::None) + " 0");
            continue;
        }
        // A slot showing neither its placeholder nor an item still keeps its place in the lists.
        if (item == nullptr) {
            AppendEmptySlot(factEntityType, factIsMining, factoryRemainingTime);
            continue;
        }
        factEntityType.push_back(item->GetEntityType());
        factIsMining.push_back(item->IsMining());
        // The start-up catch-up credits no cycles to a time of Mine::NOT_STARTED, so an item that
        // waits earns nothing while the game is closed.
        factoryRemainingTime.push_back(item->IsMining() ? item->GetRemainingTime() : Mine::NOT_STARTED);
    }
}

void Storage::LoadData2Facories() {
    for (const FactoryLineRecord& line : FactoryLineRecords(*this, userData)) {
        if (FactoryItemManager* manager = ManagerOf(line.container)) {
            UpdateFactories(*manager, line.entityTypes, line.isMining, line.remainingTimes);
        }
    }
}

void Storage::UpdateFactories(FactoryItemManager& factoryItemManager,
                              const std::vector<EntityType>& entityTypesInFactories,
                              const std::vector<bool>& isMininInFactories,
                              const std::vector<float>& remainingTime) {
    // Slots are opened before they are filled. The count includes entries of type None, so a slot
    // that was open but empty is opened again too.
    OpenFactoriesInManager(factoryItemManager, entityTypesInFactories.size());
    SetEntitiesInFactories(factoryItemManager, entityTypesInFactories, isMininInFactories, remainingTime);
}

void Storage::OpenFactoriesInManager(const FactoryItemManager& factoryItemManager, std::size_t count) {
    const auto& slots = factoryItemManager.GetFactoryList();
    for (std::size_t index = 0; index < count && index < slots.size(); ++index) {
        if (FactoryItem* factory =
                slots[index] != nullptr ? slots[index]->GetComponent<FactoryItem>() : nullptr) {
            factory->OpenItemWithoutMoney();
        }
    }
}

void Storage::SetEntitiesInFactories(FactoryItemManager& factoryItemManager,
                                     const std::vector<EntityType>& entityTypesInFactories,
                                     const std::vector<bool>& isMininInFactories,
                                     const std::vector<float>& remainingTime) {
    const auto& slots = factoryItemManager.GetFactoryList();
    for (std::size_t index = 0; index < entityTypesInFactories.size() && index < slots.size(); ++index) {
        const EntityType type = entityTypesInFactories[index];
        if (type == EntityType::None || slots[index] == nullptr) {
            continue;
        }
        // Lists of a damaged save may be short: a missing entry restores a waiting item.
        const bool mining = index < isMininInFactories.size() && isMininInFactories[index];
        const float saved = index < remainingTime.size() ? remainingTime[index] : Mine::NOT_STARTED;
        // ReplaceEmptyByItem is given no slot, so the current index has to be set first. The item
        // is looked up only after the replacement, which is what puts it into the slot.
        factoryItemManager.SetCurrentFactoryIndex(static_cast<int>(index));
        factoryItemManager.ReplaceEmptyByItem(type, mining);
        SmartMine* item = FindShownItem(*slots[index]);
        if (item != nullptr && item->GetEntityType() != EntityType::None) {
            // A NaN or infinite time is swapped for that of a waiting item, so it never reaches
            // the item's countdown.
            item->SetRemainingTime(std::isfinite(saved) ? saved : Mine::NOT_STARTED);
        }
    }
}

}  // namespace game
