#pragma once

#include <map>
#include <vector>

#include "core/base_entity.h"
#include "engine/scene_object.h"

namespace game {

// Shows the rows of a list that the player has unlocked. The rows are in the scene from the start,
// hidden until unlocked; a list only ever shows rows, never hides them.
//
// The head entity decides the kind of list: an ore heads the ore chain (every open ore and the first
// closed one), an alloy makes an alloy list, a product a list of its kind.
class ItemManager : public engine::Behaviour {
  public:
    EntityType firstEntityType = EntityType::Copper;
    std::map<EntityType, engine::SceneObject*> ores;  // every row of the list, by its entity tag

    void OnStart() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override;

    // Shows what is unlocked now; called at start and after every opening.
    void ShowItems();
    void ShowAlloys();
    void ShowOresOrAlloys(engine::SceneObject* head);
    void ShowProducts(engine::SceneObject* head);
    // An entity tag on a shown object at or below the list.
    bool HasItems() const;
    // Such a tag on an object that is itself shown; over shown objects this agrees with HasItems.
    bool HasActiveItems() const;

  protected:
    void FillDictByItems();
    // Every ingredient and parent of the entity is open; ingredient counts play no part.
    bool IsAllParentsOPen(engine::SceneObject* go) const;

  private:
    // Shows the row of the type; false (logged) when the list has no such row.
    bool ShowRow(EntityType type, bool hideOpenBtn);
    // Shows the rows of the open entities of a store list that pass the unlock rule.
    void ShowUnlocked(const std::vector<engine::SceneObject*>& entities, bool hideOpenBtn);
};

class CustomItemManager : public ItemManager {};

// A list that keeps its rows as the scene made them.
class AlloyItemManager : public ItemManager {
  public:
    void OnStart() override {}
};

}  // namespace game
