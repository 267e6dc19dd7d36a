#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "content/entity_template.h"
#include "production/mining_ore_item.h"
#include "screens/game_scene.h"

namespace game {

// A player's finger on the game's buttons. Each action presses, in order, the buttons a player would
// (the tab it needs first, then the row, slot or node) and tells whether the game took it, judged by
// what changed. It presses the buttons rather than tapping their places on the screen, so it needs no
// scrolling and the tutorial's fader does not hold it back.
class GameControls {
  public:
    GameControls(const GameScene& game, const Catalogue& catalogue);

    bool UpgradeOre(EntityType ore);
    bool OpenOre(EntityType ore);
    bool BuyOnMap(EntityType type);
    // Lines follow FactoryLineLooks: alloys, parts, products.
    bool OpenSlot(std::size_t line, std::size_t slot);
    bool Place(std::size_t line, std::size_t slot, EntityType item);
    bool Empty(std::size_t line, std::size_t slot);
    // Picks the row on the market, drags the slider to the count and sells; the money it brought, or
    // nothing while the market or the row cannot be reached yet (the tutorial shuts the market at first,
    // and a row is drawn only after the frame that first shows it).
    std::optional<double> Sell(EntityType type, std::int32_t count);
    // The panel that tells of the time booster after a technology is bought.
    void DismissInfoPanel();

    // What the screen shows. An upgrade's price and the ore's speed after it, in units per second.
    struct UpgradeQuote {
        double price = 0;
        double speedAfter = 0;
    };
    std::optional<UpgradeQuote> QuoteUpgrade(EntityType ore) const;
    // The ore whose open button shows (the next of the chain), or None.
    EntityType NextOre() const;
    // Nodes of the map that can be bought now.
    std::vector<EntityType> ReadyNodes() const;
    // The first closed slot of the line that shows its open button, or SlotCount when none does.
    std::size_t NextClosedSlot(std::size_t line) const;
    double SlotOpenPrice(std::size_t line, std::size_t slot) const;
    // What the slot shows: its item, or None while it is empty or closed.
    EntityType PlacedIn(std::size_t line, std::size_t slot) const;
    bool IsSlotOpen(std::size_t line, std::size_t slot) const;
    std::size_t SlotCount(std::size_t line) const;

  private:
    static bool Press(engine::Button* button);
    const MiningOreItem* OreRow(EntityType ore) const;
    bool ShowTab(int tab);
    bool ShowMarketKind(EntityKind kind);

    const GameScene& game_;
    const Catalogue& catalogue_;
    int tab_ = kOresTab;  // the game opens on the ores
    int marketKind_ = -1;
    std::map<EntityType, MiningOreItem*> oreRows_;
};

}  // namespace game
