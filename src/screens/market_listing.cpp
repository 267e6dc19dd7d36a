/*
 * Builds the market in two parts: a listing panel with a hidden row for each catalogue entity that
 * is not an invention, and a separate hidden strip of four kind buttons placed on the canvas. A
 * row's click makes its MarketItem pass its values to the shared SliderController. A kind button's
 * click asks the MarketItemManager on the listing panel to show the rows of that kind, named by a
 * text key. The manager therefore has to exist before the buttons are made, and the returned
 * MarketListing gathers the pointers that other code needs.
 */
#include "screens/market_listing.h"

#include <string>

#include "content/entity_template.h"
#include "engine/widgets/canvas.h"
#include "market/market_item.h"
#include "screens/art/control_art.h"
#include "screens/art/entity_art.h"
#include "screens/art/painter.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/theme.h"

namespace game {

namespace {

using node_kit::Place;

constexpr engine::Vec2 kRowSize{theme::kRowWidth, 124};
constexpr engine::Color kRowColor{0.46f, 0.49f, 0.58f, 1};
constexpr float kRowAlpha = 0.8f;  // a chosen row turns opaque
constexpr engine::Color kSelected{1.0f, 0.72f, 0.40f, 1};

// What one kind button shows and which key it sends. Caption and key are separate on purpose: the
// button reading "Components" sends "simple".
struct KindLook {
    const char* caption;
    // The same key goes to ShowMarketItems and into kindMarks, so both must change together.
    // Navigation::ToMarket also spells out "ore" by itself.
    const char* text;     // what the listing calls the kind
    const char* refusal;  // why its button waits: nothing of the kind open yet
};
// Indexed by MarketKind, so the entries must stay in the order of that enum: kSimpleKind is 2 and
// picks "Components".
constexpr std::array<KindLook, kMarketKindCount> kKinds = {
    {{"Ores", "ore", "no ore is open to sell yet"},
     {"Alloys", "alloy", "no alloy is open to sell yet"},
     {"Components", "simple", "no component is open to sell yet"},
     {"Products", "smart", "no product is open to sell yet"}}};

// Makes one row and records its button under the entity's type. The MarketItem is given its name,
// count and price labels; the two captions never change, so nothing keeps them.
void MakeRow(engine::Scene& scene, engine::SceneObject& panel, const EntityTemplateData& entity,
             SliderController& slider, MarketListing& listing) {
    const std::string name = EntityTypeName(entity.entityType);
    engine::SceneObject& row =
        node_kit::HiddenNode(scene, &panel, name + "MarketRow", Place::At({0, 0}, kRowSize));
    // The art already has the row's colour, so the tint stays white and brings in only the
    // transparency.
    engine::Image& background = node_kit::Picture(row, art::Recolored(art::Controls().panel, kRowColor),
                                                  engine::Color::White().WithAlpha(kRowAlpha), true);
    auto& button = row.AddComponent<engine::Button>();
    button.targetGraphic = &background;
    row.AddComponent<Id>().entityType = entity.entityType;

    auto& item = row.AddComponent<MarketItem>();
    item.slider = &slider;
    item.selectedColor = kSelected;
    panel_parts::DecorNode(scene, row, "Picture", Place::Left(16, {96, 96}),
                           art::EntityPicture(entity.entityType, entity.kind));
    item.labelName = &node_kit::Label(scene, row, "Name", Place::Left(128, {330, 64}), entity.labelName,
                                      {theme::kTextSize, theme::kText, engine::TextLabel::Align::Left, true});
    // The zeros in the count and the price are only starting texts.
    item.count = &node_kit::Label(scene, row, "Count", Place::Left(480, {230, 56}, 16), "0",
                                  {theme::kTextSize, theme::kText, engine::TextLabel::Align::Left, true});
    node_kit::Label(scene, row, "CountCaption", Place::Left(480, {230, 36}, -30), "in stock",
                    {theme::kTinySize, theme::kMutedText, engine::TextLabel::Align::Left});
    item.price = &node_kit::Label(scene, row, "Price", Place::Left(760, {230, 56}, 16), "0",
                                  {theme::kTextSize, theme::kAccent, engine::TextLabel::Align::Left, true});
    node_kit::Label(scene, row, "PriceCaption", Place::Left(760, {230, 36}, -30), "$ a unit",
                    {theme::kTinySize, theme::kMutedText, engine::TextLabel::Align::Left});
    node_kit::OnClick(button, item, [](MarketItem& chosen) { chosen.SetValuesToSliderController(); });
    listing.rows[entity.entityType] = &button;
}

void MakeKinds(engine::Scene& scene, engine::SceneObject& canvas, MarketListing& listing) {
    // Stretched across the canvas and fixed to its bottom edge. It starts 84 below the combined
    // top of the tabs, monitor and sell strip and is 76 high, so it ends 8 below that top.
    const Place place{{0, 0},
                      {1, 0},
                      {0.5f, 0},
                      {0, 76},
                      {0, theme::kTabsHeight + theme::kMonitorHeight + theme::kSellStripHeight - 84}};
    listing.kindsPanel = &node_kit::Node(scene, &canvas, "MarketKinds", place);
    // Four buttons leave three gaps of 12, and the 3 is written out, so a fifth kind would need it
    // changed. For a row width of 1036 this gives (1036 - 36) / 4 = 250.
    const float width = (theme::kRowWidth - 3 * 12) / static_cast<float>(kMarketKindCount);
    for (int i = 0; i < kMarketKindCount; ++i) {
        const KindLook& look = kKinds[static_cast<std::size_t>(i)];
        // The strip is as wide as the canvas, so the first term centres the buttons over the rows.
        // Each next button starts one width and one gap further on: 262 in the example above.
        const float x = (theme::kScreenWidth - theme::kRowWidth) / 2 + static_cast<float>(i) * (width + 12);
        engine::Button* kind =
            node_kit::MakeButton(scene, *listing.kindsPanel, std::string(look.caption) + "Kind",
                                 Place::Left(x, {width, 72}), theme::kSteel, look.caption, nullptr,
                                 {theme::kSmallSize, theme::kText, engine::TextLabel::Align::Center, true})
                .button;
        engine::SceneObject& object = kind->GetSceneObject();
        panel_parts::AnswerWhenUnavailable(*kind, &object.AddComponent<engine::CanvasGroup>(), look.refusal);
        engine::SceneObject& mark =
            panel_parts::DecorNode(scene, object, "Chosen", {{0, 0}, {1, 0}, {0.5f, 0}, {-28, 12}, {0, 4}},
                                   art::Controls().pill, theme::kAccent)
                .GetSceneObject();
        // Hidden until the listing first shows a kind.
        mark.SetActive(false);
        // Pairs the key with its mark, so that the manager can tell which mark belongs to the kind
        // it shows.
        listing.manager->kindMarks.emplace_back(look.text, &mark);
        const std::string text = look.text;
        node_kit::OnClick(*kind, *listing.manager,
                          [text](MarketItemManager& manager) { manager.ShowMarketItems(text); });
        listing.kinds[static_cast<std::size_t>(i)] = kind;
    }
    listing.kindsPanel->SetActive(false);
}

}  // namespace

MarketListing BuildMarketListing(engine::Scene& scene, engine::SceneObject& panel,
                                 engine::SceneObject& canvas, const Catalogue& catalogue,
                                 SliderController& slider) {
    MarketListing listing;
    // Comes first because MakeKinds dereferences the manager, both to add the marks and to attach
    // the clicks.
    listing.manager = &panel.AddComponent<MarketItemManager>();
    // The panel switcher sizes the listing to its rows, so the list does not fit itself.
    panel_parts::RowList(panel, kRowSize, 12, false);
    for (const EntityTemplateData& entity : catalogue.entities) {
        // Rows are made for closed entities too; whether an entity is open is not asked here.
        if (entity.kind != EntityKind::Invention) {
            MakeRow(scene, panel, entity, slider, listing);
        }
    }
    MakeKinds(scene, canvas, listing);
    return listing;
}

}  // namespace game
