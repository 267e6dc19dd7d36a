/*
 * Builds the dimming layer with its tip card, and the Training component that works it through
 * pointers to the fader, the lift backing, the tip label and the watched buttons. The fader is
 * left switched off; only Training's own object is activated.
 */
#include "scene/tutorial_fader.h"

#include "platform/ui/canvas.h"
#include "scene/art/control_art.h"
#include "scene/theme.h"
#include "scene/ui_kit.h"

namespace game {

namespace {

using ui_kit::Place;

constexpr int kFaderOrder = 50;

}  // namespace

TutorialFader BuildTutorialFader(engine::Scene& scene, const WatchedButtons& watched) {
    TutorialFader tutorial;
    engine::SceneObject& fader = ui_kit::HiddenNode(scene, nullptr, "TutorialFader", Place::Fill());
    fader.AddComponent<engine::Canvas>().sortingOrder = kFaderOrder;
    ui_kit::Picture(fader, nullptr, theme::kDim);
    // Low on the screen, clear of the rows and the map's centre where the lifted buttons mostly are.
    engine::SceneObject& card = ui_kit::ImageNode(scene, fader, "TipCard", Place::At({0, -300}, {940, 230}),
                                                  art::Controls().panel, theme::kPanel, true);
    ui_kit::ImageNode(scene, card, "Edge", Place::TopBand(0, 6), nullptr, theme::kAccent);
    tutorial.tip = &ui_kit::Label(scene, card, "Tip", Place::Fill(24), "", {theme::kTextSize, theme::kText});
    tutorial.fader = &fader;
    engine::SceneObject& backing = ui_kit::ImageNode(scene, fader, "LiftBacking", Place::At({0, 0}, {1, 1}),
                                                     art::Controls().panel, theme::kPanel, true);
    backing.SetActive(false);

    // Training has an object of its own, as it would be inactive along with the hidden fader if it
    // sat there.
    engine::SceneObject& holder = ui_kit::HiddenNode(scene, nullptr, "Tutorial", Place::Fill());
    tutorial.training = &holder.AddComponent<Training>();
    tutorial.training->imageFader = &fader;
    tutorial.training->liftBacking = &backing;
    tutorial.training->faderText = tutorial.tip;
    // Copies the pointers in order, since a button is known by its position; null entries are kept
    // in their places.
    tutorial.training->btns.assign(watched.begin(), watched.end());
    // Comes after the assignments, so that Training wakes with its fields set.
    holder.SetActive(true);
    return tutorial;
}

}  // namespace game
