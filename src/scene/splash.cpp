/*
 * Builds the start screen on a canvas of its own, with a backdrop, an emblem and two lines of
 * text. FirstScreen is given the backdrop image alone; GroupAlphaFollower links that image to the
 * CanvasGroup over the content, so one fade carries everything.
 */
#include "scene/splash.h"

#include "platform/ui/canvas.h"
#include "scene/art/control_art.h"
#include "scene/decoration.h"
#include "scene/group_alpha_follower.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"
#include "ui/first_screen.h"

namespace game {

namespace {

// Above the tutorial fader's 50 and the sound settings' 21.
constexpr int kSplashOrder = 100;

}  // namespace

void BuildSplash(engine::Scene& scene) {
    using ui_kit::Place;
    const auto& art = art::Controls();
    engine::SceneObject& splash = ui_kit::HiddenNode(scene, nullptr, "Splash", Place::Fill());
    splash.AddComponent<engine::Canvas>().sortingOrder = kSplashOrder;
    engine::Image& backdrop = ui_kit::Picture(splash, art.background, engine::Color::White());
    auto& fade = splash.AddComponent<FirstScreen>();
    fade.targetImage = &backdrop;

    // What stands on the backdrop fades with it.
    engine::SceneObject& content = ui_kit::Node(scene, &splash, "Content", Place::Fill());
    auto& follower = content.AddComponent<GroupAlphaFollower>();
    follower.image = &backdrop;
    follower.group = &content.AddComponent<engine::CanvasGroup>();
    engine::SceneObject& emblem =
        ui_kit::ImageNode(scene, content, "Emblem", Place::At({0, 140}, {520, 520}), art.splash);
    Float(emblem, 6, 12);
    ui_kit::Label(scene, content, "Title", Place::At({0, -230}, {1000, 120}), "Idle Industry",
                  {96, theme::kAccent, engine::TextLabel::Align::Center, true});
    ui_kit::Label(scene, content, "Subtitle", Place::At({0, -330}, {1000, 70}), "from ore to spaceship",
                  {theme::kTextSize, theme::kMutedText});
    // Switched on last, when the fade and the follower have their image and group, so neither
    // starts with a null pointer.
    splash.SetActive(true);
}

}  // namespace game
