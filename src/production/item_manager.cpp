/*
 * Decides which rows of a list are visible when it starts. FillDictByItems first maps each entity
 * type to its row, and ShowItems then looks up firstEntityType in the store and lets the class of
 * that entity choose the rule: a chain of ores, or whole groups filtered by what is open. Every
 * rule ends in ShowRow, which only switches rows on, so a row that should stay out of sight must
 * already be hidden.
 */
#include "production/item_manager.h"

#include <algorithm>
#include <set>

#include "core/storage.h"
#include "engine/log.h"
#include "production/container_item.h"

namespace game {

void ItemManager::VisitReferences(engine::ReferenceVisitor& visitor) {
    for (auto& entry : ores) {
        visitor(entry.second);
    }
}

void ItemManager::OnStart() {
    FillDictByItems();
    ShowItems();
}

void ItemManager::FillDictByItems() {
    ores.clear();
    // Hidden rows have to be included, as they are the ones ShowRow will switch on.
    for (Id* tag : GetSceneObject().GetComponentsInChildren<Id>(true)) {
        const EntityType type = tag->GetEntityType();
        if (type == EntityType::None) {
            continue;
        }
        // The first row of a type is kept, because emplace leaves an existing entry alone and
        // reports false.
        if (!ores.emplace(type, &tag->GetSceneObject()).second) {
            engine::Log::Error(GetSceneObject().GetName() + ": a second row of " + EntityTypeName(type) +
                               " is ignored");
        }
    }
}

void ItemManager::ShowItems() {
    engine::SceneObject* head = Storage::Instance().GetPrefabByType(firstEntityType);
    const BaseEntity* entity = head != nullptr ? head->GetComponent<BaseEntity>() : nullptr;
    if (dynamic_cast<const Product*>(entity) != nullptr) {
        // There is no return here: the head goes on to the alloy test and, failing that, to the
        // ore chain, which does nothing if the head has no Ore.
        ShowProducts(head);
    }
    if (dynamic_cast<const Alloy*>(entity) != nullptr) {
        ShowAlloys();
        return;
    }
    ShowOresOrAlloys(head);
}

// Shows the open ores in chain order and then the first closed one, which keeps its open button as
// the next to buy. With A and B open and C and D closed, rows A, B and C are switched on and D is
// not reached.
void ItemManager::ShowOresOrAlloys(engine::SceneObject* head) {
    const Ore* ore = head != nullptr ? head->GetComponent<Ore>() : nullptr;
    std::set<EntityType> seen;
    while (ore != nullptr) {
        // A chain that loops back would otherwise never end.
        if (!seen.insert(ore->GetEntityType()).second) {
            engine::Log::Error(GetSceneObject().GetName() + ": the ore chain loops back to " +
                               EntityTypeName(ore->GetEntityType()));
            return;
        }
        // ShowRow stands first so that the row is shown before the chain can stop at a closed ore.
        // An ore without a row ends the chain too.
        if (!ShowRow(ore->GetEntityType(), ore->IsOpen()) || !ore->IsOpen() ||
            ore->GetNextEntityType() == EntityType::None) {
            return;
        }
        ore = Storage::Instance().GetEntity<Ore>(ore->GetNextEntityType());
    }
}

void ItemManager::ShowAlloys() {
    ShowUnlocked(Storage::Instance().GetAllAlloy(), false);
}

void ItemManager::ShowProducts(engine::SceneObject* head) {
    const BaseEntity* entity = head != nullptr ? head->GetComponent<BaseEntity>() : nullptr;
    const Storage& storage = Storage::Instance();
    // The head serves only to pick a group, whose members are then all considered. The first
    // matching class wins, and a head of no listed class shows nothing.
    if (dynamic_cast<const Ore*>(entity) != nullptr) {
        ShowUnlocked(storage.GetAllOre(), true);
    } else if (dynamic_cast<const Alloy*>(entity) != nullptr) {
        ShowUnlocked(storage.GetAllAlloy(), true);
    } else if (dynamic_cast<const SimpleProduct*>(entity) != nullptr) {
        ShowUnlocked(storage.GetAllSimpleProducts(), true);
    } else if (dynamic_cast<const SmartProduct*>(entity) != nullptr) {
        ShowUnlocked(storage.GetAllSmartProducts(), true);
    }
}

void ItemManager::ShowUnlocked(const std::vector<engine::SceneObject*>& entities, bool hideOpenBtn) {
    for (engine::SceneObject* go : entities) {
        const BaseEntity* entity = go->GetComponent<BaseEntity>();
        // Being open is not enough: the entity's ingredients and parents must be open as well.
        if (entity->IsOpen() && IsAllParentsOPen(go)) {
            ShowRow(entity->GetEntityType(), hideOpenBtn);
        }
    }
}

bool ItemManager::ShowRow(EntityType type, bool hideOpenBtn) {
    auto it = ores.find(type);
    if (it == ores.end()) {
        engine::Log::Error(GetSceneObject().GetName() + ": no row for " + EntityTypeName(type));
        return false;
    }
    it->second->SetActive(true);
    if (!hideOpenBtn) {
        // The result says whether a row was found, not whether its button was hidden. A row
        // without a ContainerItem still returns true, so the ore chain carries on past it.
        return true;
    }
    if (ContainerItem* row = it->second->GetComponent<ContainerItem>()) {
        row->HideOpenBtn();
    } else {
        engine::Log::Error(it->second->GetName() + " has no ContainerItem to hide its open button");
    }
    return true;
}

bool ItemManager::IsAllParentsOPen(engine::SceneObject* go) const {
    const BaseEntity* entity = go != nullptr ? go->GetComponent<BaseEntity>() : nullptr;
    if (entity == nullptr) {
        return true;
    }
    const RecipeView recipe = RecipeOf(*entity);
    // This one test stands for both lists, so RecipeOf must supply parents whenever it supplies
    // ingredients. An entity without a recipe has nothing to wait for and passes.
    if (recipe.ingredients == nullptr) {
        return true;
    }
    const Storage& storage = Storage::Instance();
    const auto allOpen = [&storage](const std::vector<EntityType>& types) {
        // An empty list passes, so an entity with ingredients but no parents depends on the
        // ingredients alone.
        return std::all_of(types.begin(), types.end(),
                           [&storage](EntityType t) { return storage.IsOpen(t); });
    };
    // The order only decides which missing type is logged first.
    if (dynamic_cast<const Alloy*>(entity) != nullptr) {
        return allOpen(*recipe.ingredients) && allOpen(*recipe.parents);
    }
    return allOpen(*recipe.parents) && allOpen(*recipe.ingredients);
}

bool ItemManager::HasItems() const {
    // Any visible tag counts, including one of type None, which FillDictByItems skips.
    return GetSceneObject().GetComponentInChildren<Id>(false) != nullptr;
}

bool ItemManager::HasActiveItems() const {
    const auto tags = GetSceneObject().GetComponentsInChildren<Id>(false);
    return std::any_of(tags.begin(), tags.end(),
                       [](const Id* tag) { return tag->GetSceneObject().IsActiveSelf(); });
}

}  // namespace game
