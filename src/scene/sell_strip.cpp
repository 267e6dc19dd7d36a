/*
 * Lays out the strip that sells a chosen amount of a market item. The group button holds a slider,
 * two labels and the sell button, and the SliderController on the slider's object ties them
 * together: it holds the slider and the count label, SoldItemName points to it, and a press on the
 * sell button calls its Sell.
 */
#include "scene/sell_strip.h"

#include "market/sold_item_name.h"
#include "platform/ui/slider.h"
#include "scene/art/control_art.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"
#include "scene/widgets.h"

namespace game {

namespace {

using ui_kit::Place;

constexpr float kGroupHeight = 116;

engine::Slider& MakeSlider(engine::Scene& scene, engine::SceneObject& group) {
    const auto& art = art::Controls();
    engine::SceneObject& object = ui_kit::ImageNode(scene, group, "Slider", Place::Left(36, {560, 44}, 12),
                                                    art.pill, theme::kRowDark, true);
    auto& slider = object.AddComponent<engine::Slider>();
    slider.SetWholeNumbers(true);
    // Both horizontal anchors sit at the left edge and the width is zero, so the fill starts
    // empty.
    engine::SceneObject& fill = ui_kit::ImageNode(
        scene, object, "Fill", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {0, 0}}, art.pill, theme::kAccent, true);
    widgets::Decor(fill);
    slider.fillRect = fill.GetRectTransform();
    // Stretched over the track's height with 16 added, the handle is 44 + 16 = 60 tall and 60
    // wide, so the circle stays round.
    engine::SceneObject& handle = ui_kit::ImageNode(
        scene, object, "Handle", {{0, 0}, {0, 1}, {0.5f, 0.5f}, {60, 16}, {0, 0}}, art.circle, theme::kText);
    widgets::Decor(handle);
    slider.handleRect = handle.GetRectTransform();
    return slider;
}

}  // namespace

SellStrip BuildSellStrip(engine::Scene& scene, engine::SceneObject& canvas) {
    SellStrip strip;
    // The bottom edge stands 190 + 110 = 300 units up, where the full-height scroll area ends too.
    // The strip is 124 tall, so it fits into the 204 units of kSellStripHeight but covers rows if
    // the area has not shrunk.
    const Place place{
        {0, 0}, {1, 0}, {0.5f, 0}, {0, kGroupHeight + 8}, {0, theme::kTabsHeight + theme::kMonitorHeight}};
    strip.strip = &ui_kit::Node(scene, &canvas, "SellStrip", place);
    ui_kit::ButtonParts group =
        ui_kit::BareButton(scene, *strip.strip, "SliderGroup",
                           Place::At({0, 0}, {theme::kRowWidth, kGroupHeight}), theme::kPanel);
    strip.group = group.button;
    engine::SceneObject& groupObject = group.button->GetSceneObject();

    engine::Slider& slider = MakeSlider(scene, groupObject);
    strip.slider = &slider.GetSceneObject().AddComponent<SliderController>();
    strip.slider->slider = &slider;
    // What is sold, and below the slider's right half how many and for how much.
    auto& name = groupObject.AddComponent<SoldItemName>();
    name.slider = strip.slider;
    // The two labels share the slider's width: 36 + 250 = 286 starts the value, and 286 + 310 =
    // 596 is the slider's right end.
    name.label = &ui_kit::Label(scene, groupObject, "SoldItem", Place::Left(36, {250, 44}, -32), "",
                                {theme::kSmallSize, theme::kAccent, engine::TextLabel::Align::Left, true});
    strip.slider->countText =
        &ui_kit::Label(scene, groupObject, "SaleValue", Place::Left(286, {310, 44}, -32), "",
                       {theme::kSmallSize, theme::kText, engine::TextLabel::Align::Right});
    strip.sell =
        ui_kit::MakeButton(scene, groupObject, "Sell", Place::Right(20, {340, 92}), theme::kAccent, "Sell",
                           art::Controls().coins,
                           {theme::kTitleSize, theme::kRowDark, engine::TextLabel::Align::Center, true})
            .button;
    ui_kit::OnClick(*strip.sell, *strip.slider, [](SliderController& controller) { controller.Sell(); });
    strip.strip->SetActive(false);
    return strip;
}

}  // namespace game
