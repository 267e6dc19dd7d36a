#pragma once

#include <cstdint>
#include <vector>

#include "core/entity_type.h"
#include "engine/behaviour.h"

namespace game {

// One factory line: its ordered slots and the container of its items. Items are never destroyed: an
// item taken out of a slot is parked hidden in the container and reused for the next placement of its
// product; when none is parked, an item of that product found under the container is cloned.
//
// Each slot holds an empty-slot placeholder (an Id of None), at most one shown item (an Id and a
// SmartMine), a button group shown only while an item is placed, and the slot's FactoryItem. The
// container must hold, somewhere below it, an item of every product the selection list offers.
//
// A choice from the selection list acts on the slot recorded by SetCurrentFactoryIndex (or by
// DisableItemInFactory, which records the slot as empty). Player actions save at once.
class FactoryItemManager : public engine::Behaviour {
  public:
    EntityType currentEntityType = EntityType::None;
    std::int32_t currentFactoryIndex = 0;
    engine::SceneObject* container = nullptr;
    std::vector<engine::SceneObject*> factoryList;  // a slot's position here is its index in the save

    // Records a slot and the type of what it shows (None when empty).
    void SetCurrentFactoryIndex(int index);
    // The selection list's action: puts the product into the recorded slot and saves.
    void ReplaceScrollItemByOther(EntityType entityType);
    // The slot's remove action: parks its item, shows the placeholder and saves.
    void DisableItemInFactory(int factoryIndex);
    // Fills the recorded empty slot without saving; with isContinueMining the item counts as running.
    // Returns whether an item of the product could be found or cloned.
    bool ReplaceEmptyByItem(EntityType entityType, bool isContinueMining);
    const std::vector<engine::SceneObject*>& GetFactoryList() const { return factoryList; }
    // Places every open product of the container into the slots in order.
    void UpdateOpenItems();

    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(container);
        visitor(factoryList);
    }

  private:
    bool ReplaceItemByAnother(EntityType entityType);
    engine::SceneObject* CreateDublicate(EntityType entityType);
    // A parked item of the product shown again, else a fresh clone; null when the line has none.
    engine::SceneObject* TakeItem(EntityType entityType);
    void PlaceInSlot(engine::SceneObject& item, engine::SceneObject& slot) const;
    void Park(engine::SceneObject& item) const;
    void ExcludeFromFactoryExceptNone(engine::SceneObject& slot) const;
    static void EnableButtonsInFactory(engine::SceneObject& slot);
    static void DisableButtonsInFactory(engine::SceneObject& slot);

    engine::SceneObject* FindFactoryByIndex(int index) const;
    engine::SceneObject* FindByEntityType(EntityType entityType, bool isActive) const;
    engine::SceneObject* FindByEntityType(EntityType entityType) const;
    static engine::SceneObject* FindInFacotoryByEntityType(const engine::SceneObject& slot,
                                                           EntityType entityType);
    bool ExistInInactiveByEntityType(EntityType entityType) const;
};

}  // namespace game
