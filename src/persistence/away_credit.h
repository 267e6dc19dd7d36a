#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/entity_type.h"
#include "engine/behaviour.h"

namespace game {

class Storage;

// What one catch-up of time away brought: how long the game was away, how much of it was credited,
// and the stock each entity gained, largest first.
struct AwayCredit {
    struct Gain {
        EntityType type = EntityType::None;
        std::int64_t amount = 0;
        bool operator==(const Gain&) const = default;
    };

    double secondsAway = 0;
    float secondsCredited = 0;
    std::vector<Gain> gains;

    // Under a minute the player glanced at another app rather than left the factory: a few cycles
    // came of it, which the stock shows, and a panel to close would cost more than it tells.
    static constexpr double kLeastSecondsToTell = 60;

    bool IsWorthTelling() const { return !gains.empty() && secondsAway >= kLeastSecondsToTell; }
    // The cap on credited time cut the time away short. The credit is the time away taken as a float
    // and capped, so the two are compared as floats: the double would differ by its rounding alone.
    bool WasCapped() const { return secondsCredited < static_cast<float>(secondsAway); }
};

// What tells the player about a credit: the away panel. Pause and resume hands it each return's credit
// without knowing the panel.
class AwayCreditView : public engine::Behaviour {
  public:
    virtual void Show(const AwayCredit& credit) = 0;
};

using StockCounts = std::map<EntityType, std::int32_t>;

// Every live entity's stock, taken before a catch-up so that its gains can be told afterwards.
StockCounts CountStock(const Storage& storage);
// The stock gained since `before`, largest first (ties in the store's order).
AwayCredit CreditSince(const StockCounts& before, const Storage& storage, double secondsAway,
                       float secondsCredited);

}  // namespace game
