/*
 * Runs the button that buys an entity open and shows its price. OnStart must find the entity
 * before Init can write the price, and the colouring and the purchase do nothing without it.
 * OpenItem checks the money, charges it, opens the entity and hides the button, then announces,
 * records and saves the purchase.
 */
#include "production/container_item.h"

#include "analytics/analitics.h"
#include "audio/sound_manager.h"
#include "core/storage.h"
#include "format/digit_utils.h"
#include "monitor/monitor_controller.h"
#include "production/tagged_entity.h"
#include "ui/main_ui_manager.h"

namespace game {

void ContainerItem::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(openBtn);
    visitor(openPrice);
    visitor(entity);
    priceLabel_.VisitReferences(visitor);
}

void ContainerItem::OnStart() {
    entity = TaggedEntity(GetSceneObject());
    Init();
}

void ContainerItem::Init() {
    engine::TextLabel* label = priceLabel_.On(openPrice);
    if (label != nullptr && entity != nullptr) {
        label->text = DigitUtils::Convert2Currency(entity->GetOpenPrice(), false);
    }
}

void ContainerItem::IndicateOpenBtnClrs() {
    engine::TextLabel* label = priceLabel_.On(openPrice);
    if (openBtn == nullptr || !openBtn->IsActiveSelf() || label == nullptr || entity == nullptr) {
        return;
    }
    // Money equal to the price is enough, as in OpenItem: 100 held against a price of 100 shows as
    // affordable and buys.
    const bool affordable = Storage::Instance().GetMoney() >= entity->GetOpenPrice();
    label->color = affordable ? kAffordableColor : redColor;
}

void ContainerItem::HideOpenBtn() {
    if (openBtn != nullptr) {
        openBtn->SetActive(false);
    }
}

void ContainerItem::ShowOPenBtn() {
    if (openBtn != nullptr) {
        openBtn->SetActive(true);
    }
}

void ContainerItem::OpenItem() {
    Storage& storage = Storage::Instance();
    if (entity == nullptr) {
        return;
    }
    if (storage.GetMoney() < entity->GetOpenPrice()) {
        SoundManager::Instance().BlockClickSound();
        MonitorController::Instance().Answer("not enough money");
        return;
    }
    storage.MinusMoney(entity->GetOpenPrice());
    entity->SetOpen();
    HideOpenBtn();
    MainUIManager::Instance().ShowUnlock(ListsAround());
    Analitics::Instance().LevelUp(static_cast<int>(entity->GetEntityType()));
    // Saving follows the charge and SetOpen; any earlier, the save could not hold either change.
    storage.SaveStorageEntities();
    SoundManager::Instance().PlayOpenClickSound();
}

const engine::SceneObject& ContainerItem::ListsAround() const {
    const engine::SceneObject* area = &GetSceneObject();
    // Climbs two parents at most and stops at the root: an item with one parent yields that
    // parent, and one with none yields itself.
    for (int up = 0; up < 2 && area->GetParent() != nullptr; ++up) {
        area = area->GetParent();
    }
    return *area;
}

}  // namespace game
