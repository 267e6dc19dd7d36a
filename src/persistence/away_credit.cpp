/*
 * Measures what a catch-up adds to the stock by comparing counts from before and after it.
 * CountStock runs before the credit and CreditSince after it; both go through ForEachLiveEntity,
 * so they visit the same five lists in the same order.
 */
#include "persistence/away_credit.h"

#include <algorithm>

#include "core/storage.h"

namespace game {

namespace {

template <class Visit>
void ForEachLiveEntity(const Storage& storage, Visit visit) {
    for (const auto* list : {&storage.GetAllOre(), &storage.GetAllAlloy(), &storage.GetAllSimpleProducts(),
                             &storage.GetAllSmartProducts(), &storage.GetAllInventions()}) {
        for (const engine::SceneObject* object : *list) {
            if (const auto* entity = object->GetComponent<BaseEntity>()) {
                visit(*entity);
            }
        }
    }
}

}  // namespace

StockCounts CountStock(const Storage& storage) {
    StockCounts counts;
    ForEachLiveEntity(storage,
                      [&](const BaseEntity& entity) { counts[entity.entityType] = entity.currentCount; });
    return counts;
}

AwayCredit CreditSince(const StockCounts& before, const Storage& storage, double secondsAway,
                       float secondsCredited) {
    AwayCredit credit{secondsAway, secondsCredited, {}};
    ForEachLiveEntity(storage, [&](const BaseEntity& entity) {
        const auto it = before.find(entity.entityType);
        // A type absent from the earlier count is compared with its own stock and so shows no
        // gain. The 64-bit type makes the subtraction below 64-bit too: 30 before and 45 now gives
        // 15.
        const std::int64_t was = it != before.end() ? it->second : entity.currentCount;
        if (entity.currentCount > was) {
            credit.gains.push_back({entity.entityType, entity.currentCount - was});
        }
    });
    std::stable_sort(
        credit.gains.begin(), credit.gains.end(),
        [](const AwayCredit::Gain& a, const AwayCredit::Gain& b) { return a.amount > b.amount; });
    return credit;
}

}  // namespace game
