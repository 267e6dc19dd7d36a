#pragma once

#include "core/base_entity.h"
#include "engine/math.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "format/shown_text.h"
#include "market/slider_controller.h"

namespace game {

// One market row: keeps its price and stock labels current and, when pressed, hands its entity to the
// sell slider. A row counts as selected while its button's selected colour is selectedColor.
class MarketItem : public engine::Behaviour {
  public:
    engine::TextLabel* price = nullptr;
    engine::TextLabel* count = nullptr;
    engine::TextLabel* labelName = nullptr;
    SliderController* slider = nullptr;
    engine::Color selectedColor = engine::Color::White();
    BaseEntity* entity = nullptr;

    // A kind shown again gives its highlighted row back to the slider.
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(price);
        visitor(count);
        visitor(labelName);
        visitor(slider);
        visitor(entity);
    }

    void SetValuesToSliderController();
    static void SetSelectedColor(engine::Button& button, engine::Color color);
    void ResetColor4Items() const;
    static void MakeButtonOpaque(engine::Button& button);

  private:
    void ShowNumbers(bool lowerCase);

    ShownText<float> priceText_;
    ShownText<float> countText_;
};

}  // namespace game
