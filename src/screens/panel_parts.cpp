/*
 * Assembles widgets that panels share out of the simpler nodes of node_kit. Each builder creates
 * its objects under the parent it is given and returns the parts the caller needs later, such as a
 * progress fill, the clock's labels or a button. Texts and fills that change start at a neutral
 * value, and no press is given an action here, so the caller has to wire the buttons and keep the
 * values up to date.
 */
#include "screens/panel_parts.h"

#include "screens/art/control_art.h"
#include "screens/content_fitter.h"
#include "screens/theme.h"
#include "ui/unavailable_button.h"

namespace game::panel_parts {

using node_kit::Place;

// The object must already carry an Image, as the lookup is dereferenced at once. DecorNode meets
// this by making the object with ImageNode.
engine::Image& Decor(engine::SceneObject& object) {
    auto& image = *object.GetComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

engine::Image& DecorNode(engine::Scene& scene, engine::SceneObject& parent, const std::string& name,
                         const Place& place, engine::PictureRef picture, engine::Color color, bool sliced) {
    return Decor(node_kit::ImageNode(scene, parent, name, place, std::move(picture), color, sliced));
}

// Call it once per panel, since each call adds a grid and, with fitHeight, a fitter. Without
// fitHeight the panel's height is left to the caller.
engine::GridLayout& RowList(engine::SceneObject& panel, engine::Vec2 rowSize, float spacing, bool fitHeight) {
    auto& grid = panel.AddComponent<engine::GridLayout>();
    grid.constraint = engine::GridLayout::Constraint::FixedColumnCount;
    grid.constraintCount = 1;
    grid.cellSize = rowSize;
    grid.spacing = {0, spacing};
    // Centres the single column on the screen's width, which assumes a panel as wide as the
    // screen. The cast drops a fraction: a row 81 narrower than the screen gets 40 on the left.
    grid.paddingLeft = static_cast<int>((theme::kScreenWidth - rowSize.x) / 2);
    grid.paddingTop = 16;
    grid.paddingBottom = 24;
    if (fitHeight) {
        panel.AddComponent<ContentFitter>().grid = &grid;
    }
    return grid;
}

// Each field and colon has a fixed place of its own, so changing digits never shift their
// neighbours. Callers read the result by index as hours, minutes and seconds, from left to right.
std::array<engine::TextLabel*, 3> Clock(engine::Scene& scene, engine::SceneObject& parent, float left,
                                        float y, float fontSize, float fieldWidth) {
    const node_kit::LabelStyle style{fontSize, theme::kText, engine::TextLabel::Align::Center, true};
    const float colon = fontSize * 0.5f;
    std::array<engine::TextLabel*, 3> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // A field and the colon after it make one step. With left 0, fields of 44 and a font size
        // of 30, the colon is 15 wide, the fields start at 0, 59 and 118, and the clock ends at
        // 162.
        const float x = left + static_cast<float>(i) * (fieldWidth + colon);
        fields[i] = &node_kit::Label(scene, parent, "Clock" + std::to_string(i),
                                     Place::Left(x, {fieldWidth, fontSize + 12}, y), "00", style);
        // Only the first two fields are followed by a colon.
        if (i + 1 < fields.size()) {
            node_kit::Label(scene, parent, "Colon" + std::to_string(i),
                            Place::Left(x + fieldWidth, {colon, fontSize + 12}, y), ":", style);
        }
    }
    return fields;
}

// The track is made before the fill, which lies over it at the same place. The caller moves the
// bar by setting fillAmount on the returned image, which starts empty.
engine::Image& ProgressBar(engine::Scene& scene, engine::SceneObject& parent, const Place& place) {
    const auto& art = art::Controls();
    engine::SceneObject& bar = node_kit::Node(scene, &parent, "Cycle", place);
    DecorNode(scene, bar, "Track", Place::Fill(), art.pill, theme::kRowDark, true);
    engine::Image& fill = DecorNode(scene, bar, "Progress", Place::Fill(), art.pill, theme::kAccent);
    fill.type = engine::Image::Type::Filled;
    fill.fillAmount = 0;
    return fill;
}

// Anchors and pivot are all at the parent's top right corner, so the negative offset moves the
// button inwards: it covers 24 to 134 from both edges.
engine::Button& CloseButton(engine::Scene& scene, engine::SceneObject& card, const std::string& name) {
    return *node_kit::MakeButton(scene, card, name, {{1, 1}, {1, 1}, {1, 1}, {110, 110}, {-24, -24}},
                                 theme::kRowDark, "", art::Controls().cross)
                .button;
}

// The card is a child of the dim, so switching the panel's object shows or hides both. The outside
// button has no action yet; the caller has to give it the one that closes the panel.
DismissibleCard MakeDismissibleCard(engine::Scene& scene, engine::SceneObject& parent,
                                    const std::string& name, const node_kit::Place& cardPlace) {
    DismissibleCard made;
    // ImageNode is used here and not DecorNode, because the dim has to receive the taps that land
    // outside the card.
    made.panel = &node_kit::ImageNode(scene, parent, name, Place::Fill(), nullptr, theme::kDim);
    made.outside = &made.panel->AddComponent<engine::Button>();
    made.card = &node_kit::ImageNode(scene, *made.panel, "Card", cardPlace, art::Controls().panel,
                                     theme::kPanel, true);
    made.card->AddComponent<engine::Button>();  // no action: a tap on the card stays on the card
    return made;
}

// Fills its parent, so make it after the widgets it should cover. The price is returned as the
// label's scene object with an empty text, for the owner to fill.
LockedCover MakeLockedCover(engine::Scene& scene, engine::SceneObject& parent, const std::string& title,
                            const std::string& hint) {
    const auto& art = art::Controls();
    node_kit::ButtonParts parts = node_kit::BareButton(scene, parent, "Open", Place::Fill(), theme::kRowDark);
    engine::SceneObject& cover = parts.button->GetSceneObject();
    DecorNode(scene, cover, "Lock", Place::Left(40, {90, 90}), art.lock, theme::kMutedText);
    node_kit::Label(scene, cover, "Caption", Place::Left(160, {520, 70}, 26), title,
                    {theme::kTitleSize, theme::kText, engine::TextLabel::Align::Left, true});
    node_kit::Label(scene, cover, "Hint", Place::Left(160, {520, 44}, -36), hint,
                    {theme::kSmallSize, theme::kMutedText, engine::TextLabel::Align::Left});
    LockedCover result;
    result.button = parts.button;
    result.price = &node_kit::Label(scene, cover, "OpenPrice", Place::Right(40, {300, 70}), "",
                                    {theme::kTitleSize, theme::kText, engine::TextLabel::Align::Right, true})
                        .GetSceneObject();
    return result;
}

// Adds a component to the button's own object, so call it once per button. The reason is stored
// and not evaluated here, which lets its text depend on the state at the time it is asked;
// whatever it captures must live as long as the component.
void AnswerWhenUnavailable(engine::Button& button, engine::CanvasGroup* face,
                           std::function<std::string()> reason) {
    auto& unavailable = button.GetSceneObject().AddComponent<UnavailableButton>();
    unavailable.button = &button;
    unavailable.face = face;
    unavailable.reason = std::move(reason);
}

// The lambda keeps its own copy of the text, so the caller's string may go. Being a callable and
// not a string, it selects the other overload and does not call this one again.
void AnswerWhenUnavailable(engine::Button& button, engine::CanvasGroup* face, const std::string& reason) {
    AnswerWhenUnavailable(button, face, [reason] { return reason; });
}

}  // namespace game::panel_parts
