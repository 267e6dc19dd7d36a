#pragma once

#include <array>
#include <cstddef>

#include "core/entity_type.h"

namespace game {

// The buttons the tutorial watches. The script names them by these; the scene assigns a button to
// each. The numbers are the buttons' positions in `Training::btns`.
enum class WatchedButton : std::size_t {
    FirstOreUpgrade,    // the mining-speed upgrade of the first ore
    MarketTab,          // shows the mined resources; locked until the first upgrade
    FirstOreMarketRow,  // the resources panel with amounts and prices
    SellStrip,          // the sell slider area
    SellButton,
    OresTab,    // the way back to the ore list; locked until the first upgrade
    OpenIron,   // the open button of the next, more valuable ore
    MapTab,     // the technologies
    SteelNode,  // buys the Steel smelting technology
    AlloysTab,
    AlloySlot,    // opens the list of available alloys
    SteelRow,     // Steel in that list
    MachineNode,  // its press starts the Machine stage once that stage's condition holds
    ProductsTab,
    ProductSlot,      // opens the list of available products
    MachineRow,       // the Machine in that list
    PartsTab,         // the Components section
    SteamEngineNode,  // its press starts the Steam Engine stage once that stage's condition holds
    PartSlot,         // opens the list of available components
    SteamEngineRow,   // the Steam Engine in that list
};

constexpr std::size_t Position(WatchedButton button) {
    return static_cast<std::size_t>(button);
}

inline constexpr std::size_t kWatchedButtonCount = Position(WatchedButton::SteamEngineRow) + 1;

// The entity each watched button is found by in the scene: its map node or list row, or the ore it
// opens. The others are found by their place in the interface alone.
struct WatchedEntity {
    WatchedButton button;
    EntityType type;
};
inline constexpr std::array kWatchedEntities{
    WatchedEntity{WatchedButton::OpenIron, EntityType::Iron},
    WatchedEntity{WatchedButton::SteelNode, EntityType::Steel},
    WatchedEntity{WatchedButton::SteelRow, EntityType::Steel},
    WatchedEntity{WatchedButton::MachineNode, EntityType::StanokI},
    WatchedEntity{WatchedButton::MachineRow, EntityType::StanokI},
    WatchedEntity{WatchedButton::SteamEngineNode, EntityType::SteamEngine},
    WatchedEntity{WatchedButton::SteamEngineRow, EntityType::SteamEngine},
};

constexpr EntityType EntityOf(WatchedButton button) {
    for (const WatchedEntity& entry : kWatchedEntities) {
        if (entry.button == button) {
            return entry.type;
        }
    }
    return EntityType::None;
}

}  // namespace game
