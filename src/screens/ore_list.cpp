/*
 * Builds the panel that lists the ores, one row under another. The catalogue's ores are first put
 * in chain order, and the order in which rows are made from them is the order the panel's grid
 * gets them in. Each row is a hidden object that carries its components, and the helpers create
 * the widgets and store pointers to them in those components, so a component has to be added
 * before the helper that fills it runs. The presses are wired here to the row's own item, while
 * the two buttons of each row also go back to the caller, keyed by entity type.
 */
#include "screens/ore_list.h"

#include <algorithm>
#include <string>

#include "production/incrementor.h"
#include "production/item_manager.h"
#include "production/mine.h"
#include "production/mining_ore_item.h"
#include "production/small_progress_bar.h"
#include "screens/art/control_art.h"
#include "screens/art/entity_art.h"
#include "screens/art/painter.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/theme.h"

namespace game {

namespace {

using node_kit::Place;

// Serves both as the grid's cell size and as the size each row is made with, so the two agree.
constexpr engine::Vec2 kRowSize{theme::kRowWidth, 250};
// The picture starts at 22 and is 126 wide, so it ends at 148 and leaves a gap of 20 before the
// content.
constexpr float kContentLeft = 168;

// The clock of one cycle: a progress bar and the time left as hours, minutes and seconds.
Mine& MakeMine(engine::Scene& scene, engine::SceneObject& row, EntityType ore) {
    // Left centres vertically and y grows upwards, so -72 puts the clock line below the row's
    // middle, under the name at 70 and the speed at 20. Inside it the bar takes 330 and the clock
    // starts at 344, a gap of 14.
    engine::SceneObject& object =
        node_kit::Node(scene, &row, "Mine", Place::Left(kContentLeft, {540, 40}, -72));
    auto& mine = object.AddComponent<Mine>();
    mine.entityType = ore;
    mine.progressBar = &panel_parts::ProgressBar(scene, object, Place::Left(0, {330, 36}));
    const auto clock = panel_parts::Clock(scene, object, 344, 0, theme::kSmallSize, 44);
    mine.hoursTxt = clock[0];
    mine.minutesTxt = clock[1];
    mine.secondsTxt = clock[2];
    return mine;
}

// Lays six pairs of pills, a dark slot that stays visible and a lit step at the same place that
// starts inactive, so the indicator shows empty at first. Without settings every threshold becomes
// 0.
void MakeSpeedSteps(engine::Scene& scene, engine::SceneObject& row, SmallProgressBar& steps,
                    const OreRowSettings* settings) {
    const auto& art = art::Controls();
    // The component has separate named fields, so these two tables of their addresses let one loop
    // fill them. Both must list the fields in the same order, as index i pairs an image with its
    // threshold.
    engine::SceneObject** images[] = {&steps.firstImg,  &steps.secondImg, &steps.thirdImg,
                                      &steps.fourthImg, &steps.fifthImg,  &steps.sixthImg};
    float* values[] = {&steps.firstImgValue,  &steps.secondImgValue, &steps.thirdImgValue,
                       &steps.fourthImgValue, &steps.fifthImgValue,  &steps.sixthImgValue};
    for (int i = 0; i < 6; ++i) {
        // Steps are 30 wide and 38 apart, so gaps are 8: the first starts at 168 + 300 = 468, just
        // past the speed label that ends at 458, and the last at 468 + 5 * 38 = 658. The y of 20
        // is the speed label's, which keeps them on one line.
        const Place place = Place::Left(kContentLeft + 300 + static_cast<float>(i) * 38, {30, 18}, 20);
        panel_parts::DecorNode(scene, row, "StepSlot" + std::to_string(i), place, art.pill, theme::kRowDark,
                               true);
        // Six steps have five intervals between them, so dividing by 5 runs the mix from 0 for the
        // first step to 1 for the last.
        const engine::Color lit = art::Mix(theme::kSteel, theme::kAccent, static_cast<float>(i) / 5.0f);
        engine::SceneObject& step =
            panel_parts::DecorNode(scene, row, "Step" + std::to_string(i), place, art.pill, lit, true)
                .GetSceneObject();
        step.SetActive(false);
        *images[i] = &step;
        *values[i] = settings != nullptr ? settings->speedThresholds[static_cast<std::size_t>(i)] : 0.0f;
    }
}

// Makes the button in its blocked look and hands the item both pictures, ready and blocked, to
// choose between. The item gets the button's object and not the price label, so the price label
// has to stay the first label made here, ahead of the caption.
engine::Button& MakeUpgradeButton(engine::Scene& scene, engine::SceneObject& row, MiningOreItem& item) {
    const auto& art = art::Controls();
    node_kit::ButtonParts parts =
        node_kit::BareButton(scene, row, "Upgrade", Place::Right(20, {290, 150}), engine::Color::White());
    // Replaces the background BareButton drew, which is why the colour passed to it is plain
    // white.
    parts.background->picture = art.upgradeBlocked;
    engine::SceneObject& button = parts.button->GetSceneObject();
    // The first label of the button shows the next price.
    node_kit::Label(scene, button, "Price", Place::At({0, 28}, {270, 60}), "",
                    {theme::kTextSize, theme::kText, engine::TextLabel::Align::Center, true});
    panel_parts::DecorNode(scene, button, "Arrow", Place::At({-78, -34}, {40, 40}), art.arrowUp,
                           theme::kText);
    node_kit::Label(scene, button, "Caption", Place::At({22, -34}, {170, 44}), "upgrade",
                    {theme::kSmallSize, theme::kText});
    item.updateBtn = &button;
    item.greenBtn = art.upgradeReady;
    item.grayBtn = art.upgradeBlocked;
    // The action receives the item as its argument instead of capturing it. A captured reference
    // would keep a cloned row's button acting on this row's item.
    node_kit::OnClick(*parts.button, item, [](MiningOreItem& ore) { ore.BuyUpdate(); });
    return *parts.button;
}

// Covers the row while the ore is not bought yet.
engine::Button& MakeOpenButton(engine::Scene& scene, engine::SceneObject& row, MiningOreItem& item,
                               const EntityTemplateData& ore) {
    const panel_parts::LockedCover cover =
        panel_parts::MakeLockedCover(scene, row, "Open " + ore.labelName, "a new mine, a richer ore");
    // The item keeps the cover and its price as scene objects, and the price text starts empty.
    item.openBtn = &cover.button->GetSceneObject();
    item.openPrice = cover.price;
    item.redColor = theme::kShortColor;
    node_kit::OnClick(*cover.button, item, [](MiningOreItem& closed) { closed.OpenItem(); });
    return *cover.button;
}

// Builds one row and leaves it hidden. Because the row is hidden, its behaviours are not created
// until it is shown, which gives time to set the links between them (steps to item, item to
// incrementor) and to the widgets first. Showing the row earlier in this function would start them
// half wired.
OreList::Row MakeRow(engine::Scene& scene, engine::SceneObject& panel, const EntityTemplateData& ore,
                     const OreRowSettings* settings) {
    const auto& art = art::Controls();
    const std::string name = EntityTypeName(ore.entityType);
    engine::SceneObject& row = node_kit::HiddenNode(scene, &panel, name + "Row", Place::At({0, 0}, kRowSize));
    node_kit::Picture(row, art.panel, theme::kRow, true);
    row.AddComponent<Id>().entityType = ore.entityType;
    auto& incrementor = row.AddComponent<Incrementor>();
    // An ore without row settings keeps the incrementor's default values.
    if (settings != nullptr) {
        incrementor.multiplier = settings->multiplier;
        incrementor.firstTresholdMultiplier = settings->firstTresholdMultiplier;
        incrementor.growthMultiplier = settings->growthMultiplier;
        incrementor.growthTimeMultiplier = settings->growthTimeMultiplier;
        incrementor.minedCountFirstTreshold = settings->minedCountFirstTreshold;
    }
    auto& item = row.AddComponent<MiningOreItem>();
    item.incrementor = &incrementor;
    auto& steps = row.AddComponent<SmallProgressBar>();
    steps.miningOreItem = &item;

    panel_parts::DecorNode(scene, row, "Picture", Place::Left(22, {126, 126}, 14),
                           art::EntityPicture(ore.entityType, ore.kind));
    node_kit::Label(scene, row, "Name", Place::Left(kContentLeft, {290, 60}, 70), ore.labelName,
                    {theme::kTitleSize, theme::kText, engine::TextLabel::Align::Left, true});
    item.speedText = &node_kit::Label(scene, row, "Speed", Place::Left(kContentLeft, {290, 44}, 20), "",
                                      {theme::kSmallSize, theme::kAccent, engine::TextLabel::Align::Left})
                          .GetSceneObject();
    MakeSpeedSteps(scene, row, steps, settings);
    MakeMine(scene, row, ore.entityType);

    OreList::Row buttons;
    buttons.upgrade = &MakeUpgradeButton(scene, row, item);
    // Made after the row's other widgets, since the cover fills the whole row and has to lie over
    // them.
    buttons.open = &MakeOpenButton(scene, row, item, ore);
    return buttons;
}

}  // namespace

// The head is the first ore in catalogue order, not one found by checking that nothing points to
// it. With ores A, B and C where A leads to C and C to something that is no ore, the walk gives A,
// C and the second pass appends B. The result points into the catalogue, which must outlive it and
// not have its entities moved meanwhile.
std::vector<const EntityTemplateData*> OresInChainOrder(const Catalogue& catalogue) {
    std::vector<const EntityTemplateData*> ores;
    for (const EntityTemplateData& entity : catalogue.entities) {
        if (entity.kind == EntityKind::Ore) {
            ores.push_back(&entity);
        }
    }
    std::vector<const EntityTemplateData*> ordered;
    // Compares addresses, not entity types, so it relies on Find returning elements of the same
    // catalogue.
    const auto placed = [&ordered](const EntityTemplateData* ore) {
        return std::find(ordered.begin(), ordered.end(), ore) != ordered.end();
    };
    // The body does the advancing. The walk ends at a missing entity, at one that is not an ore,
    // or at an ore already placed, so a chain that loops back, A to B to A, stops after two.
    for (const EntityTemplateData* ore = ores.empty() ? nullptr : ores.front();
         ore != nullptr && !placed(ore);) {
        ordered.push_back(ore);
        const EntityTemplateData* next = catalogue.Find(ore->nextEntityType);
        ore = next != nullptr && next->kind == EntityKind::Ore ? next : nullptr;
    }
    // Keeps ores outside the chain from vanishing from the list; they follow in catalogue order.
    for (const EntityTemplateData* ore : ores) {
        if (!placed(ore)) {
            ordered.push_back(ore);
        }
    }
    return ordered;
}

// With no ores the panel still gets its grid and its manager, but the head stays None and the
// manager's first type is left at its default.
OreList BuildOreList(engine::Scene& scene, engine::SceneObject& panel, const GameContent& content) {
    OreList list;
    panel_parts::RowList(panel, kRowSize, theme::kGap);

    const std::vector<const EntityTemplateData*> ores = OresInChainOrder(content.catalogue);
    for (const EntityTemplateData* ore : ores) {
        list.rows[ore->entityType] =
            MakeRow(scene, panel, *ore, content.settings.FindOreRow(ore->entityType));
    }
    list.list = &panel.AddComponent<ItemManager>();
    if (!ores.empty()) {
        list.head = ores.front()->entityType;
        list.list->firstEntityType = list.head;
    }
    return list;
}

}  // namespace game
