/*
 * Builds the start splash as a full-screen canvas whose fade is driven by one image. FirstScreen
 * works on the backdrop, and a follower links the content group to that same image, so the emblem
 * and the texts need no fade of their own.
 */
#include "screens/splash.h"

#include "engine/widgets/canvas.h"
#include "screens/art/control_art.h"
#include "screens/decoration.h"
#include "screens/group_alpha_follower.h"
#include "screens/node_kit.h"
#include "screens/theme.h"
#include "ui/first_screen.h"

namespace game {

namespace {

// Above the settings overlay's 21, so the splash covers that too.
constexpr int kSplashOrder = 100;

}  // namespace

void BuildSplash(engine::Scene& scene) {
    using node_kit::Place;
    const art::SplashArt& art = art::SplashPictures();
    engine::SceneObject& splash = node_kit::HiddenNode(scene, nullptr, "Splash", Place::Fill());
    splash.AddComponent<engine::Canvas>().sortingOrder = kSplashOrder;
    engine::Image& backdrop = node_kit::Picture(splash, art.background, engine::Color::White());
    auto& fade = splash.AddComponent<FirstScreen>();
    fade.targetImage = &backdrop;

    // What stands on the backdrop fades with it.
    engine::SceneObject& content = node_kit::Node(scene, &splash, "Content", Place::Fill());
    auto& follower = content.AddComponent<GroupAlphaFollower>();
    // The follower needs both ends: the image to read from and the group whose opacity covers all
    // the children added below.
    follower.image = &backdrop;
    follower.group = &content.AddComponent<engine::CanvasGroup>();
    engine::SceneObject& emblem =
        node_kit::ImageNode(scene, content, "Emblem", Place::At({0, 140}, {520, 520}), art.emblem);
    Float(emblem, 6, 12);
    node_kit::Label(scene, content, "Title", Place::At({0, -230}, {1000, 120}), "Idle Industry",
                    {96, theme::kAccent, engine::TextLabel::Align::Center, true});
    node_kit::Label(scene, content, "Subtitle", Place::At({0, -330}, {1000, 70}), "from ore to spaceship",
                    {theme::kTextSize, theme::kMutedText});
    // Switched on last, once the fade and its follower have their targets.
    splash.SetActive(true);
}

}  // namespace game
