/*
 * Builds one factory line, for alloys, parts or products as the look passed in decides.
 * BuildFactorySection first creates the items the line can make, then a slot for each entry in the
 * line's settings, with its button group, its empty-slot placeholder and its locked cover. Clicks
 * reach the shared FactoryItemManager with the slot's index, so the settings, factoryList and the
 * returned slots must keep one order. Each slot also points to the next one, which starts hidden
 * while the slot before it is closed.
 */
#include "screens/factory_section.h"

#include <string>

#include "core/base_entity.h"
#include "production/factory_item.h"
#include "screens/art/control_art.h"
#include "screens/art/painter.h"
#include "screens/node_kit.h"
#include "screens/panel_parts.h"
#include "screens/placed_item.h"
#include "screens/scroll_area.h"
#include "screens/tabs.h"
#include "screens/theme.h"

namespace game {

namespace {

using node_kit::Place;

constexpr engine::Vec2 kSlotSize{theme::kRowWidth, 260};

// Shown while the slot is empty; the line finds it by its tag of no entity. The button on it opens the
// item list, and is a child of its own, so that lifting it (the tutorial does) leaves the tag in the slot.
engine::Button& MakePlaceholder(engine::Scene& scene, engine::SceneObject& slot,
                                const FactoryLineLook& look) {
    const auto& art = art::Controls();
    engine::SceneObject& placeholder = node_kit::Node(scene, &slot, "Empty", Place::Fill());
    placeholder.AddComponent<Id>().entityType = EntityType::None;
    node_kit::ButtonParts parts =
        node_kit::BareButton(scene, placeholder, "Choose", Place::Fill(8), theme::kMutedText);
    parts.background->picture = art::Recolored(art.dashedPanel, theme::kMutedText);
    engine::SceneObject& choose = parts.button->GetSceneObject();
    panel_parts::DecorNode(scene, choose, "Plus", Place::Left(60, {90, 90}), art.plus, theme::kAccent);
    node_kit::Label(scene, choose, "Hint", Place::Left(180, {760, 80}), look.choiceHint,
                    {theme::kTextSize, theme::kMutedText, engine::TextLabel::Align::Left});
    return *parts.button;
}

// Shown while an item is placed: the line shows and hides it as the parent of the slot's first buttons,
// so it comes before the placeholder's button among the slot's children.
void MakeButtonGroup(engine::Scene& scene, engine::SceneObject& slot, FactorySection::Slot& buttons) {
    const auto& art = art::Controls();
    // The two buttons are 108 high and centred 60 above and below the middle: that leaves 12
    // between them and spans 228 of the group's 236.
    engine::SceneObject& group = node_kit::Node(scene, &slot, "Buttons", Place::Right(16, {150, 236}));
    buttons.change = node_kit::MakeButton(scene, group, "Change", Place::At({0, 60}, {150, 108}),
                                          theme::kSteel, "", art.swap)
                         .button;
    buttons.remove = node_kit::MakeButton(scene, group, "Remove", Place::At({0, -60}, {150, 108}),
                                          theme::kShortColor, "", art.cross)
                         .button;
    // Starts hidden, as a newly built slot holds no item.
    group.SetActive(false);
}

engine::Button& MakeOpenButton(engine::Scene& scene, engine::SceneObject& slot, FactoryItem& factory,
                               const FactoryLineLook& look, std::size_t index) {
    // The player's count starts at 1 and the index at 0: index 0 of the furnaces reads "Open
    // furnace 1", while its slot object is named "furnace0".
    const panel_parts::LockedCover cover = panel_parts::MakeLockedCover(
        scene, slot, "Open " + std::string(look.slotNoun) + " " + std::to_string(index + 1),
        "one more product at a time");
    factory.openBtn = &cover.button->GetSceneObject();
    factory.openPriceTxt = cover.price;
    node_kit::OnClick(*cover.button, factory, [](FactoryItem& slotToOpen) { slotToOpen.OpenItem(); });
    return *cover.button;
}

}  // namespace

// Built on the first call and shared afterwards. The order is relied on by the game scene, which
// takes index 0 for alloys, 1 for parts and 2 for products and keeps arrays of three, so a reorder
// or a fourth line must be matched there.
const std::vector<FactoryLineLook>& FactoryLineLooks() {
    static const std::vector<FactoryLineLook> looks = {
        {EntityKind::Alloy, kAlloysPanel, kAlloyListPanel, kAlloysTab, "furnace", "choose an alloy to smelt",
         "Smelt in this furnace"},
        {EntityKind::SimpleProduct, kPartsPanel, kPartListPanel, kPartsTab, "workshop",
         "choose a part to make", "Make in this workshop"},
        {EntityKind::SmartProduct, kProductsPanel, kProductListPanel, kProductsTab, "assembly line",
         "choose a product to assemble", "Assemble on this line"},
    };
    return looks;
}

FactorySection BuildFactorySection(engine::Scene& scene, engine::SceneObject& panel,
                                   const FactoryLineLook& look, const GameContent& content,
                                   const Navigation& navigation) {
    FactorySection section;
    panel_parts::RowList(panel, kSlotSize, theme::kGap);
    auto& manager = panel.AddComponent<FactoryItemManager>();
    manager.container = &panel;
    section.manager = &manager;

    // The items are created up front, one for each matching catalogue entry, and not when the
    // player chooses one.
    for (const EntityTemplateData& entity : content.catalogue.entities) {
        if (entity.kind == look.makes) {
            BuildPlacedItem(scene, panel, entity, content.catalogue);
        }
    }

    // A kind with no line in the settings gives no slots. The section then has its manager and an
    // empty slots vector, which callers must allow for.
    const FactoryLineSettings* line = content.settings.FindLine(look.makes);
    const std::size_t count = line != nullptr ? line->slots.size() : 0;
    FactoryItem* previous = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
        const FactorySlotSettings& settings = line->slots[i];
        engine::SceneObject& slot = node_kit::Node(
            scene, &panel, std::string(look.slotNoun) + std::to_string(i), Place::At({0, 0}, kSlotSize));
        auto& factory = slot.AddComponent<FactoryItem>();
        factory.openPrice = settings.openPrice;
        // Read again on the next turn through previous: with slots set open, closed, closed, the
        // first two are shown and the third is hidden.
        factory.isOpen = settings.isOpen;
        factory.redColor = theme::kShortColor;

        FactorySection::Slot buttons;
        MakeButtonGroup(scene, slot, buttons);
        buttons.choose = &MakePlaceholder(scene, slot, look);
        buttons.open = &MakeOpenButton(scene, slot, factory, look, i);
        // An open slot gets its cover too, only inactive, so openBtn and the returned open button
        // are set in either case.
        factory.openBtn->SetActive(!settings.isOpen);

        // Copied into each handler, since the loop's own counter is gone by the time of a click.
        const int index = static_cast<int>(i);
        // Both buttons lead to the same list, so the manager has to be told which slot the choice
        // is for; that handler is added before the navigation's.
        for (engine::Button* chooser : {buttons.choose, buttons.change}) {
            node_kit::OnClick(*chooser, manager,
                              [index](FactoryItemManager& owner) { owner.SetCurrentFactoryIndex(index); });
            navigation.ToList(*chooser, look.listPanel, look.tab);
        }
        node_kit::OnClick(*buttons.remove, manager,
                          [index](FactoryItemManager& owner) { owner.DisableItemInFactory(index); });
        node_kit::OnClick(*buttons.remove, navigation.Sounds(),
                          [](SoundManager& sounds) { sounds.PlayReplaceClickSound(); });

        // A closed slot waits, hidden, until the one before it is open.
        slot.SetActive(previous == nullptr || previous->isOpen);
        // Links the slots in order, so that an opened slot can reach the one waiting behind it.
        // The last slot gets no link here.
        if (previous != nullptr) {
            previous->nextFactory = &slot;
        }
        previous = &factory;
        // The slot's position here is the index its click handlers pass to the manager, so there
        // must be exactly one push for each slot, in loop order.
        manager.factoryList.push_back(&slot);
        section.slots.push_back(buttons);
    }
    return section;
}

}  // namespace game
