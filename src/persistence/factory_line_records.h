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

// One factory line's three parallel lists in the save record.
struct FactoryLineLists {
    const char* name;  // as a log line names the line
    std::vector<EntityType>& entityTypes;
    std::vector<bool>& isMining;
    std::vector<float>& remainingTimes;
};

// The same with the line's container in the scene.
struct FactoryLineRecord : FactoryLineLists {
    engine::SceneObject* container;
};

// The alloy, component and finished-product lines, in that order.
std::array<FactoryLineLists, 3> FactoryLineListsOf(UserData& data);
std::array<FactoryLineRecord, 3> FactoryLineRecords(const Storage& storage, UserData& data);

}  // namespace game
