#pragma once

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "boosters/ui_top_panel_manager.h"
#include "core/game_level.h"
#include "tutorial/training.h"
#include "tutorial/watched_button.h"

namespace game {

namespace named_types {

// Every entry of the tables below, once each, in their order.
template <auto... tables>
constexpr auto Gather() {
    constexpr std::size_t total = (tables.size() + ...);
    std::array<EntityType, total> all{};
    std::size_t count = 0;
    const auto add = [&](EntityType type) {
        if (std::find(all.begin(), all.begin() + count, type) == all.begin() + count) {
            all[count++] = type;
        }
    };
    ((std::for_each(tables.begin(), tables.end(), add)), ...);
    return std::pair{all, count};
}

template <class Table>
constexpr auto TypesOf(const Table& table, auto field) {
    std::array<EntityType, std::tuple_size_v<Table>> types{};
    std::transform(table.begin(), table.end(), types.begin(),
                   [field](const auto& row) { return row.*field; });
    return types;
}

inline constexpr auto kTutorial = TypesOf(kScriptEntities, &ScriptEntity::type);
inline constexpr auto kWatched = TypesOf(kWatchedEntities, &WatchedEntity::type);
inline constexpr auto kLeading = TypesOf(kLeadingPurchases, &LeadingPurchase::type);
inline constexpr auto kGameLevel = TypesOf(kGameLevelSteps, &GameLevelStep::type);
inline constexpr std::array kMoneyBooster{UITopPanelManager::kMoneyBoosterEntity};
inline constexpr auto kGathered = Gather<kTutorial, kWatched, kLeading, kGameLevel, kMoneyBooster>();

}  // namespace named_types

// The types that game code looks up by name: the tutorial's, the game level's and the money booster's.
// The catalogue must hold a template for each.
inline constexpr auto kTypesNamedByCode = [] {
    std::array<EntityType, named_types::kGathered.second> types{};
    std::copy_n(named_types::kGathered.first.begin(), types.size(), types.begin());
    return types;
}();

}  // namespace game
