#include "persistence/factory_line_records.h"

#include "core/storage.h"

namespace game {

std::array<FactoryLineLists, 3> FactoryLineListsOf(UserData& data) {
    return {{
        {"alloy", data.alloyFactEntityType, data.alloyFactIsMining, data.alloysRemainingTime},
        {"component", data.simpleProductFactEntityType, data.simpleProductFactIsMining,
         data.simpleRemainingTime},
        {"finished-product", data.smartProductFactEntityType, data.smartProductFactIsMining,
         data.smartRemainingTime},
    }};
}

std::array<FactoryLineRecord, 3> FactoryLineRecords(const Storage& storage, UserData& data) {
    const auto lists = FactoryLineListsOf(data);
    engine::SceneObject* const containers[] = {storage.alloyFactory, storage.simpleProductFacory,
                                               storage.smartProductFacory};
    return {{
        {containers[0], lists[0].entityTypes, lists[0].isMining, lists[0].remainingTimes},
        {containers[1], lists[1].entityTypes, lists[1].isMining, lists[1].remainingTimes},
        {containers[2], lists[2].entityTypes, lists[2].isMining, lists[2].remainingTimes},
    }};
}

}  // namespace game
