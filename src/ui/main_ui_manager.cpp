/*
 * Keeps the money label current and unlocks the section, market and invention buttons from the
 * state of their lists. OnStart locks them all and then unlocks those whose lists qualify; the
 * check is repeated after the first frame and after each ShowUnlock. The checks only ever switch
 * buttons on, so locking has to come before them.
 */
#include "ui/main_ui_manager.h"

#include "core/storage.h"
#include "engine/log.h"
#include "engine/widgets/button.h"
#include "format/digit_utils.h"
#include "inventions/invention_map.h"
#include "production/item_manager.h"

namespace game {

namespace {

// A missing object and an object without a button are both logged and skipped, so one gap in the
// scene does not stop the other buttons.
void SetInteractable(engine::SceneObject* object, bool interactable) {
    engine::Button* button = object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) {
        engine::Log::Error("MainUIManager: a section or market button is missing");
        return;
    }
    button->SetInteractable(interactable);
}

// Returns null after logging, and callers then leave the button as it is.
const ItemManager* ListOn(const engine::SceneObject* container) {
    const ItemManager* list = container != nullptr ? container->GetComponent<ItemManager>() : nullptr;
    if (list == nullptr) {
        engine::Log::Error("MainUIManager: a section container carries no item list");
    }
    return list;
}

}  // namespace

void MainUIManager::VisitReferences(engine::ReferenceVisitor& visitor) {
    visitor(alloyMarketBtn);
    visitor(simplePrMarketBtn);
    visitor(smartPrMarketBtn);
    visitor(alloyBtn);
    visitor(alloyCustomContainer);
    visitor(simplePrBtn);
    visitor(simpleCustomContainer);
    visitor(smartPrBtn);
    visitor(smartCustomContainer);
    visitor(inventionBtn);
    visitor(inventionContainer);
    visitor(money);
}

void MainUIManager::OnStart() {
    ShowMoney();
    // Locking after the Show calls would undo them, as those never lock a button whose list is
    // empty.
    DisableMainBtns();
    DisableMrketBtns();
    ShowMainBtns();
    ShowMarketBtns();
    StartRoutine(RecheckAfterFirstFrame());
}

// The lists show their restored rows in their own first-frame step, which may come after ours.
engine::Routine MainUIManager::RecheckAfterFirstFrame() {
    co_await engine::NextFrame();
    ShowMainBtns();
    ShowMarketBtns();
}

void MainUIManager::OnUpdate() {
    // The amount is read anew each frame, so code that changes the money need not notify this
    // class. Text set through UpdateMoneyUI from elsewhere is overwritten at the next update.
    ShowMoney();
}

void MainUIManager::ShowMoney() {
    UpdateMoneyUI(DigitUtils::Convert2Currency(Storage::Instance().GetMoney(), false) + "$");
}

void MainUIManager::UpdateMoneyUI(const std::string& moneyText) {
    if (money != nullptr) {
        money->text = moneyText;
    }
}

void MainUIManager::ShowUnlock(const engine::SceneObject& lists) {
    // The lists and the map are refreshed before the buttons, whose state is read from them.
    for (ItemManager* list : lists.GetComponentsInChildren<ItemManager>(false)) {
        list->ShowItems();
    }
    InventionMap::Instance().ShowInventions();
    ShowMainBtns();
    ShowMarketBtns();
}

void MainUIManager::ShowMainBtns() {
    ShowMainBtn(alloyBtn, alloyCustomContainer);
    ShowMainBtn(simplePrBtn, simpleCustomContainer);
    ShowMainBtn(smartPrBtn, smartCustomContainer);
    InventionMap* map =
        inventionContainer != nullptr ? inventionContainer->GetComponent<InventionMap>() : nullptr;
    // The invention button comes last, so returning here costs only that button; the three
    // sections are already handled.
    if (map == nullptr) {
        engine::Log::Error("MainUIManager: the invention container carries no invention map");
        return;
    }
    // Refreshed first, so that HasActiveItems answers for the current state.
    map->ShowInventions();
    if (map->HasActiveItems()) {
        SetInteractable(inventionBtn, true);
        updateTransparent(inventionBtn);
    }
}

void MainUIManager::ShowMainBtn(engine::SceneObject* button, engine::SceneObject* container) {
    const ItemManager* list = ListOn(container);
    // A section button asks for HasItems, while the market button of the same container asks for
    // HasActiveItems, so the two can unlock at different times.
    if (list != nullptr && list->HasItems()) {
        SetInteractable(button, true);
        updateTransparent(button);
    }
}

void MainUIManager::ShowMarketBtns() {
    const std::pair<engine::SceneObject*, engine::SceneObject*> markets[] = {
        {alloyMarketBtn, alloyCustomContainer},
        {simplePrMarketBtn, simpleCustomContainer},
        {smartPrMarketBtn, smartCustomContainer},
    };
    for (const auto& [button, container] : markets) {
        const ItemManager* list = ListOn(container);
        if (list != nullptr && list->HasActiveItems()) {
            SetInteractable(button, true);
        }
    }
}

void MainUIManager::DisableMainBtns() {
    for (engine::SceneObject* button : {alloyBtn, simplePrBtn, smartPrBtn, inventionBtn}) {
        SetInteractable(button, false);
    }
}

void MainUIManager::DisableMrketBtns() {
    for (engine::SceneObject* button : {alloyMarketBtn, smartPrMarketBtn, simplePrMarketBtn}) {
        SetInteractable(button, false);
    }
}

// Raises the alpha only; locking a button again through DisableMainBtns does not dim its caption.
void MainUIManager::updateTransparent(engine::SceneObject* button) {
    engine::TextLabel* caption =
        button != nullptr ? button->GetComponentInChildren<engine::TextLabel>() : nullptr;
    if (caption != nullptr) {
        caption->color.a = 1;
    }
}

}  // namespace game
