/*
 * Builds the band across the top of the canvas and the header band beneath it, and returns
 * pointers to the widgets that change during play. The panel manager joins the band before the
 * booster buttons are made, because each button writes its countdown label into one of the
 * manager's fields. Both booster buttons come from one helper, which puts what may fade on a face
 * of its own and leaves the countdown outside it. The result holds plain pointers, usable only
 * while the scene objects behind them exist.
 */
#include "screens/top_bar.h"

#include <functional>
#include <string>

#include "boosters/booster_refusal.h"
#include "engine/widgets/canvas.h"
#include "screens/art/control_art.h"
#include "screens/decoration.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/theme.h"

namespace game {

namespace {

using node_kit::Place;

// The x positions passed in below depend on this width: the first button starts at 490 and ends at
// 690, which leaves 16 before the second at 706. A wider button needs both moved.
constexpr float kBoosterWidth = 200;
constexpr float kBoosterHeight = 124;

// A booster button: its icon and caption, which fade while it is unavailable, and the countdown label,
// which stays clear and sits directly on the button because the top bar finds the button as the
// label's parent.
engine::Button* BoosterButton(engine::Scene& scene, engine::SceneObject& bar, const std::string& name,
                              float x, const engine::PictureRef& icon, const std::string& caption,
                              engine::TextLabel*& countdown, std::function<std::string()> refusal) {
    auto parts = node_kit::BareButton(scene, bar, name, Place::Left(x, {kBoosterWidth, kBoosterHeight}),
                                      theme::kPanel);
    engine::SceneObject& object = parts.button->GetSceneObject();
    // The face fills the button, so positions on it match positions on the button itself; the icon
    // ends at 12 + 72 = 84 and the texts begin at 88.
    engine::SceneObject& face = node_kit::Node(scene, &object, name + "Face", Place::Fill());
    Float(panel_parts::DecorNode(scene, face, name + "Icon", Place::Left(12, {72, 72}), icon, theme::kAccent)
              .GetSceneObject(),
          4, 6);
    node_kit::Label(scene, face, name + "Caption", Place::Left(88, {104, 50}, 24), caption,
                    {theme::kSmallSize, theme::kText, engine::TextLabel::Align::Left, true});
    // The label is stored through the reference, which fills the caller's own field. The offsets
    // 24 and -26 keep it under the caption: they are 50 apart, and half of the two heights
    // together is 47.
    countdown = &node_kit::Label(scene, object, name + "Countdown", Place::Left(88, {108, 44}, -26), "",
                                 {theme::kTinySize, theme::kAccent, engine::TextLabel::Align::Left});
    // The group belongs to the face and not to the button, so what it does to its children can't
    // reach the countdown. The refusal is moved from here and must not be used afterwards.
    panel_parts::AnswerWhenUnavailable(*parts.button, &face.AddComponent<engine::CanvasGroup>(),
                                       std::move(refusal));
    return parts.button;
}

}  // namespace

TopBar BuildTopBar(engine::Scene& scene, engine::SceneObject& canvas) {
    const auto& art = art::Controls();
    TopBar bar;
    engine::SceneObject& band = node_kit::ImageNode(
        scene, canvas, "TopBar", Place::TopBand(0, theme::kTopBarHeight), art.panel, theme::kBar, true);

    engine::SceneObject& coin =
        node_kit::ImageNode(scene, band, "MoneyIcon", Place::Left(24, {96, 96}), art.coins, theme::kAccent);
    Float(coin, 3, 5);
    bar.money = &node_kit::Label(scene, band, "Money", Place::Left(132, {340, 90}), "0$",
                                 {64, theme::kText, engine::TextLabel::Align::Left, true});
    bar.moneyGain = &band.AddComponent<MoneyGainPopup>();
    bar.moneyGain->rise = 20;  // under the money, fading before it reaches the figure
    bar.moneyGain->label =
        &node_kit::Label(scene, band, "MoneyGain", Place::Left(150, {320, 50}, -58), "",
                         {theme::kTextSize, theme::kAccent, engine::TextLabel::Align::Left, true});

    // Has to exist before the two calls below, which bind references to its timer fields.
    auto& manager = band.AddComponent<UITopPanelManager>();
    bar.timeBooster = BoosterButton(scene, band, "TimeBooster", 490, art.lightning, "+50%", manager.timer,
                                    [] { return TimeBoosterRefusal(); });
    // The lambda outlives this function but refers to the component itself, not to a local copy,
    // so the starting money is read at each call and not fixed at build time.
    bar.moneyBooster =
        BoosterButton(scene, band, "MoneyBooster", 706, art.coins, "bonus", manager.timerMoneyBooster,
                      [&manager] { return MoneyBoosterRefusal(manager.startPointMoney); });
    bar.settings = node_kit::MakeButton(scene, band, "Settings", Place::Right(24, {120, 120}), theme::kPanel,
                                        "", art.tune)
                       .button;

    // Starts at the top bar's height, so the two bands meet without overlapping whatever that
    // height is.
    engine::SceneObject& header = node_kit::ImageNode(
        scene, canvas, "Header", Place::TopBand(theme::kTopBarHeight, theme::kHeaderHeight), nullptr,
        theme::kRowDark.WithAlpha(0.85f));
    bar.header = &node_kit::Label(scene, header, "AreaHeader", Place::Left(32, {560, 80}), "Ores",
                                  {theme::kTitleSize, theme::kAccent, engine::TextLabel::Align::Left, true});
    manager.monitorBoosterLabel =
        &node_kit::Label(scene, header, "BoosterState", Place::Right(32, {460, 80}), "",
                         {theme::kSmallSize, theme::kAccent, engine::TextLabel::Align::Right});
    bar.boosters = &manager;
    return bar;
}

}  // namespace game
