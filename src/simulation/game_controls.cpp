/*
 * Plays the game by pressing its own buttons. An action shows the tab it needs, presses the button
 * if a player could, and then reads the game's state to learn whether the press took effect. tab_
 * and marketKind_ remember what is on screen to save needless presses, so they hold only while
 * tabs are switched through this class. The queries tell a caller which rows, nodes and slots can
 * be acted on and what they cost.
 */
#include "simulation/game_controls.h"

#include <algorithm>
#include <cmath>

#include "inventions/invention_service.h"
#include "market/market_item.h"
#include "production/factory_item.h"
#include "production/mining_ore_item.h"

namespace game {

namespace {

int MarketKindOf(EntityKind kind) {
    switch (kind) {
        case EntityKind::Alloy:
            return kAlloyKind;
        case EntityKind::SimpleProduct:
            return kSimpleKind;
        case EntityKind::SmartProduct:
            return kSmartKind;
        // Any kind but the three above is looked for among the ores.
        default:
            return kOreKind;
    }
}

template <class Map>
engine::Button* Find(const Map& buttons, EntityType type) {
    auto it = buttons.find(type);
    return it != buttons.end() ? it->second : nullptr;
}

// The slider holds a float: a count past 2^24 is rounded, and never up past the stock.
float SliderValueFor(std::int32_t count) {
    float value = static_cast<float>(count);
    // 16777219 converts to 16777220, and one step down gives 16777218, one short of the count. The
    // comparison is made in double, which holds both values exactly.
    if (static_cast<double>(value) > static_cast<double>(count)) {
        value = std::nextafter(value, 0.0f);
    }
    return value;
}

}  // namespace

GameControls::GameControls(const GameScene& game, const Catalogue& catalogue)
    : game_(game), catalogue_(catalogue) {
    // Found by the rows' tags: the tutorial lifts some of the rows' buttons out of them for a while.
    if (game.ores.list != nullptr) {
        for (MiningOreItem* row :
             game.ores.list->GetSceneObject().GetComponentsInChildren<MiningOreItem>(true)) {
            if (const Id* tag = row->GetComponent<Id>()) {
                // A row without a tag is left out, and OreRow then returns null for its ore.
                oreRows_[tag->GetEntityType()] = row;
            }
        }
    }
}

const MiningOreItem* GameControls::OreRow(EntityType ore) const {
    auto it = oreRows_.find(ore);
    return it != oreRows_.end() ? it->second : nullptr;
}

bool GameControls::Press(engine::Button* button) {
    // Null is refused like a disabled button, so callers can pass on whatever Find returns. True
    // means only that the button was pressed; whether anything was bought has to be read from the
    // game afterwards.
    if (button == nullptr || !button->IsActiveAndEnabled() || !button->IsInteractableInHierarchy()) {
        return false;
    }
    button->Press();
    return true;
}

bool GameControls::ShowTab(int tab) {
    if (tab_ == tab) {
        return true;
    }
    if (!Press(game_.tabs.buttons[static_cast<std::size_t>(tab)])) {
        return false;
    }
    // Set only after the press went through, so that a refused one leaves the memory matching the
    // screen.
    tab_ = tab;
    // The market tab opens on the ores.
    marketKind_ = tab == kMarketTab ? kOreKind : -1;
    return true;
}

bool GameControls::ShowMarketKind(EntityKind kind) {
    const int wanted = MarketKindOf(kind);
    // The tab comes first because showing it resets marketKind_. Coming from another tab, ores
    // then need no second press.
    if (!ShowTab(kMarketTab)) {
        return false;
    }
    if (marketKind_ == wanted) {
        return true;
    }
    if (!Press(game_.market.kinds[static_cast<std::size_t>(wanted)])) {
        return false;
    }
    marketKind_ = wanted;
    return true;
}

bool GameControls::UpgradeOre(EntityType ore) {
    auto row = game_.ores.rows.find(ore);
    const BaseEntity* entity = game_.storage->GetEntity(ore);
    if (row == game_.ores.rows.end() || entity == nullptr || !ShowTab(kOresTab)) {
        return false;
    }
    // Read before the press, because the same entity is read again after it. A press that buys
    // nothing leaves the number as it was and returns false.
    const std::int32_t before = entity->GetTimes();
    return Press(row->second.upgrade) && entity->GetTimes() == before + 1;
}

bool GameControls::OpenOre(EntityType ore) {
    auto row = game_.ores.rows.find(ore);
    const BaseEntity* entity = game_.storage->GetEntity(ore);
    if (row == game_.ores.rows.end() || entity == nullptr || !ShowTab(kOresTab)) {
        return false;
    }
    return Press(row->second.open) && entity->IsOpen();
}

bool GameControls::BuyOnMap(EntityType type) {
    const BaseEntity* entity = game_.storage->GetEntity(type);
    if (entity == nullptr || !ShowTab(kMapTab)) {
        return false;
    }
    // A type without a node on the map gives a null button and so false.
    return Press(Find(game_.map.nodes, type)) && entity->IsOpen();
}

bool GameControls::OpenSlot(std::size_t line, std::size_t slot) {
    // The indexes are checked before the tab is shown, so a bad one presses nothing. SlotCount is
    // 0 for a line without a manager, which rules out all its slots.
    if (line >= game_.sections.size() || slot >= SlotCount(line) || !ShowTab(FactoryLineLooks()[line].tab)) {
        return false;
    }
    return Press(game_.sections[line].slots[slot].open) && IsSlotOpen(line, slot);
}

bool GameControls::Place(std::size_t line, std::size_t slot, EntityType item) {
    if (line >= game_.sections.size() || slot >= SlotCount(line) || !ShowTab(FactoryLineLooks()[line].tab)) {
        return false;
    }
    const FactorySection::Slot& buttons = game_.sections[line].slots[slot];
    // An empty slot and a filled one open the item list through different buttons.
    engine::Button* chooser = PlacedIn(line, slot) == EntityType::None ? buttons.choose : buttons.change;
    if (!Press(chooser)) {
        return false;
    }
    // The chooser has moved to the item list; a choice moves back to the section, and so does Back.
    const bool chosen = Press(Find(game_.lists[line].rows, item));
    // When neither the item nor Back could be pressed, the screen is no longer known. -1 matches
    // no tab, so the next ShowTab presses its button again.
    if (!chosen && !Press(game_.lists[line].back)) {
        tab_ = -1;
    }
    return chosen && PlacedIn(line, slot) == item;
}

bool GameControls::Empty(std::size_t line, std::size_t slot) {
    if (line >= game_.sections.size() || slot >= SlotCount(line) || !ShowTab(FactoryLineLooks()[line].tab)) {
        return false;
    }
    return Press(game_.sections[line].slots[slot].remove) && PlacedIn(line, slot) == EntityType::None;
}

// Returns the money the sale brought. Nothing means that the market or the row could not be used
// yet, so the same sale may work later; 0 means that the sale was not possible as asked or a
// button refused.
std::optional<double> GameControls::Sell(EntityType type, std::int32_t count) {
    const EntityTemplateData* data = catalogue_.Find(type);
    BaseEntity* entity = game_.storage->GetEntity(type);
    SliderController* controller = game_.sellStrip.slider;
    engine::Button* row = Find(game_.market.rows, type);
    if (data == nullptr || entity == nullptr || row == nullptr || controller == nullptr ||
        controller->slider == nullptr || count < 1 || count > entity->GetCurrentCount()) {
        return 0;
    }
    // The tutorial keeps the market shut until the first upgrade.
    if (!ShowMarketKind(data->kind)) {
        return std::nullopt;
    }
    // A row shown for the first time learns its entity in its first frame; until then it is not drawn.
    const MarketItem* item = row->GetComponent<MarketItem>();
    if (item == nullptr || item->entity == nullptr) {
        return std::nullopt;
    }
    if (!Press(row)) {
        return 0;
    }
    controller->slider->SetValue(SliderValueFor(count));
    // Taken right before the sell press, so the difference is what that press changed, not a price
    // worked out here.
    const double before = game_.storage->GetMoney();
    if (!Press(game_.sellStrip.sell)) {
        return 0;
    }
    return game_.storage->GetMoney() - before;
}

void GameControls::DismissInfoPanel() {
    const BoosterUI* ui = game_.boosters.ui;
    if (ui != nullptr && ui->infoPanel != nullptr && ui->infoPanel->IsActiveSelf()) {
        Press(game_.boosters.infoOk);
    }
}

std::optional<GameControls::UpgradeQuote> GameControls::QuoteUpgrade(EntityType ore) const {
    const MiningOreItem* item = OreRow(ore);
    const BaseEntity* entity = game_.storage->GetEntity(ore);
    // A row takes its ore in its first frame; before that it shows no price.
    if (item == nullptr || entity == nullptr || !entity->IsOpen() || item->entity == nullptr ||
        item->incrementor == nullptr || item->incrementor->entity == nullptr) {
        return std::nullopt;
    }
    Incrementor& prices = *item->incrementor;
    // The same shortening the upgrade applies: only a cycle longer than a second gets shorter.
    const float cycle =
        entity->timePerCycle > 1 ? entity->timePerCycle - prices.growthTimeMultiplier : entity->timePerCycle;
    // Growth is quoted per second of the shortened cycle: a cycle of 4 s with a multiplier of 0.5
    // becomes 3.5 s, and a growth of 7 is quoted as 2. A cycle of exactly 1 s is left alone.
    return UpgradeQuote{prices.CalculatePrice(true),
                        prices.CalculateGrowth(true) / static_cast<double>(cycle)};
}

EntityType GameControls::NextOre() const {
    // Takes the first match in the order of the rows. The price plays no part, so the caller has
    // to compare it with the money.
    for (const auto& [type, row] : game_.ores.rows) {
        const BaseEntity* entity = game_.storage->GetEntity(type);
        const MiningOreItem* item = OreRow(type);
        // A row shown this frame takes its ore in its first frame, and only then is drawn.
        if (entity != nullptr && !entity->IsOpen() && item != nullptr && item->entity != nullptr &&
            row.open != nullptr && row.open->GetSceneObject().IsActiveInHierarchy()) {
            return type;
        }
    }
    return EntityType::None;
}

std::vector<EntityType> GameControls::ReadyNodes() const {
    std::vector<EntityType> ready;
    for (const auto& [type, button] : game_.map.nodes) {
        // The service is looked up from the button through its parents; a node without one is
        // passed over.
        const InventionService* node =
            button != nullptr ? button->GetSceneObject().GetComponentInParent<InventionService>() : nullptr;
        const BaseEntity* entity = game_.storage->GetEntity(type);
        // The node's look makes its button pressable in the frame after the node became ready.
        if (node != nullptr && node->IsReady() && button->IsInteractable() && entity != nullptr &&
            !entity->IsOpen()) {
            ready.push_back(type);
        }
    }
    return ready;
}

std::size_t GameControls::NextClosedSlot(std::size_t line) const {
    // Slots that are not shown are skipped. When none is left the result is SlotCount(line), one
    // past the last slot, which the caller must test for.
    for (std::size_t slot = 0; slot < SlotCount(line); ++slot) {
        const engine::SceneObject* object = game_.sections[line].manager->GetFactoryList()[slot];
        if (object != nullptr && object->IsActiveInHierarchy() && !IsSlotOpen(line, slot)) {
            return slot;
        }
    }
    return SlotCount(line);
}

double GameControls::SlotOpenPrice(std::size_t line, std::size_t slot) const {
    // 0 also stands for a slot that does not exist or has no factory, so it does not prove that a
    // slot is free of charge.
    if (slot >= SlotCount(line)) {
        return 0;
    }
    const engine::SceneObject* object = game_.sections[line].manager->GetFactoryList()[slot];
    const FactoryItem* factory = object != nullptr ? object->GetComponent<FactoryItem>() : nullptr;
    return factory != nullptr ? factory->openPrice : 0;
}

std::size_t GameControls::SlotCount(std::size_t line) const {
    if (line >= game_.sections.size() || game_.sections[line].manager == nullptr) {
        return 0;
    }
    // A slot counts only when it has both its buttons and its scene object: six sets of buttons
    // and five objects make five slots. The other slot methods use this as their bound before
    // indexing either list.
    return std::min(game_.sections[line].slots.size(), game_.sections[line].manager->GetFactoryList().size());
}

bool GameControls::IsSlotOpen(std::size_t line, std::size_t slot) const {
    if (slot >= SlotCount(line)) {
        return false;
    }
    const engine::SceneObject* object = game_.sections[line].manager->GetFactoryList()[slot];
    const FactoryItem* factory = object != nullptr ? object->GetComponent<FactoryItem>() : nullptr;
    // A slot bought but not shown at the moment counts as closed, and PlacedIn then reports it as
    // empty.
    return factory != nullptr && factory->IsOpenFactory() && object->IsActiveInHierarchy();
}

EntityType GameControls::PlacedIn(std::size_t line, std::size_t slot) const {
    if (!IsSlotOpen(line, slot)) {
        return EntityType::None;
    }
    const engine::SceneObject* object = game_.sections[line].manager->GetFactoryList()[slot];
    // The slot's content is read from the tags in its scene, and the first that names an entity
    // decides. The object cannot be null here, as IsSlotOpen has just found its factory.
    for (const Id* tag : object->GetComponentsInChildren<Id>(false)) {
        if (tag->GetEntityType() != EntityType::None) {
            return tag->GetEntityType();
        }
    }
    return EntityType::None;
}

}  // namespace game
