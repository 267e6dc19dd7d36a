/*
 * Builds the panel a factory slot is filled from: a header with the way back, then a row for each
 * catalogue entity whose kind equals look.makes, in catalogue order. A row's click hands its
 * product to the line's FactoryItemManager and makes the same move to the section as the back
 * button. Rows start hidden and carry an Id, a ContainerItem and an ItemElementsLoader, which are
 * given the open button and the price and clock labels to work on. The CustomItemManager joins the
 * panel last, when the rows are already in place, and takes the first matching product as its
 * firstEntityType.
 */
#include "screens/item_selection_list.h"

#include <cctype>
#include <string>

#include "production/container_item.h"
#include "production/item_elements_loader.h"
#include "screens/art/control_art.h"
#include "screens/art/entity_art.h"
#include "screens/art/painter.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/theme.h"

namespace game {

namespace {

using node_kit::Place;

constexpr engine::Vec2 kRowSize{theme::kRowWidth, 200};

// "20 iron  10 carbon": what one batch takes.
std::string RecipeText(const EntityTemplateData& product, const Catalogue& catalogue) {
    std::string text;
    // Ingredients and counts are parallel lists matched by index. Stopping at the end of the
    // shorter one keeps both reads in range, so with three ingredients and two counts the third
    // ingredient is left out.
    for (std::size_t i = 0; i < product.ingredients.size() && i < product.ingredientCount.size(); ++i) {
        const EntityTemplateData* ingredient = catalogue.Find(product.ingredients[i]);
        // An ingredient the catalogue does not hold is named after its type, so its count still
        // has a name beside it.
        std::string name =
            ingredient != nullptr ? ingredient->labelName : EntityTypeName(product.ingredients[i]);
        // The cast matters: tolower is undefined for negative values other than EOF, and a plain
        // char may be negative.
        for (char& c : name) {
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        // Text is empty only for the first entry, so the gap goes between entries and never at the
        // ends.
        text += (text.empty() ? "" : "   ") + std::to_string(product.ingredientCount[i]) + " " + name;
    }
    return text.empty() ? "needs nothing" : text;
}

// The back button is returned with no click attached; BuildItemSelectionList wires it, as it holds
// the Navigation.
engine::Button& MakeHeader(engine::Scene& scene, engine::SceneObject& panel, const FactoryLineLook& look) {
    const auto& art = art::Controls();
    engine::SceneObject& header = node_kit::Node(scene, &panel, "Header", Place::At({0, 0}, kRowSize));
    engine::Button& back =
        *node_kit::MakeButton(scene, header, "Back", Place::Left(0, {200, 110}), theme::kSteel, "Back",
                              nullptr,
                              {theme::kTextSize, theme::kText, engine::TextLabel::Align::Center, true})
             .button;
    panel_parts::DecorNode(scene, header, "Swap", Place::Left(230, {70, 70}), art.swap, theme::kAccent);
    node_kit::Label(scene, header, "Title", Place::Left(320, {700, 80}), look.listTitle,
                    {theme::kTitleSize, theme::kText, engine::TextLabel::Align::Left, true});
    return back;
}

// The row opens through the invention map, never here, so its open button stays hidden.
void MakeHiddenOpenButton(engine::Scene& scene, engine::SceneObject& row, ContainerItem& item) {
    node_kit::ButtonParts parts = node_kit::BareButton(scene, row, "Open", Place::Fill(), theme::kRowDark);
    // The item is given the button's scene object, not the button. The price label is its child,
    // so switching that one object off or on covers both.
    item.openBtn = &parts.button->GetSceneObject();
    item.openPrice = &node_kit::Label(scene, *item.openBtn, "OpenPrice", Place::Fill(20), "",
                                      {theme::kTitleSize, theme::kText})
                          .GetSceneObject();
    item.redColor = theme::kShortColor;
    node_kit::OnClick(*parts.button, item, [](ContainerItem& row) { row.OpenItem(); });
    item.openBtn->SetActive(false);
}

// Hides the row before adding its components, then returns its button without a click, which the
// caller attaches.
engine::Button& MakeRow(engine::Scene& scene, engine::SceneObject& panel, const EntityTemplateData& product,
                        const Catalogue& catalogue) {
    const auto& art = art::Controls();
    const std::string name = EntityTypeName(product.entityType);
    engine::SceneObject& row =
        node_kit::HiddenNode(scene, &panel, name + "Choice", Place::At({0, 0}, kRowSize));
    engine::Image& background =
        node_kit::Picture(row, art::Recolored(art.panel, theme::kRow), engine::Color::White(), true);
    auto& button = row.AddComponent<engine::Button>();
    button.targetGraphic = &background;
    row.AddComponent<Id>().entityType = product.entityType;
    auto& item = row.AddComponent<ContainerItem>();
    auto& labels = row.AddComponent<ItemElementsLoader>();
    // The price is looked up from the row itself, the object that carries the Id set above.
    labels.priceSource = &row;

    panel_parts::DecorNode(scene, row, "Picture", Place::Left(22, {120, 120}),
                           art::EntityPicture(product.entityType, product.kind));
    node_kit::Label(scene, row, "Name", Place::Left(164, {500, 60}, 50), product.labelName,
                    {theme::kTitleSize, theme::kText, engine::TextLabel::Align::Left, true});
    node_kit::Label(scene, row, "Recipe", Place::Left(164, {600, 44}, -4), RecipeText(product, catalogue),
                    {theme::kSmallSize, theme::kMutedText, engine::TextLabel::Align::Left});
    // This box runs from 164 to 764, past the start of the price at 560, so a text wider than 396
    // would run into the price.
    node_kit::Label(scene, row, "Batch", Place::Left(164, {600, 40}, -54),
                    "makes " + std::to_string(product.minedCountPerCycle) + " a cycle, worth",
                    {theme::kSmallSize, theme::kAccent, engine::TextLabel::Align::Left});
    labels.price =
        &node_kit::Label(scene, row, "Price", Place::Left(560, {180, 40}, -54), "",
                         {theme::kSmallSize, theme::kAccent, engine::TextLabel::Align::Left, true});
    // The clock's labels come in the order hours, minutes, seconds, and the three indexes below
    // must keep to it.
    const auto clock = panel_parts::Clock(scene, row, 790, 0, theme::kTextSize, 52);
    labels.hoursTxt = clock[0];
    labels.minutesTxt = clock[1];
    labels.secondsTxt = clock[2];
    MakeHiddenOpenButton(scene, row, item);
    return button;
}

}  // namespace

ItemSelectionList BuildItemSelectionList(engine::Scene& scene, engine::SceneObject& panel,
                                         const FactoryLineLook& look, const Catalogue& catalogue,
                                         FactoryItemManager& line, const Navigation& navigation) {
    ItemSelectionList list;
    panel_parts::RowList(panel, kRowSize, theme::kGap);

    list.back = &MakeHeader(scene, panel, look);
    navigation.ToSection(*list.back, look.sectionPanel, look.tab);
    const EntityTemplateData* head = nullptr;
    for (const EntityTemplateData& entity : catalogue.entities) {
        if (entity.kind != look.makes) {
            continue;
        }
        // Once set, head is assigned to itself, so it stays on the first match.
        head = head != nullptr ? head : &entity;
        engine::Button& row = MakeRow(scene, panel, entity, catalogue);
        // The click comes after this loop has ended, so the handler captures its own copy of the
        // type.
        const EntityType type = entity.entityType;
        node_kit::OnClick(row, line,
                          [type](FactoryItemManager& owner) { owner.ReplaceScrollItemByOther(type); });
        navigation.ToSection(row, look.sectionPanel, look.tab);
        list.rows[type] = &row;
    }
    list.list = &panel.AddComponent<CustomItemManager>();
    // With no product of the line's kind the list has only its header, and None stands for the
    // missing first product.
    list.list->firstEntityType = head != nullptr ? head->entityType : EntityType::None;
    return list;
}

}  // namespace game
