#include "market/slider_controller.h"

#include <limits>

#include "audio/sound_manager.h"
#include "core/storage.h"
#include "engine/log.h"
#include "format/digit_utils.h"

namespace game {

namespace {

// What count units fetch. The label shows it and the sale pays it, so the player is paid what is
// shown; a double holds every product of a 64-bit price and a 32-bit count without wrapping.
double SaleTotal(std::uint64_t price, std::int32_t count) {
    return static_cast<double>(price) * static_cast<double>(count);
}

// An empty stock: nothing to choose.
void ClearRange(engine::Slider& widget) {
    widget.SetMinValue(-1);
    widget.SetMaxValue(0);
    widget.SetValue(0);
}

// The range 0..n with the handle at its end.
void FillRange(engine::Slider& widget, std::int32_t n) {
    widget.SetMaxValue(static_cast<float>(n));
    widget.SetValue(static_cast<float>(n));
    widget.SetMinValue(0);
}

// The range up to n with the handle at the fraction of the range it stood at.
void StretchRange(engine::Slider& widget, std::int32_t n) {
    const float value = widget.GetValue();
    const float max = widget.GetMaxValue();
    widget.SetMaxValue(static_cast<float>(n));
    widget.SetValue(max != 0 ? value / max * static_cast<float>(n) : 0.0f);
}

}  // namespace

void SliderController::OnCreate() {
    // The group is made hidden until a row is chosen; a row chosen before the slider was first shown
    // has shown it already.
    if (entity == nullptr) {
        Group().SetActive(false);
    }
}

void SliderController::OnStart() {
    slider = GetComponent<engine::Slider>();
    if (slider == nullptr) {
        engine::Log::Error("SliderController: no slider widget on " + GetSceneObject().GetName());
    }
}

void SliderController::OnUpdate() {
    // A finger on Sell has read the label: the stock may grow under it, the sale pays what it read.
    if (entity == nullptr ||
        (sellButton != nullptr && sellButton->GetState() == engine::Selectable::State::Pressed)) {
        return;
    }
    SetMaxValue4Update(entity->GetCurrentCount());
    if (countText != nullptr && Widget() != nullptr) {
        const std::int32_t count = ChosenCount();
        countText->text = DigitUtils::Convert2Currency(count, false) + " / " +
                          DigitUtils::Convert2Currency(SaleTotal(entity->GetPrice(), count), false) + "$";
    }
}

void SliderController::SetEntityType(BaseEntity* newEntity) {
    if (newEntity == nullptr) {
        return;
    }
    entity = newEntity;
    SetMaxValue(entity->GetCurrentCount());
    SetActiveSliderComponents(true);
}

void SliderController::SetActiveSliderComponents(bool active) {
    if (active && entity == nullptr) {
        return;
    }
    Group().SetActive(active);
}

void SliderController::SetMaxValue(std::int32_t maxValue) {
    engine::Slider* widget = WidgetForStock(maxValue);
    if (widget == nullptr) {
        return;
    }
    if (widget->GetValue() == 0) {
        // A fresh selection starts at the whole stock.
        FillRange(*widget, maxValue);
        return;
    }
    StretchRange(*widget, maxValue);
}

void SliderController::SetMaxValue4Update(std::int32_t maxValue) {
    engine::Slider* widget = WidgetForStock(maxValue);
    if (widget == nullptr) {
        return;
    }
    if (widget->GetValue() == 0 && widget->GetMaxValue() == 0) {
        // Stock has come back after a sell-out.
        FillRange(*widget, maxValue);
    }
    StretchRange(*widget, maxValue);
    widget->SetMinValue(0);
}

void SliderController::SetValue(std::int32_t value) {
    if (engine::Slider* widget = Widget()) {
        widget->SetValue(static_cast<float>(value));
    }
}

void SliderController::Sell() {
    engine::Slider* widget = Widget();
    if (widget == nullptr || entity == nullptr) {
        return;
    }
    if (entity->GetCurrentCount() < 1 || !(widget->GetValue() > 0)) {
        return;
    }
    const std::int32_t count = ChosenCount();
    Storage& storage = Storage::Instance();
    SoundManager& sounds = SoundManager::Instance();
    if (count < 1) {
        sounds.BlockClickSound();
    } else if (count > entity->GetCurrentCount()) {
        // Production took stock after this frame's range update; nothing is taken, so nothing is paid.
        engine::Log::Warning("Sell: " + std::to_string(count) + " chosen, " +
                             std::to_string(entity->GetCurrentCount()) + " in stock");
        sounds.BlockClickSound();
    } else {
        sounds.PlayMoneySound();
        storage.MinusMinedResource(entity->GetEntityType(), count);
        storage.AddMoney(SaleTotal(entity->GetPrice(), count));
    }
    SetMaxValue(entity->GetCurrentCount());
    storage.SaveStorageEntities();
}

engine::Slider* SliderController::Widget() {
    if (slider == nullptr) {
        slider = GetComponent<engine::Slider>();
    }
    return slider;
}

engine::Slider* SliderController::WidgetForStock(std::int32_t stock) {
    engine::Slider* widget = Widget();
    if (widget != nullptr && stock < 1) {
        ClearRange(*widget);
        return nullptr;
    }
    return widget;
}

engine::SceneObject& SliderController::Group() const {
    engine::SceneObject* parent = GetSceneObject().GetParent();
    return parent != nullptr ? *parent : GetSceneObject();
}

std::int32_t SliderController::ChosenCount() {
    engine::Slider* widget = Widget();
    if (widget == nullptr || entity == nullptr) {
        return 0;
    }
    float units = widget->GetValue();
    if (!widget->GetWholeNumbers()) {
        units *= static_cast<float>(entity->GetCurrentCount());
    }
    // Also false for NaN; a handle dragged to the -1 of an empty range counts as nothing.
    if (!(units >= 1)) {
        return 0;
    }
    if (units >= static_cast<float>(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(units);
}

}  // namespace game
