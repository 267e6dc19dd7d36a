/*
 * Linear lookups by ore or entity kind; the first match wins, null means no match, and the pointer
 * lasts until its vector changes or dies.
 */
#include "content/scene_settings.h"

namespace game {

const OreRowSettings* SceneSettings::FindOreRow(EntityType ore) const {
    for (const auto& row : oreRows) {
        if (row.ore == ore) {
            return &row;
        }
    }
    return nullptr;
}

const FactoryLineSettings* SceneSettings::FindLine(EntityKind makes) const {
    for (const auto& line : factoryLines) {
        if (line.makes == makes) {
            return &line;
        }
    }
    return nullptr;
}

}  // namespace game
