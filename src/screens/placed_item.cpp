/*
 * Builds the hidden item that stands for one product on a production line. The item's root carries
 * the SmartMine that drives the clock and bar, while the ingredients' column is a button with an
 * indicator of its own. Widgets are created first and their pointers stored in these components,
 * all while the item is hidden, so the links are in place before the behaviours are created on
 * showing. The catalogue is needed only to look up the ingredients' pictures.
 */
#include "screens/placed_item.h"

#include <string>

#include "core/base_entity.h"
#include "production/ingredients_idicator.h"
#include "production/smart_mine.h"
#include "screens/art/control_art.h"
#include "screens/art/entity_art.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/theme.h"

namespace game {

namespace {

using node_kit::Place;

// Half the height is 130, and the content is placed from the middle: the name at 80, the batch at
// 26, the clock at -30 and the bar at -82.
constexpr engine::Vec2 kItemSize{theme::kRowWidth, 260};
constexpr float kContentLeft = 168;
// The widest content, 420 from 168, ends at 588, which leaves 12 before the ingredients.
constexpr float kIngredientsLeft = 600;
constexpr float kIngredientRow = 56;

// Fills the mine's widget pointers, so the mine must already be on the item. The clock and the bar
// are direct children of the item.
void MakeClock(engine::Scene& scene, engine::SceneObject& item, SmartMine& mine) {
    mine.progressBar = &panel_parts::ProgressBar(scene, item, Place::Left(kContentLeft, {400, 36}, -82));
    const auto clock = panel_parts::Clock(scene, item, kContentLeft, -30, theme::kSmallSize, 44);
    mine.hoursTxt = clock[0];
    mine.minutesTxt = clock[1];
    mine.secondsTxt = clock[2];
}

// One line per ingredient: its picture and its stock against one batch. A press shows their names.
void MakeIngredients(engine::Scene& scene, engine::SceneObject& item, const EntityTemplateData& product,
                     const Catalogue& catalogue) {
    // A product without ingredients gets neither the column nor its indicator, so code that looks
    // for the indicator must allow for its absence.
    if (product.ingredients.empty()) {
        return;
    }
    // Grows with the number of ingredients, with a margin of 8 above and below in the button. Four
    // lines need 4 * 56 + 16 = 240 and fit the item's 260; a fifth would need 296.
    const float height = kIngredientRow * static_cast<float>(product.ingredients.size());
    node_kit::ButtonParts parts =
        node_kit::BareButton(scene, item, "Ingredients", Place::Left(kIngredientsLeft, {250, height + 16}),
                             theme::kRowDark.WithAlpha(0.6f));
    engine::SceneObject& column = parts.button->GetSceneObject();
    auto& indicator = column.AddComponent<IngredientsIdicator>();
    indicator.redColor = theme::kShortColor;
    indicator.ingredients = product.ingredients;
    for (std::size_t i = 0; i < product.ingredients.size(); ++i) {
        const EntityType type = product.ingredients[i];
        // Centre of line i, counted from the top. Three ingredients give a height of 168 and
        // centres at 84 - 28 = 56, then 0, then -56.
        const float y = height / 2 - kIngredientRow * (static_cast<float>(i) + 0.5f);
        const EntityTemplateData* ingredient = catalogue.Find(type);
        // An ingredient the catalogue lacks only loses its picture. Its label is still made below,
        // because prefTexts has to hold one entry per ingredient in the same order.
        if (ingredient != nullptr) {
            panel_parts::DecorNode(scene, column, "Picture" + std::to_string(i), Place::Left(10, {46, 46}, y),
                                   art::EntityPicture(type, ingredient->kind));
        }
        indicator.prefTexts.push_back(
            &node_kit::Label(scene, column, "Stock" + std::to_string(i), Place::Left(64, {180, 48}, y), "",
                             {theme::kSmallSize, theme::kText, engine::TextLabel::Align::Left, true})
                 .GetSceneObject());
    }
    // Bound to the indicator as the target, so the column of a cloned item shows its own names.
    node_kit::OnClick(*parts.button, indicator,
                      [](IngredientsIdicator& names) { names.ShowHintForThreeSeconds(); });
}

}  // namespace

// Returns the item still hidden; showing it is left to the caller. Its children may be added
// freely before that, but the mine has to exist before MakeClock is called.
engine::SceneObject& BuildPlacedItem(engine::Scene& scene, engine::SceneObject& container,
                                     const EntityTemplateData& product, const Catalogue& catalogue) {
    const auto& art = art::Controls();
    const std::string name = EntityTypeName(product.entityType);
    engine::SceneObject& item =
        node_kit::HiddenNode(scene, &container, name + "Item", Place::At({0, 0}, kItemSize));
    node_kit::Picture(item, art.panel, theme::kRow, true);
    item.AddComponent<Id>().entityType = product.entityType;
    auto& mine = item.AddComponent<SmartMine>();
    mine.entityType = product.entityType;

    panel_parts::DecorNode(scene, item, "Picture", Place::Left(22, {126, 126}, 20),
                           art::EntityPicture(product.entityType, product.kind));
    node_kit::Label(scene, item, "Name", Place::Left(kContentLeft, {420, 64}, 80), product.labelName,
                    {theme::kTitleSize, theme::kText, engine::TextLabel::Align::Left, true});
    // This text is written once from the product's template and is not linked to the mine, so a
    // batch size that changed later would not show here.
    node_kit::Label(scene, item, "Batch", Place::Left(kContentLeft, {420, 44}, 26),
                    "makes " + std::to_string(product.minedCountPerCycle) + " a cycle",
                    {theme::kSmallSize, theme::kAccent, engine::TextLabel::Align::Left});
    MakeClock(scene, item, mine);
    MakeIngredients(scene, item, product, catalogue);
    return item;
}

}  // namespace game
