/*
 * Resolves the entity tag on the price source to the live entity in the store and writes its price
 * and cycle time into the row's labels; without a source, tag or entity the labels keep their
 * text.
 */
#include "production/item_elements_loader.h"

#include "core/base_entity.h"
#include "core/storage.h"
#include "format/digit_utils.h"

namespace game {

namespace {

// Labels are optional: an unassigned one is skipped and the others are still written.
void Write(engine::TextLabel* label, const std::string& text) {
    if (label != nullptr) {
        label->text = text;
    }
}

}  // namespace

void ItemElementsLoader::OnStart() {
    const Id* tag = priceSource != nullptr ? priceSource->GetComponent<Id>() : nullptr;
    if (tag == nullptr) {
        return;
    }
    const BaseEntity* entity = Storage::Instance().GetEntity(tag->GetEntityType());
    if (entity == nullptr) {
        return;
    }
    Write(price, DigitUtils::Convert2Currency(static_cast<double>(entity->GetPrice()), false) + "$");
    const ClockFields time = DigitUtils::ConvertCleanSeconds(entity->GetTimePerCycle());
    Write(hoursTxt, time.hours);
    Write(minutesTxt, time.minutes);
    Write(secondsTxt, time.seconds);
}

}  // namespace game
