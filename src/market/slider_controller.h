#pragma once

#include <cstdint>

#include "core/base_entity.h"
#include "core/singleton.h"
#include "engine/widgets/button.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/slider.h"

namespace game {

// The market's sell slider: offers a range from nothing to the selected entity's whole stock, shows the
// chosen count with what it fetches, and sells it. Its group (the slider's parent: the slider, its
// label and the Sell button) is hidden until a row is selected.
class SliderController : public Singleton<SliderController> {
  public:
    static constexpr const char* kTypeName = "SliderController";

    engine::TextLabel* countText = nullptr;
    BaseEntity* entity = nullptr;
    engine::Slider* slider = nullptr;
    engine::Button* sellButton = nullptr;  // while it is held the figures hold still

    // Hides the group; replaces the shared creation step, so the controller does not register itself.
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void VisitReferences(engine::ReferenceVisitor& visitor) override {
        visitor(countText);
        visitor(entity);
        visitor(slider);
        visitor(sellButton);
    }

    void SetEntityType(BaseEntity* newEntity);
    void SetActiveSliderComponents(bool active);
    // The range update on selection and after a sale: a slider at 0 jumps to the whole stock.
    void SetMaxValue(std::int32_t maxValue);
    // The per-frame range update: the handle keeps its fraction of the range as the stock changes.
    void SetMaxValue4Update(std::int32_t maxValue);
    void SetValue(std::int32_t value);
    void Sell();

  private:
    engine::Slider* Widget();
    // The widget when there is stock to offer; with none the range is emptied and null returned.
    engine::Slider* WidgetForStock(std::int32_t stock);
    engine::SceneObject& Group() const;
    // The units the handle stands for now, never below 0.
    std::int32_t ChosenCount();
};

}  // namespace game
