/*
 * Runs an ore row's upgrade button: each frame sets the button's picture by what the player can
 * afford, and a purchase trades money for a larger yield. BindEntity has to succeed first, since
 * the price and speed methods use the entity and the calculator without testing them. A purchase
 * changes the entity's minedCountPerCycle, the figure a mine delivers per cycle, and then
 * refreshes the labels and the speed steps from the new values.
 */
#include "production/mining_ore_item.h"

#include <charconv>

#include "audio/sound_manager.h"
#include "core/storage.h"
#include "engine/widgets/graphic.h"
#include "format/digit_utils.h"
#include "monitor/monitor_controller.h"
#include "production/mine.h"
#include "production/small_progress_bar.h"

namespace game {

std::string SpeedText(float unitsPerSecond) {
    // Wide enough for the largest float written out in full.
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(unitsPerSecond),
                                   std::chars_format::fixed, 2)
                         .ptr;
    std::string text(buffer, end);
    // Zeros are cut only behind a decimal point: 2.50 becomes 2.5, and 3.00 becomes "3.", whose
    // point then goes too. Text without a point, such as inf, passes unchanged.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text + "/sec";
}

void MiningOreItem::VisitReferences(engine::ReferenceVisitor& visitor) {
    ContainerItem::VisitReferences(visitor);
    visitor(updateBtn);
    visitor(speedText);
    visitor(incrementor);
    updateFace_.VisitReferences(visitor);
}

bool MiningOreItem::BindEntity() {
    if (entity == nullptr) {
        if (const Mine* mine = GetSceneObject().GetComponentInChildren<Mine>(true)) {
            entity = Storage::Instance().GetEntity(mine->GetEntityType());
        }
    }
    if (incrementor == nullptr) {
        incrementor = GetComponent<Incrementor>();
    }
    // Passed on even when the calculator was already known, because IsBound also requires the
    // calculator's own entity.
    if (incrementor != nullptr) {
        incrementor->BindEntity();
    }
    return IsBound();
}

void MiningOreItem::OnStart() {
    const bool bound = BindEntity();
    // Init runs bound or not; only the price, the speed and the steps depend on the binding.
    Init();
    if (!bound) {
        return;
    }
    ShowPriceAndSpeed();
    LightSpeedSteps();
}

void MiningOreItem::OnUpdate() {
    IndicateOpenBtnClrs();
    if (!IsBound() || updateBtn == nullptr) {
        return;
    }
    if (auto* face = updateFace_.On(updateBtn)) {
        // The same comparison as in BuyUpdate, so a green button and an accepted purchase agree;
        // it is repeated every frame because the money can change without this row.
        face->SetPicture(Storage::Instance().GetMoney() >= incrementor->CalculatePrice(true) ? greenBtn
                                                                                             : grayBtn);
    }
}

float MiningOreItem::GetMiningSpeed() {
    // Needs a bound row. A growth of 5 over 4 seconds gives 1.25.
    return static_cast<float>(incrementor->CalculateGrowth(true)) / entity->timePerCycle;
}

void MiningOreItem::BuyUpdate() {
    if (!IsBound()) {
        return;
    }
    Storage& storage = Storage::Instance();
    if (storage.GetMoney() < incrementor->CalculatePrice(true)) {
        SoundManager::Instance().BlockClickSound();
        MonitorController::Instance().Answer("not enough money");
        return;
    }
    // Priced before the growth is applied, so the threshold test sees the speed before this upgrade.
    const double cost = incrementor->CalculatePrice(false);
    entity->minedCountPerCycle = incrementor->CalculateGrowth(false);
    storage.MinusMoney(cost);
    ShowPriceAndSpeed();
    LightSpeedSteps();
    storage.SaveStorageEntities();
    SoundManager::Instance().PlayUpdateClickSound();
}

void MiningOreItem::ShowPriceAndSpeed() {
    if (updateBtn != nullptr) {
        if (auto* price = updateBtn->GetComponentInChildren<engine::TextLabel>(true)) {
            const auto next = static_cast<float>(incrementor->CalculatePrice(true));
            price->text = DigitUtils::Convert2Currency(next, true) + "$";
        }
    }
    if (auto* speed = speedText != nullptr ? speedText->GetComponent<engine::TextLabel>() : nullptr) {
        speed->text = SpeedText(GetMiningSpeed());
    }
}

void MiningOreItem::LightSpeedSteps() {
    if (auto* steps = GetComponent<SmallProgressBar>()) {
        steps->ShowImagesAfterUpdateClick();
    }
}

}  // namespace game
