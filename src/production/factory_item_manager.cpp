/*
 * Moves items between the slots of a line and its container, so that a slot trades its placeholder
 * for an item and back. SetCurrentFactoryIndex or DisableItemInFactory records a slot and what it
 * shows; ReplaceScrollItemByOther then uses that type to choose between filling an empty slot and
 * swapping its item. Both paths obtain the new item from TakeItem before they change the slot, and
 * a success is saved. UpdateOpenItems ignores the recorded slot, fills from index 0 and leaves
 * saving to its caller.
 */
#include "production/factory_item_manager.h"

#include <optional>
#include <string>

#include "core/storage.h"
#include "engine/log.h"
#include "engine/scene.h"
#include "engine/widgets/button.h"
#include "production/smart_mine.h"

namespace game {

namespace {

// Every tag in the subtree, hidden ones included, in hierarchy order.
std::vector<Id*> TagsUnder(const engine::SceneObject& root, bool includeHidden = true) {
    return root.GetComponentsInChildren<Id>(includeHidden);
}

// The first object under root, hidden ones included, tagged with the type (and with the given own
// shown flag, when one is given).
engine::SceneObject* FirstTagged(const engine::SceneObject* root, EntityType entityType,
                                 std::optional<bool> activeSelf = std::nullopt) {
    if (root == nullptr) {
        return nullptr;
    }
    for (Id* tag : TagsUnder(*root)) {
        engine::SceneObject& object = tag->GetSceneObject();
        // With no flag given, the first tag of the type matches whether shown or hidden. With a
        // flag, the object's own switch is compared, so an item under a hidden parent still counts
        // as shown if it is itself switched on.
        if (tag->GetEntityType() == entityType && (!activeSelf || object.IsActiveSelf() == *activeSelf)) {
            return &object;
        }
    }
    return nullptr;
}

SmartMine* MineOf(const engine::SceneObject& item) {
    return item.GetComponentInChildren<SmartMine>(true);
}

void LogMissingSlot(int index) {
    engine::Log::Error("FactoryItemManager: there is no slot " + std::to_string(index));
}

}  // namespace

void FactoryItemManager::SetCurrentFactoryIndex(int index) {
    const engine::SceneObject* slot = FindFactoryByIndex(index);
    // On either early return the previously recorded slot and type stay in force, since both
    // fields are written together at the end.
    if (slot == nullptr) {
        LogMissingSlot(index);
        return;
    }
    const std::vector<Id*> shown = TagsUnder(*slot, false);
    if (shown.empty()) {
        engine::Log::Error("FactoryItemManager: slot " + std::to_string(index) + " shows nothing tagged");
        return;
    }
    if (shown.size() > 1) {
        engine::Log::Error("Ошибка: не должно быть более одного элемента в фабрике!");
    }
    // When several tags show, the first in hierarchy order wins. PlaceInSlot puts an item at
    // sibling index 0, so a placed item is met before a placeholder that is also showing.
    currentEntityType = shown.front()->GetEntityType();
    currentFactoryIndex = index;
}

void FactoryItemManager::ReplaceScrollItemByOther(EntityType entityType) {
    // Choosing the product already recorded changes nothing and does not save. The same test drops
    // a choice of None for an empty slot.
    if (entityType == currentEntityType) {
        return;
    }
    const bool placed = currentEntityType == EntityType::None ? ReplaceEmptyByItem(entityType, false)
                                                              : ReplaceItemByAnother(entityType);
    if (placed) {
        Storage::Instance().SaveStorageEntities();
    }
}

bool FactoryItemManager::ReplaceEmptyByItem(EntityType entityType, bool isContinueMining) {
    engine::SceneObject* slot = FindFactoryByIndex(currentFactoryIndex);
    if (slot == nullptr) {
        LogMissingSlot(currentFactoryIndex);
        return false;
    }
    // The item is found before the placeholder goes, so a product the line lacks leaves the slot empty.
    engine::SceneObject* item = TakeItem(entityType);
    if (item == nullptr) {
        return false;
    }
    if (engine::SceneObject* placeholder = FindInFacotoryByEntityType(*slot, EntityType::None)) {
        placeholder->SetActive(false);
    }
    if (isContinueMining) {
        // Without this the item keeps the state TakeItem gave it: a clone is reset to zero, a
        // parked item is as it was left.
        if (SmartMine* mine = MineOf(*item)) {
            mine->SetMining(true);
        }
    }
    PlaceInSlot(*item, *slot);
    EnableButtonsInFactory(*slot);
    return true;
}

bool FactoryItemManager::ReplaceItemByAnother(EntityType entityType) {
    engine::SceneObject* slot = FindFactoryByIndex(currentFactoryIndex);
    if (slot == nullptr) {
        LogMissingSlot(currentFactoryIndex);
        return false;
    }
    engine::SceneObject* old = FindInFacotoryByEntityType(*slot, currentEntityType);
    if (old == nullptr) {
        engine::Log::Error("FactoryItemManager: slot " + std::to_string(currentFactoryIndex) + " holds no " +
                           EntityTypeName(currentEntityType));
        return false;
    }
    // The new item is found first: when the line has none, the old one stays where it is.
    engine::SceneObject* item = TakeItem(entityType);
    if (item == nullptr) {
        return false;
    }
    // The reset has to happen on the way out, because TakeItem later hands a parked item back
    // without resetting it.
    if (SmartMine* mine = MineOf(*old)) {
        mine->ResetFromOutside();
    }
    Park(*old);
    PlaceInSlot(*item, *slot);
    return true;
}

void FactoryItemManager::DisableItemInFactory(int factoryIndex) {
    // Recording None sends the next choice from the selection list down the ReplaceEmptyByItem
    // path.
    currentEntityType = EntityType::None;
    currentFactoryIndex = factoryIndex;
    engine::SceneObject* slot = FindFactoryByIndex(factoryIndex);
    if (slot == nullptr) {
        LogMissingSlot(factoryIndex);
        return;
    }
    // The item leaves the slot before the buttons are searched, so a button inside the item cannot
    // be taken for the slot's own group.
    ExcludeFromFactoryExceptNone(*slot);
    DisableButtonsInFactory(*slot);
    if (engine::SceneObject* placeholder = FindInFacotoryByEntityType(*slot, EntityType::None)) {
        placeholder->SetActive(true);
    }
    Storage::Instance().SaveStorageEntities();
}

void FactoryItemManager::UpdateOpenItems() {
    if (container == nullptr) {
        return;
    }
    const Storage& storage = Storage::Instance();
    // Counts placed items, not items visited, so closed products leave no gaps: if the first and
    // third of three mines are open, they go to slots 0 and 1.
    std::size_t slotIndex = 0;
    for (SmartMine* mine : container->GetComponentsInChildren<SmartMine>(true)) {
        if (!storage.IsOpen(mine->GetEntityType())) {
            continue;
        }
        engine::SceneObject* slot = FindFactoryByIndex(static_cast<int>(slotIndex));
        if (slot == nullptr) {
            engine::Log::Error("FactoryItemManager: more open items than slots");
            // Items already placed stay in their slots; the remaining open ones are left where
            // they are.
            return;
        }
        engine::SceneObject& item = mine->GetSceneObject();
        item.SetActive(true);
        PlaceInSlot(item, *slot);
        ++slotIndex;
    }
}

engine::SceneObject* FactoryItemManager::TakeItem(EntityType entityType) {
    // None tags the placeholders, which are never placed as items.
    if (entityType == EntityType::None) {
        engine::Log::Error("FactoryItemManager: None is not an item");
        return nullptr;
    }
    // Parked means under the container with its own flag off. Switching the item on below takes it
    // out of that set, so the next request for the product cannot receive the same object.
    if (ExistInInactiveByEntityType(entityType)) {
        // A parked item keeps the state it was parked with: reset if it ran, waiting otherwise.
        engine::SceneObject* parked = FindByEntityType(entityType, false);
        parked->SetActive(true);
        return parked;
    }
    engine::SceneObject* clone = CreateDublicate(entityType);
    if (clone == nullptr) {
        engine::Log::Info("");
        return nullptr;
    }
    // The clone carries its source's cycle, which it never paid for.
    if (SmartMine* mine = MineOf(*clone)) {
        mine->Init();
        mine->ResetToZero();
    }
    return clone;
}

engine::SceneObject* FactoryItemManager::CreateDublicate(EntityType entityType) {
    // TakeItem gets here only when no item of this type under the container is switched off, so a
    // source found now is one that is switched on, perhaps in use. That is why the caller resets
    // the clone.
    const engine::SceneObject* source = FindByEntityType(entityType);
    if (source == nullptr) {
        return nullptr;
    }
    // The clone first hangs under the manager's own object; PlaceInSlot then moves it into the
    // slot.
    engine::SceneObject& clone = GetSceneObject().GetScene().Clone(*source, &GetSceneObject());
    clone.SetActive(true);
    return &clone;
}

void FactoryItemManager::PlaceInSlot(engine::SceneObject& item, engine::SceneObject& slot) const {
    item.SetParent(&slot, false);
    item.SetSiblingIndex(0);
}

void FactoryItemManager::Park(engine::SceneObject& item) const {
    // Moving the item under the container is what lets FindByEntityType reach it again, and
    // switching it off is what marks it as free for TakeItem.
    item.SetParent(container, false);
    item.SetActive(false);
}

void FactoryItemManager::ExcludeFromFactoryExceptNone(engine::SceneObject& slot) const {
    // The tags are gathered into a vector first, so parking items while looping does not disturb
    // the walk. Hidden items are included and leave the slot as well.
    for (Id* tag : TagsUnder(slot)) {
        if (tag->GetEntityType() == EntityType::None) {
            continue;
        }
        engine::SceneObject& item = tag->GetSceneObject();
        // Must be asked before Park, which hides the item. Only a visible item is reset; a hidden
        // one is parked as it stands.
        if (item.IsActiveInHierarchy()) {
            if (SmartMine* mine = MineOf(item)) {
                mine->ResetFromOutside();
            }
        }
        Park(item);
    }
}

void FactoryItemManager::EnableButtonsInFactory(engine::SceneObject& slot) {
    for (const engine::Button* button : slot.GetComponentsInChildren<engine::Button>(true)) {
        engine::SceneObject* group = button->GetSceneObject().GetParent();
        // The first button whose parent is switched off identifies the group to show, and the
        // search ends there. If every group is already on, nothing changes.
        if (group != nullptr && !group->IsActiveSelf()) {
            group->SetActive(true);
            return;
        }
    }
}

void FactoryItemManager::DisableButtonsInFactory(engine::SceneObject& slot) {
    if (const engine::Button* button = slot.GetComponentInChildren<engine::Button>(false)) {
        if (engine::SceneObject* group = button->GetSceneObject().GetParent()) {
            group->SetActive(false);
        }
    }
}

engine::SceneObject* FactoryItemManager::FindFactoryByIndex(int index) const {
    // The negative test comes before the cast, which would turn -1 into a huge unsigned value.
    // With 3 slots, indices 0 to 2 pass and 3 gives null; a null entry in the list looks the same
    // to callers.
    if (index < 0 || static_cast<std::size_t>(index) >= factoryList.size()) {
        return nullptr;
    }
    return factoryList[static_cast<std::size_t>(index)];
}

engine::SceneObject* FactoryItemManager::FindByEntityType(EntityType entityType, bool isActive) const {
    return FirstTagged(container, entityType, isActive);
}

engine::SceneObject* FactoryItemManager::FindByEntityType(EntityType entityType) const {
    return FirstTagged(container, entityType);
}

engine::SceneObject* FactoryItemManager::FindInFacotoryByEntityType(const engine::SceneObject& slot,
                                                                    EntityType entityType) {
    return FirstTagged(&slot, entityType);
}

bool FactoryItemManager::ExistInInactiveByEntityType(EntityType entityType) const {
    return FindByEntityType(entityType, false) != nullptr;
}

}  // namespace game
