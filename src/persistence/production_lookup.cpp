/*
 * Searches a container's or slot's children, telling plain ore mines from the factory items found
 * by the same search.
 */
#include "persistence/production_lookup.h"

#include "engine/scene_object.h"

namespace game {

std::vector<Mine*> FindOreMines(const engine::SceneObject* container, bool includeHidden) {
    std::vector<Mine*> mines;
    if (container == nullptr) {
        return mines;
    }
    for (Mine* mine : container->GetComponentsInChildren<Mine>(includeHidden)) {
        // SmartMine is a Mine too, so the search returns both; the cast drops factory items.
        if (dynamic_cast<SmartMine*>(mine) == nullptr) {
            mines.push_back(mine);
        }
    }
    return mines;
}

SmartMine* FindShownItem(const engine::SceneObject& slot) {
    return slot.GetComponentInChildren<SmartMine>();
}

}  // namespace game
