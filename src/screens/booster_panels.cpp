/*
 * Builds the booster overlay: a panel with a speed offer and a money offer, a panel announcing a
 * new technology, and the screen on which a video plays. BoosterUI gets pointers to the parts it
 * changes, while the buttons go back to the caller in BoosterPanels. A press on a watch button
 * goes two ways, to the ad service with the name of the reward and to BoosterUI to hide the
 * offers. The panels and the video screen are all built switched off.
 */
#include "screens/booster_panels.h"

#include <string>

#include "engine/widgets/canvas.h"
#include "screens/art/control_art.h"
#include "screens/decoration.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/theme.h"
#include "screens/video_screen.h"

namespace game {

namespace {

using node_kit::Place;

constexpr int kOverlayOrder = 20;
constexpr engine::Vec2 kCardSize{920, 820};

// A panel over a dimmed screen; the dim takes every press meant for what lies beneath.
engine::SceneObject& Card(engine::Scene& scene, engine::SceneObject& overlay, const std::string& name) {
    // The panel fills the screen with the dim and the card is its child, so switching the panel
    // switches both.
    engine::SceneObject& panel =
        node_kit::ImageNode(scene, overlay, name, Place::Fill(), nullptr, theme::kDim);
    node_kit::ImageNode(scene, panel, "Card", Place::At({0, 60}, kCardSize), art::Controls().panel,
                        theme::kPanel, true);
    panel.SetActive(false);
    // Callers get the card, to put their content on, and reach the panel through GetParent(). The
    // name looked up must stay the same as the one given to the image node above.
    return *panel.FindChild("Card");
}

// The place is fixed, so a parent has room for one such button. The caption is drawn dark against
// the accent colour of the button.
engine::Button& WideButton(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                           const std::string& caption, engine::PictureRef icon) {
    return *node_kit::MakeButton(scene, parent, name, Place::At({0, -280}, {560, 130}), theme::kAccent,
                                 caption, std::move(icon),
                                 {theme::kTitleSize, theme::kRowDark, engine::TextLabel::Align::Center, true})
                .button;
}

// What the offer gives, in large warm letters under its text.
engine::TextLabel& RewardLabel(engine::Scene& scene, engine::SceneObject& parent) {
    // The text starts empty and the label is returned so that BoosterUI can hold it as a caption.
    // Its height of -140 lies between the offer's text at -20 and the button at -280.
    return node_kit::Label(scene, parent, "Reward", Place::At({0, -140}, {820, 70}), "",
                           {theme::kTitleSize, theme::kAccent, engine::TextLabel::Align::Center, true});
}

// The offer of one booster: its picture, what it gives and the button that asks for the video.
engine::SceneObject& Offer(engine::Scene& scene, engine::SceneObject& card, const std::string& name,
                           const engine::PictureRef& icon, const std::string& text) {
    // A plain node without an image groups the offer's parts, so one switch on it shows or hides
    // the picture, text, reward and button together.
    engine::SceneObject& offer = node_kit::Node(scene, &card, name, Place::Fill());
    engine::SceneObject& picture =
        node_kit::ImageNode(scene, offer, "Icon", Place::At({0, 190}, {220, 220}), icon, theme::kAccent);
    Float(picture, 8, 10);
    node_kit::Label(scene, offer, "Text", Place::At({0, -20}, {820, 140}), text,
                    {theme::kTextSize, theme::kText});
    return offer;
}

engine::Button& MakeVideoScreen(engine::Scene& scene, engine::SceneObject& overlay,
                                std::shared_ptr<engine::LocalAdService> videos) {
    const auto& art = art::Controls();
    // The player sits on the overlay rather than on the screen it controls, so switching the
    // screen off doesn't switch off the component that has to handle it.
    auto& player = overlay.AddComponent<VideoScreen>();
    // The player takes a share in the ownership of the video service, so the service lives at
    // least as long as the player holds it.
    player.videos = std::move(videos);
    engine::SceneObject& screen =
        node_kit::ImageNode(scene, overlay, "VideoScreen", Place::Fill(), nullptr, engine::Color::Black());
    engine::SceneObject& reel = node_kit::ImageNode(scene, screen, "Reel", Place::At({0, 120}, {360, 360}),
                                                    art.reel, theme::kAccentDark);
    Float(reel, 0, 20);
    node_kit::Label(scene, screen, "Caption", Place::At({0, -160}, {900, 80}), "a word from our sponsors",
                    {theme::kTextSize, theme::kMutedText});
    player.countdown =
        &node_kit::Label(scene, screen, "Countdown", Place::At({0, -260}, {900, 90}), "",
                         {theme::kTitleSize, theme::kAccent, engine::TextLabel::Align::Center, true});
    player.screen = &screen;
    engine::Button& close = panel_parts::CloseButton(scene, screen, "CloseVideo");
    // Closing goes through the player instead of just hiding the screen, so the player learns that
    // the video was left.
    node_kit::OnClick(close, player, [](VideoScreen& video) { video.CloseVideo(); });
    screen.SetActive(false);
    return close;
}

}  // namespace

BoosterPanels BuildBoosterPanels(engine::Scene& scene, AdService& ads,
                                 std::shared_ptr<engine::LocalAdService> videos) {
    const auto& art = art::Controls();
    BoosterPanels panels;
    engine::SceneObject& overlay = node_kit::HiddenNode(scene, nullptr, "BoosterOverlay", Place::Fill());
    overlay.AddComponent<engine::Canvas>().sortingOrder = kOverlayOrder;
    auto& ui = overlay.AddComponent<BoosterUI>();
    panels.ui = &ui;

    engine::SceneObject& offers = Card(scene, overlay, "BoosterPanel");
    // BoosterUI is given the dimmed panel, not the card: hiding the card alone would leave the dim
    // over the game.
    ui.boosterPanel = offers.GetParent();
    node_kit::Label(scene, offers, "Title", Place::TopBand(40, 80), "Booster",
                    {64, theme::kAccent, engine::TextLabel::Align::Center, true});
    engine::SceneObject& speed = Offer(scene, offers, "Speed", art.lightning,
                                       "Watch a short video and every mine and factory works faster.");
    ui.speedCaption = &RewardLabel(scene, speed);
    panels.watchTime = &WideButton(scene, speed, "WatchForSpeed", "Watch", art.lightning);
    engine::SceneObject& money =
        Offer(scene, offers, "Money", art.coins, "Watch a short video for a money bonus.");
    ui.moneyCaption = &RewardLabel(scene, money);
    panels.watchMoney = &WideButton(scene, money, "WatchForMoney", "Watch", art.coins);
    // Both offers fill the same card with their parts at the same positions, so showing them
    // together would draw one over the other. BoosterUI gets each parent on its own and can switch
    // them separately.
    ui.speedParent = &speed;
    ui.moneyParent = &money;
    panels.close = &panel_parts::CloseButton(scene, offers);

    engine::SceneObject& info = Card(scene, overlay, "InfoPanel");
    ui.infoPanel = info.GetParent();
    node_kit::Label(scene, info, "Title", Place::TopBand(40, 80), "New technology!",
                    {64, theme::kAccent, engine::TextLabel::Align::Center, true});
    engine::SceneObject& bulb = node_kit::ImageNode(scene, info, "Icon", Place::At({0, 170}, {220, 220}),
                                                    art.lightning, theme::kAccent);
    Float(bulb, 8, 10);
    node_kit::Label(scene, info, "Text", Place::At({0, -20}, {820, 120}),
                    "Every technology bought speeds all production up.", {theme::kTextSize, theme::kText});
    ui.infoCaption = &RewardLabel(scene, info);
    // No icon is passed for this button, unlike the two watch buttons, which repeat the picture of
    // their offer.
    panels.infoOk = &WideButton(scene, info, "Ok", "Great", nullptr);

    // "TIME" and "MONEY" tell the ad service which reward the video is for, so each must match the
    // offer its button stands on.
    node_kit::OnClick(*panels.watchTime, ads, [](AdService& service) { service.ShowRewardedVideo("TIME"); });
    node_kit::OnClick(*panels.watchMoney, ads,
                      [](AdService& service) { service.ShowRewardedVideo("MONEY"); });
    // The watch buttons get this as a second handler besides the request for the video, while the
    // close button only hides the panel. All three leave the offers behind, so the panel isn't
    // left open once a choice is made.
    for (engine::Button* leave : {panels.watchTime, panels.watchMoney, panels.close}) {
        node_kit::OnClick(*leave, ui, [](BoosterUI& boosters) { boosters.HideBosterPanel(); });
    }
    node_kit::OnClick(*panels.infoOk, ui, [](BoosterUI& boosters) { boosters.HideInfoPanel(); });
    // The last use of videos, so the pointer can be moved on to the player.
    panels.closeVideo = &MakeVideoScreen(scene, overlay, std::move(videos));
    return panels;
}

}  // namespace game
