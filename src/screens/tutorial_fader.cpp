/*
 * Builds the tutorial's overlay and the component that drives it, as two separate root nodes that
 * both start hidden. The fader root carries the dimming picture, the tip card and the backing; the
 * other root carries the training component. The component receives its references while its node
 * is still hidden, and that node is switched on last.
 */
#include "screens/tutorial_fader.h"

#include "engine/widgets/canvas.h"
#include "screens/art/control_art.h"
#include "screens/node_kit.h"
#include "screens/theme.h"
#include "screens/tip_card_place.h"

namespace game {

namespace {

using node_kit::Place;

constexpr int kFaderOrder = 50;

}  // namespace

TutorialFader BuildTutorialFader(engine::Scene& scene, const WatchedButtons& watched) {
    TutorialFader tutorial;
    engine::SceneObject& fader = node_kit::HiddenNode(scene, nullptr, "TutorialFader", Place::Fill());
    fader.AddComponent<engine::Canvas>().sortingOrder = kFaderOrder;
    node_kit::Picture(fader, nullptr, theme::kDim);
    engine::SceneObject& card =
        node_kit::ImageNode(scene, fader, "TipCard",
                            {{0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f}, {940, 230}, {0, TipCardPlace::kFromBottom}},
                            art::Controls().panel, theme::kPanel, true);
    fader.AddComponent<TipCardPlace>().card = card.GetRectTransform();
    node_kit::ImageNode(scene, card, "Edge", Place::TopBand(0, 6), nullptr, theme::kAccent);
    tutorial.tip =
        &node_kit::Label(scene, card, "Tip", Place::Fill(24), "", {theme::kTextSize, theme::kText});
    tutorial.fader = &fader;
    // The size of one by one is only a starting value; the node stays inactive and is handed to
    // the training component below.
    engine::SceneObject& backing = node_kit::ImageNode(scene, fader, "LiftBacking", Place::At({0, 0}, {1, 1}),
                                                       art::Controls().panel, theme::kPanel, true);
    backing.SetActive(false);

    // A root of its own, not a child of the fader: under the fader it would be inactive whenever
    // the fader is hidden.
    engine::SceneObject& holder = node_kit::HiddenNode(scene, nullptr, "Tutorial", Place::Fill());
    tutorial.training = &holder.AddComponent<Training>();
    tutorial.training->imageFader = &fader;
    tutorial.training->liftBacking = &backing;
    tutorial.training->faderText = tutorial.tip;
    // Copied in order, so an index into the list is still a `WatchedButton` position.
    tutorial.training->btns.assign(watched.begin(), watched.end());
    // Must stay after the assignments above, so that the component never runs with its references
    // unset.
    holder.SetActive(true);
    return tutorial;
}

}  // namespace game
