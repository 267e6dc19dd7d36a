/*
 * Builds the sell slider's strip above the monitor and wires it so that one SliderController links
 * its parts. The controller drives the slider, writes the sale's count and value into a label and
 * answers the Sell button, while SoldItemName reads the controller to name the goods. The strip is
 * returned switched off, with pointers to the parts that other code needs.
 */
#include "screens/sell_strip.h"

#include "engine/widgets/slider.h"
#include "market/sold_item_name.h"
#include "screens/art/control_art.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/theme.h"

namespace game {

namespace {

using node_kit::Place;

constexpr float kGroupHeight = 116;

engine::Slider& MakeSlider(engine::Scene& scene, engine::SceneObject& group) {
    const auto& art = art::Controls();
    engine::SceneObject& object = node_kit::ImageNode(scene, group, "Slider", Place::Left(36, {560, 44}, 12),
                                                      art.pill, theme::kRowDark, true);
    auto& slider = object.AddComponent<engine::Slider>();
    // The slider counts items, so it stops at whole numbers.
    slider.SetWholeNumbers(true);
    // Anchored to the left end with no width of its own: the bar shows no fill until the slider,
    // handed this rectangle below, stretches it.
    engine::SceneObject& fill = node_kit::ImageNode(
        scene, object, "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, art.pill, theme::kAccent, true);
    panel_parts::Decor(fill);
    slider.fillRect = fill.GetRectTransform();
    engine::SceneObject& handle = node_kit::ImageNode(
        scene, object, "Handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {60, 16}, {0, 0}}, art.circle, theme::kText);
    panel_parts::Decor(handle);
    slider.handleRect = handle.GetRectTransform();
    return slider;
}

}  // namespace

SellStrip BuildSellStrip(engine::Scene& scene, engine::SceneObject& canvas) {
    SellStrip strip;
    // The strip's bottom edge sits at 190 + 110 = 300, the monitor's top on the design screen, and
    // it is 8 units taller than the group it holds.
    const Place place{
        {0, 0}, {1, 0}, {0.5f, 0}, {0, kGroupHeight + 8}, {0, theme::kTabsHeight + theme::kMonitorHeight}};
    strip.strip = &node_kit::Node(scene, &canvas, "SellStrip", place);
    node_kit::ButtonParts group =
        node_kit::BareButton(scene, *strip.strip, "SliderGroup",
                             Place::At({0, 0}, {theme::kRowWidth, kGroupHeight}), theme::kPanel);
    strip.group = group.button;
    engine::SceneObject& groupObject = group.button->GetSceneObject();

    // Made before the labels and the button, since each of them is tied to the controller that
    // sits beside the slider.
    engine::Slider& slider = MakeSlider(scene, groupObject);
    strip.slider = &slider.GetSceneObject().AddComponent<SliderController>();
    strip.slider->slider = &slider;
    // What is sold, and below the slider's right half how many and for how much.
    auto& name = groupObject.AddComponent<SoldItemName>();
    name.slider = strip.slider;
    // The two labels share the slider's span: this one runs from 36 to 286, and the value from 286
    // to 596, where the slider ends too (36 + 560).
    name.label = &node_kit::Label(scene, groupObject, "SoldItem", Place::Left(36, {250, 44}, -32), "",
                                  {theme::kSmallSize, theme::kAccent, engine::TextLabel::Align::Left, true});
    strip.slider->countText =
        &node_kit::Label(scene, groupObject, "SaleValue", Place::Left(286, {310, 44}, -32), "",
                         {theme::kSmallSize, theme::kText, engine::TextLabel::Align::Right});
    // On a row 1030 wide the button starts at 1030 - 20 - 340 = 670, which leaves 74 units between
    // it and the slider's end.
    strip.sell =
        node_kit::MakeButton(scene, groupObject, "Sell", Place::Right(20, {340, 92}), theme::kAccent, "Sell",
                             art::Controls().coins,
                             {theme::kTitleSize, theme::kRowDark, engine::TextLabel::Align::Center, true})
            .button;
    strip.slider->sellButton = strip.sell;
    node_kit::OnClick(*strip.sell, *strip.slider, [](SliderController& controller) { controller.Sell(); });
    strip.strip->SetActive(false);
    return strip;
}

}  // namespace game
