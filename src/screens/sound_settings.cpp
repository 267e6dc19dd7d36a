/*
 * Builds the settings overlay and connects its buttons to three receivers: the sound manager,
 * which holds the settings, SoundUI, which shows them, and SaveTransfer, which moves the save.
 * Both view components sit on the overlay rather than on the panel, so hiding the panel doesn't
 * switch their object off. A click can reach more than one receiver, and the handlers are
 * registered in the order in which they are meant to act.
 */
#include "screens/sound_settings.h"

#include <string>

#include "engine/widgets/canvas.h"
#include "screens/art/control_art.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/theme.h"
#include "ui/save_transfer.h"

namespace game {

namespace {

using node_kit::Place;

// Places the panel over canvases with a lower order, while the splash, at 100, still covers it.
constexpr int kOverlayOrder = 21;

// A toggle: its caption, the picture of the setting switched off, and over it the picture of the setting
// switched on, which the panel shows and hides.
engine::Button& Toggle(engine::Scene& scene, engine::SceneObject& card, const std::string& name, float y,
                       const std::string& caption, const engine::PictureRef& on,
                       const engine::PictureRef& off, engine::SceneObject*& onIcon) {
    node_kit::ButtonParts parts =
        node_kit::BareButton(scene, card, name, Place::At({0, y}, {760, 150}), theme::kRow);
    engine::SceneObject& button = parts.button->GetSceneObject();
    node_kit::Label(scene, button, "Caption", Place::Left(40, {400, 90}), caption,
                    {theme::kTitleSize, theme::kText, engine::TextLabel::Align::Left, true});
    // Both pictures take the same place and size. The switched-off one is made first and stays
    // put, so hiding the other is enough to reveal it.
    panel_parts::DecorNode(scene, button, "Off", Place::Right(40, {110, 110}), off, theme::kMutedText);
    // Written through the reference into the caller's own field, so the panel gets hold of the
    // icon without a separate step.
    onIcon = &panel_parts::DecorNode(scene, button, "On", Place::Right(40, {110, 110}), on, theme::kAccent)
                  .GetSceneObject();
    return *parts.button;
}

// At x of -195 and 195, two buttons 370 wide cover -380 to -10 and 10 to 380: a gap of 20 between
// them, and outer edges in line with the toggles, which are 760 wide.
engine::Button& SaveButton(engine::Scene& scene, engine::SceneObject& card, const std::string& name, float x,
                           const std::string& caption) {
    return *node_kit::MakeButton(scene, card, name, Place::At({x, -200}, {370, 130}), theme::kRow, caption,
                                 nullptr,
                                 {theme::kTextSize, theme::kText, engine::TextLabel::Align::Center, true})
                .button;
}

}  // namespace

SoundSettings BuildSoundSettings(engine::Scene& scene, SoundManager& sounds) {
    const auto& art = art::Controls();
    SoundSettings settings;
    engine::SceneObject& overlay = node_kit::HiddenNode(scene, nullptr, "SoundOverlay", Place::Fill());
    overlay.AddComponent<engine::Canvas>().sortingOrder = kOverlayOrder;
    auto& ui = overlay.AddComponent<SoundUI>();
    settings.ui = &ui;

    const panel_parts::DismissibleCard dismissible =
        panel_parts::MakeDismissibleCard(scene, overlay, "SoundPanel", Place::At({0, 100}, {880, 820}));
    engine::SceneObject& panel = *dismissible.panel;
    engine::SceneObject& card = *dismissible.card;
    node_kit::Label(scene, card, "Title", Place::TopBand(40, 80), "Settings",
                    {64, theme::kAccent, engine::TextLabel::Align::Center, true});
    // With a height of 150 the toggles cover 225 to 75 and 45 to -105, and the save buttons start
    // at -135, so the rows stand 30 apart. A change to one y or height needs the others moved too.
    settings.music = &Toggle(scene, card, "Music", 150, "Music", art.noteBadge, art.noteOff, ui.music);
    settings.sound = &Toggle(scene, card, "Sound", -30, "Sounds", art.speakerBadge, art.speakerOff, ui.sound);
    // The label belongs to the panel's card but is handed to the sound manager, and it starts
    // empty.
    sounds.text = &node_kit::Label(scene, card, "Track", Place::BottomBand(40, 50), "",
                                   {theme::kSmallSize, theme::kMutedText});
    settings.exportSave = &SaveButton(scene, card, "ExportSave", -195, "Export save");
    settings.importSave = &SaveButton(scene, card, "ImportSave", 195, "Import save");
    settings.close = &panel_parts::CloseButton(scene, card);
    // The view gets the panel before it is hidden, so the pointer is in place for the first
    // ShowSoundPanel call.
    ui.soundPanel = &panel;
    panel.SetActive(false);

    // The sound manager flips the saved switch (and starts or pauses the music); the panel flips its
    // icon and its own view: one press, each flipped once, all three in agreement.
    node_kit::OnClick(*settings.music, sounds, [](SoundManager& manager) { manager.ChangeStateMusic(); });
    node_kit::OnClick(*settings.music, ui, [](SoundUI& panelView) { panelView.ClickMusicBtn(); });
    node_kit::OnClick(*settings.sound, sounds, [](SoundManager& manager) { manager.ChangeStateSoundFx(); });
    node_kit::OnClick(*settings.sound, ui, [](SoundUI& panelView) { panelView.ClickSoundBtn(); });
    auto& transfer = overlay.AddComponent<SaveTransfer>();
    node_kit::OnClick(*settings.exportSave, transfer, [](SaveTransfer& save) { save.ClickExport(); });
    node_kit::OnClick(*settings.importSave, transfer, [](SaveTransfer& save) { save.ClickImport(); });
    // The save buttons answer on the message monitor, which the panel would dim: they close it too.
    for (engine::Button* leave :
         {settings.close, dismissible.outside, settings.exportSave, settings.importSave}) {
        // The two save buttons already have a handler from above, so one press both starts the
        // transfer and closes the panel. The close button and the area outside the card have just
        // this one.
        node_kit::OnClick(*leave, ui, [](SoundUI& panelView) { panelView.ShowSoundPanel(); });
    }
    return settings;
}

}  // namespace game
