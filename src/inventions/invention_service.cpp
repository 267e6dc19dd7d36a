#include "inventions/invention_service.h"

#include "core/storage.h"
#include "inventions/invention_map.h"
#include "platform/log.h"
#include "platform/scene_object.h"
#include "ui/monitor_controller.h"

namespace game {

void InventionService::OnStart() {
    GetInvention();
}

BaseEntity* InventionService::GetInvention() {
    if (invention == nullptr) {
        if (const Id* id = GetComponent<Id>()) {
            invention = Storage::Instance().GetEntity(id->GetEntityType());
        }
    }
    return invention;
}

bool InventionService::IsEnoughMoneyToBuy() {
    const BaseEntity* entity = GetInvention();
    return entity != nullptr && Storage::Instance().GetMoney() >= entity->GetOpenPrice();
}

void InventionService::BuyInvention() {
    BaseEntity* entity = GetInvention();
    if (entity == nullptr) {
        engine::Log::Error("BuyInvention: no entity for node " + GetSceneObject().GetName());
        return;
    }
    // A node whose prerequisites are not all open, or that is bought already, is not for sale.
    if (!isInventionReady || entity->IsOpen()) {
        return;
    }
    if (!IsEnoughMoneyToBuy()) {
        MonitorController::Instance().AddLines("not enough money");
        return;
    }
    Storage& storage = Storage::Instance();
    storage.money -= entity->GetOpenPrice();
    entity->SetOpen();
    InventionMap::Instance().ShowInventions();
}

}  // namespace game
