#pragma once

#include <array>
#include <vector>

#include "core/entity_type.h"

namespace engine {
class SceneObject;
}

namespace game {

class Storage;
struct UserData;

// One factory line's container and its three parallel lists in the save record.
struct FactoryLineRecord {
    engine::SceneObject* container;
    std::vector<EntityType>& entityTypes;
    std::vector<bool>& isMining;
    std::vector<float>& remainingTimes;
};

// The alloy, component and finished-product lines, in that order.
std::array<FactoryLineRecord, 3> FactoryLineRecords(const Storage& storage, UserData& data);

}  // namespace game
