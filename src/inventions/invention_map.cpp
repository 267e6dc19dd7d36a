/*
 * Works out which entities of the technology tree have all their prerequisites open and passes
 * that on to their map nodes. One pass over the storage marks nodes ready and picks the cheapest
 * unbought one as candidate; the connection lines are refreshed after it. Readiness is only ever
 * switched on here, and the candidate is carried over from one pass to the next.
 */
#include "inventions/invention_map.h"

#include <algorithm>

#include "core/storage.h"
#include "engine/scene_object.h"
#include "inventions/invention_service.h"

namespace game {

namespace {

// Technologies, then components, finished products and alloys: the order in which ties for the
// cheapest ready node are settled.
std::vector<engine::SceneObject*> WorkList(const Storage& storage) {
    std::vector<engine::SceneObject*> list;
    for (const auto* kind : {&storage.GetAllInventions(), &storage.GetAllSimpleProducts(),
                             &storage.GetAllSmartProducts(), &storage.GetAllAlloy()}) {
        for (engine::SceneObject* object : *kind) {
            // An object listed under several kinds is kept once, at its first place.
            if (std::find(list.begin(), list.end(), object) == list.end()) {
                list.push_back(object);
            }
        }
    }
    return list;
}

// A recipe may lack either list. The empty vector is static so that the returned reference stays
// valid after the call.
const std::vector<EntityType>& OrNone(const std::vector<EntityType>* types) {
    static const std::vector<EntityType> none;
    return types != nullptr ? *types : none;
}

}  // namespace

void InventionMap::OnStart() {
    ShowInventions();
}

void InventionMap::ShowInventions() {
    // Looked up once for every entity: a search of the whole map for each made this quadratic.
    const auto nodes = NodesByEntityType();
    for (engine::SceneObject* object : WorkList(Storage::Instance())) {
        BaseEntity* entity = object != nullptr ? object->GetComponent<BaseEntity>() : nullptr;
        if (entity == nullptr) {
            continue;
        }
        const RecipeView recipe = RecipeOf(*entity);
        // An entity with neither parents nor ingredients passes too, since all_of is true for an
        // empty list.
        if (AllParentsOpen(OrNone(recipe.parents), OrNone(recipe.ingredients))) {
            const auto node = nodes.find(entity->GetEntityType());
            // An entity without a node is passed as null and so can't become the candidate either.
            AddToInventionInList(*entity, node != nodes.end() ? node->second : nullptr);
        }
    }
    // Must follow the loop: the lines read the ready flags set there.
    processLines();
}

bool InventionMap::HasActiveItems() const {
    if (listContainer == nullptr) {
        return false;
    }
    for (InventionService* node : listContainer->GetComponentsInChildren<InventionService>(false)) {
        const BaseEntity* entity = node->GetInvention();
        // Whether the entity is bought plays no part, so a bought node that is still ready counts.
        if (node->IsReady() && entity != nullptr && dynamic_cast<const Ore*>(entity) == nullptr) {
            return true;
        }
    }
    return false;
}

bool InventionMap::AllParentsOpen(const std::vector<EntityType>& parents,
                                  const std::vector<EntityType>& ingredients) {
    const Storage& storage = Storage::Instance();
    const auto open = [&storage](EntityType type) { return storage.IsOpen(type); };
    return std::all_of(parents.begin(), parents.end(), open) &&
           std::all_of(ingredients.begin(), ingredients.end(), open);
}

void InventionMap::AddToInventionInList(BaseEntity& invention, engine::SceneObject* node) {
    if (node == nullptr) {
        return;
    }
    if (auto* service = node->GetComponentInChildren<InventionService>(true)) {
        service->SetReady(true);
    }
    // Ties keep the node met first; a bought candidate stays until a cheaper one is ready.
    if (!invention.IsOpen() && (candidateToFirstOpen == nullptr ||
                                invention.GetOpenPrice() < candidateToFirstOpen->GetOpenPrice())) {
        // With ready, unbought nodes priced 50, 30 and 30 in that order, the second ends up as
        // candidate.
        candidateToFirstOpen = &invention;
    }
}

std::unordered_map<EntityType, engine::SceneObject*> InventionMap::NodesByEntityType() const {
    std::unordered_map<EntityType, engine::SceneObject*> nodes;
    if (listContainer != nullptr) {
        for (const Id* id : listContainer->GetComponentsInChildren<Id>(true)) {
            // emplace leaves an existing key alone, which is what makes the first node win.
            nodes.emplace(id->GetEntityType(), &id->GetSceneObject());
        }
    }
    return nodes;
}

void InventionMap::processLines() {
    // Collected afresh on each pass; lines that are hidden at that moment are left out and stay as
    // they are.
    lines = GetSceneObject().GetComponentsInChildren<LineElement>(false);
    for (LineElement* line : lines) {
        line->process();
    }
}

}  // namespace game
