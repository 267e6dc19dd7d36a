#include "inventions/invention_service.h"

#include <algorithm>
#include <typeinfo>
#include <vector>

#include "analytics/analitics.h"
#include "audio/sound_manager.h"
#include "boosters/booster_controller.h"
#include "boosters/booster_ui.h"
#include "core/storage.h"
#include "engine/log.h"
#include "engine/scene_object.h"
#include "monitor/monitor_controller.h"
#include "production/item_manager.h"
#include "ui/main_ui_manager.h"

namespace game {

void InventionService::OnStart() {
    GetInvention();
}

BaseEntity* InventionService::GetInvention() {
    // A failed lookup is not remembered: while the Id or its entity is missing, the next call
    // tries again.
    if (invention == nullptr) {
        if (const Id* id = GetComponent<Id>()) {
            invention = Storage::Instance().GetEntity(id->GetEntityType());
        }
    }
    return invention;
}

bool InventionService::IsEnoughMoneyToBuy() {
    const BaseEntity* entity = GetInvention();
    // A balance equal to the price is enough: 100 held against a price of 100 passes and leaves 0.
    return entity != nullptr && Storage::Instance().GetMoney() >= entity->GetOpenPrice();
}

void InventionService::BuyInvention() {
    BaseEntity* entity = GetInvention();
    if (entity == nullptr) {
        engine::Log::Error("BuyInvention: no entity for node " + GetSceneObject().GetName());
        return;
    }
    SoundManager& sounds = SoundManager::Instance();
    // A node whose prerequisites are not all open, or that is bought already, is not for sale.
    if (!isInventionReady || entity->IsOpen()) {
        sounds.BlockClickSound();
        if (const std::string why = WhyNotForSale(); !why.empty()) {
            MonitorController::Instance().Answer(why);
        }
        return;
    }
    if (!IsEnoughMoneyToBuy()) {
        sounds.BlockClickSound();
        MonitorController::Instance().Answer("not enough money");
        return;
    }
    Storage& storage = Storage::Instance();
    storage.money -= entity->GetOpenPrice();
    entity->SetOpen();
    Analitics::Instance().LevelUp(static_cast<int>(entity->GetEntityType()));
    MainUIManager::Instance().ShowUnlock(ListsPanel());
    storage.SaveStorageEntities();
    sounds.PlayOpenClickSound();
    // Only a technology itself: an alloy or product bought on the map brings no speed-up.
    if (typeid(*entity) == typeid(Invention)) {
        BoosterController::StartTimeBoost();
        BoosterUI::Instance().ShowInfoPanel();
    }
}

std::string InventionService::WhyNotForSale() {
    const BaseEntity* entity = GetInvention();
    if (entity == nullptr) {
        return {};
    }
    if (entity->IsOpen()) {
        return entity->GetLabelName() + " is bought already";
    }
    // Parents first, then ingredients, each named once: the Machine's Cutter is both.
    const Storage& storage = Storage::Instance();
    const RecipeView recipe = RecipeOf(*entity);
    std::vector<const BaseEntity*> missing;
    for (const auto* list : {recipe.parents, recipe.ingredients}) {
        if (list == nullptr) {
            continue;
        }
        for (EntityType type : *list) {
            const BaseEntity* need = storage.GetEntity(type);
            if (need != nullptr && !need->IsOpen() &&
                std::find(missing.begin(), missing.end(), need) == missing.end()) {
                missing.push_back(need);
            }
        }
    }
    if (missing.empty()) {
        return {};
    }
    std::string text = entity->GetLabelName() + " still needs ";
    for (std::size_t i = 0; i < missing.size(); ++i) {
        text += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i]->GetLabelName();
    }
    return text;
}

const engine::SceneObject& InventionService::ListsPanel() const {
    // The item lists sit beside the map's panel: below the nearest of the node's ancestors (three levels
    // up when the map hangs straight in its panel) that holds any.
    for (const engine::SceneObject* above = GetSceneObject().GetParent(); above != nullptr;
         above = above->GetParent()) {
        if (!above->GetComponentsInChildren<ItemManager>(false).empty()) {
            return *above;
        }
    }
    return GetSceneObject();
}

}  // namespace game
