/*
 * Ties each factory line's saved lists to its container in the scene. The lists are held by
 * reference, so writing through a record changes the given UserData, which must outlive it.
 */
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

// Pairs by position, so a reordering in FactoryLineListsOf has to be repeated here.
std::array<FactoryLineRecord, 3> FactoryLineRecords(const Storage& storage, UserData& data) {
    const auto lists = FactoryLineListsOf(data);
    return {{
        {lists[0], storage.alloyFactory},
        {lists[1], storage.simpleProductFacory},
        {lists[2], storage.smartProductFacory},
    }};
}

}  // namespace game
