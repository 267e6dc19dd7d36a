/*
 * Runs the purchase of one slot: the price is written to its label at start, and each update
 * recolours that label while the open button is visible. OpenItem checks the money, pays, opens
 * the slot, saves and plays a sound, in that order. The opening steps sit in OpenItemWithoutMoney,
 * which neither charges nor saves, so its caller must save.
 */
#include "production/factory_item.h"

#include "audio/sound_manager.h"
#include "core/storage.h"
#include "engine/log.h"
#include "engine/widgets/graphic.h"
#include "format/digit_utils.h"
#include "monitor/monitor_controller.h"

namespace game {

void FactoryItem::OnStart() {
    if (engine::TextLabel* label = PriceLabel()) {
        label->text = DigitUtils::Convert2Currency(openPrice, false);
    }
}

void FactoryItem::IndicateOpenBtnClrs() {
    engine::TextLabel* label = PriceLabel();
    if (openBtn == nullptr || !openBtn->IsActiveInHierarchy() || label == nullptr) {
        return;
    }
    label->color = Storage::Instance().GetMoney() >= openPrice ? AFFORDABLE_COLOR : redColor;
}

void FactoryItem::OpenItem() {
    // Nothing is charged for a slot this cannot open.
    if (openBtn == nullptr) {
        engine::Log::Error("FactoryItem: a slot without an open button cannot be bought");
        return;
    }
    Storage& storage = Storage::Instance();
    if (storage.GetMoney() < openPrice) {
        SoundManager::Instance().BlockClickSound();
        MonitorController::Instance().Answer("not enough money");
        return;
    }
    // Payment and opening both come before the save, so one save covers both.
    storage.money -= openPrice;
    OpenItemWithoutMoney();
    storage.SaveStorageEntities();
    SoundManager::Instance().PlayOpenClickSound();
}

void FactoryItem::OpenItemWithoutMoney() {
    if (openBtn == nullptr) {
        return;
    }
    openBtn->SetActive(false);
    isOpen = true;
    if (nextFactory != nullptr) {
        nextFactory->SetActive(true);
    }
}

}  // namespace game
