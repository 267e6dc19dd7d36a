#include "persistence/factory_line_records.h"

#include "core/storage.h"

namespace game {

std::array<FactoryLineRecord, 3> FactoryLineRecords(const Storage& storage, UserData& data) {
    return {{
        {storage.alloyFactory, data.alloyFactEntityType, data.alloyFactIsMining, data.alloysRemainingTime},
        {storage.simpleProductFacory, data.simpleProductFactEntityType, data.simpleProductFactIsMining,
         data.simpleRemainingTime},
        {storage.smartProductFacory, data.smartProductFactEntityType, data.smartProductFactIsMining,
         data.smartRemainingTime},
    }};
}

}  // namespace game
