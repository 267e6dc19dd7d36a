#include "market/market_item_manager.h"

#include <algorithm>

#include "core/base_entity.h"
#include "core/storage.h"
#include "market/market_item.h"

namespace game {

void MarketItemManager::OnStart() {
    initialPosition = GetSceneObject().GetWorldPosition();
    ShowMarketItems("ore");
}

void MarketItemManager::ShowMarketItems(const std::string& type) {
    for (auto& [kind, mark] : kindMarks) {
        if (mark != nullptr) {
            mark->SetActive(kind == type);
        }
    }
    const std::vector<Id*> rows = GetSceneObject().GetComponentsInChildren<Id>(true);
    for (Id* row : rows) {
        row->GetSceneObject().SetActive(false);
    }
    // The strip sells only what was chosen among the kind on screen: it waits until this kind's
    // highlighted row, shown below, hands its entity over again, or a row of it is picked.
    for (const Id* row : rows) {
        if (const auto* item = row->GetComponent<MarketItem>(); item != nullptr && item->slider != nullptr) {
            item->slider->SetActiveSliderComponents(false);
            break;
        }
    }
    const std::vector<engine::SceneObject*>& items = FindItemsByType(type);
    // The list may have been scrolled away; it starts again at the top.
    GetSceneObject().SetWorldPosition(initialPosition);

    std::vector<BaseEntity*> open;
    for (engine::SceneObject* item : items) {
        BaseEntity* entity = item != nullptr ? item->GetComponent<BaseEntity>() : nullptr;
        if (entity != nullptr && entity->IsOpen()) {
            open.push_back(entity);
        }
    }
    std::stable_sort(open.begin(), open.end(),
                     [](const BaseEntity* a, const BaseEntity* b) { return a->GetPrice() < b->GetPrice(); });
    // The price order decides only which row is shown first; the rows keep their places.
    for (const BaseEntity* entity : open) {
        auto row = std::find_if(rows.begin(), rows.end(), [entity](const Id* id) {
            return id->GetEntityType() == entity->GetEntityType();
        });
        if (row != rows.end()) {
            (*row)->GetSceneObject().SetActive(true);
        }
    }
}

const std::vector<engine::SceneObject*>& MarketItemManager::FindItemsByType(const std::string& type) const {
    // Static, because the returned reference has to outlive the call.
    static const std::vector<engine::SceneObject*> none;
    const Storage& storage = Storage::Instance();
    if (type == "ore") {
        return storage.GetAllOre();
    }
    if (type == "alloy") {
        return storage.GetAllAlloy();
    }
    if (type == "simple") {
        return storage.GetAllSimpleProducts();
    }
    if (type == "smart") {
        return storage.GetAllSmartProducts();
    }
    return none;
}

}  // namespace game
