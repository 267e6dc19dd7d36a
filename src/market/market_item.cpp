#include "market/market_item.h"

#include "core/storage.h"
#include "engine/scene_object.h"
#include "format/digit_utils.h"
#include "format/lower_case.h"

namespace game {

namespace {

// Colours as the widgets compare them: equal within a squared distance of 1e-10.
bool SameColor(engine::Color a, engine::Color b) {
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace

void MarketItem::OnEnable() {
    // The very first showing comes before the row's first frame, so it never takes over the slider.
    const engine::Button* button = GetComponent<engine::Button>();
    if (entity != nullptr && button != nullptr && SameColor(button->colors.selectedColor, selectedColor)) {
        SetValuesToSliderController();
    }
}

void MarketItem::OnStart() {
    const Id* id = GetComponent<Id>();
    if (id != nullptr) {
        entity = Storage::Instance().GetEntity(id->GetEntityType());
    }
    ShowNumbers(true);
    if (entity != nullptr && labelName != nullptr) {
        labelName->text = LowerCase(entity->GetLabelName());
    }
}

void MarketItem::OnUpdate() {
    ShowNumbers(false);
}

void MarketItem::ShowNumbers(bool lowerCase) {
    if (entity == nullptr) {
        return;
    }
    const auto currency = [](float value) { return DigitUtils::Convert2Currency(value, false); };
    if (price != nullptr) {
        // Shown as the float it passes through, as the rest of the interface shows prices.
        const std::string& text = priceText_.Of(static_cast<float>(entity->GetPrice()), currency);
        price->text = lowerCase ? LowerCase(text) : text;
    }
    if (count != nullptr) {
        count->text = countText_.Of(static_cast<float>(entity->GetCurrentCount()), currency);
    }
}

void MarketItem::SetValuesToSliderController() {
    if (slider != nullptr) {
        slider->SetEntityType(entity);
    }
    engine::Button* button = GetComponent<engine::Button>();
    if (button == nullptr) {
        return;
    }
    SetSelectedColor(*button, selectedColor);
    ResetColor4Items();
    MakeButtonOpaque(*button);
}

void MarketItem::SetSelectedColor(engine::Button& button, engine::Color color) {
    button.colors.normalColor = color;
    button.colors.selectedColor = color;
}

void MarketItem::ResetColor4Items() const {
    const engine::SceneObject* parent = GetSceneObject().GetParent();
    if (parent == nullptr) {
        return;
    }
    const engine::Button* own = GetComponent<engine::Button>();
    // Hidden rows keep their colours: each kind's list remembers its own selection.
    for (engine::Button* button : parent->GetComponentsInChildren<engine::Button>(false)) {
        if (button != own) {
            SetSelectedColor(*button, engine::Color::White());
        }
    }
}

void MarketItem::MakeButtonOpaque(engine::Button& button) {
    if (auto* image = button.GetComponent<engine::Image>()) {
        image->color = image->color.WithAlpha(1);
    }
}

}  // namespace game
