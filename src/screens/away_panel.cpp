/*
 * Builds the card shown after an absence, with its texts, and wires it to an AwaySummary component
 * on the overlay. The labels start empty and the component gets pointers to them. Both the button
 * and a press outside the card lead to the same Close call.
 */
#include "screens/away_panel.h"

#include "engine/widgets/canvas.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/theme.h"

namespace game {

namespace {

using node_kit::Place;

constexpr int kOverlayOrder = 30;

}  // namespace

AwayPanel BuildAwayPanel(engine::Scene& scene) {
    AwayPanel built;
    engine::SceneObject& overlay = node_kit::HiddenNode(scene, nullptr, "AwayOverlay", Place::Fill());
    overlay.AddComponent<engine::Canvas>().sortingOrder = kOverlayOrder;
    auto& summary = overlay.AddComponent<AwaySummary>();
    built.summary = &summary;

    const panel_parts::DismissibleCard dismissible =
        panel_parts::MakeDismissibleCard(scene, overlay, "AwayPanel", Place::At({0, 60}, {920, 900}));
    engine::SceneObject& card = *dismissible.card;
    node_kit::Label(scene, card, "Title", Place::TopBand(40, 80), "While you were away",
                    {64, theme::kAccent, engine::TextLabel::Align::Center, true});
    summary.awayText = &node_kit::Label(scene, card, "Away", Place::TopBand(140, 60), "",
                                        {theme::kTextSize, theme::kMutedText});
    // 6 * 56 is 336, and 230 + 336 = 566 stays short of the Cap label's 600.
    summary.gainsText =
        &node_kit::Label(scene, card, "Gains", Place::TopBand(230, 6 * 56), "",
                         {theme::kTextSize, theme::kText, engine::TextLabel::Align::Center, true});
    summary.capText = &node_kit::Label(scene, card, "Cap", Place::TopBand(600, 50), "",
                                       {theme::kSmallSize, theme::kMutedText});
    built.ok =
        node_kit::MakeButton(scene, card, "Ok", {{0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {560, 130}, {0, 50}},
                             theme::kAccent, "Continue", nullptr,
                             {theme::kTitleSize, theme::kRowDark, engine::TextLabel::Align::Center, true})
            .button;
    built.outside = dismissible.outside;
    summary.panel = dismissible.panel;
    // Hidden before the overlay is switched on below, so that building the panel doesn't show it.
    dismissible.panel->SetActive(false);
    for (engine::Button* leave : {built.ok, built.outside}) {
        node_kit::OnClick(*leave, summary, [](AwaySummary& panel) { panel.Close(); });
    }
    // Comes last, so the summary has its labels and panel set before its overlay becomes active.
    overlay.SetActive(true);
    return built;
}

}  // namespace game
