#pragma once

#include <string>
#include <vector>

#include "simulation/balance_run.h"

namespace game {

// A moment the designer aimed at: when an active player should see the entity open.
struct PacingAim {
    EntityType type;
    double seconds;
};

// The aims of docs/balance.md, in the order the game reaches them.
const std::vector<PacingAim>& PacingAims();

// "1:02:03": hours, minutes and seconds of play.
std::string PlayTime(double seconds);

// The head of a run's report: the aimed and simulated moments and what the money reward is worth at each
// level.
std::string FormatBalancePacing(const BalanceRecord& record, const BalanceSettings& settings);

// The report of a run: the aimed and simulated moments, what the money reward is worth at each level,
// the shares of the sales, then the timeline (each unlock and level, and the money every moneyEvery
// seconds).
std::string FormatBalanceReport(const BalanceRecord& record, const BalanceSettings& settings,
                                double moneyEvery = 1800);

}  // namespace game
