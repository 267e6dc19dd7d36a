#pragma once

#include <vector>

#include "simulation/balance_run.h"

namespace game {

// What sales brought in over one hour of a simulated game, by kind; the shares add up to 1 when anything
// was sold.
struct HourShares {
    int hour = 0;  // from hour:00 to the next hour, or the end of the game
    double earned = 0;
    SalesByKind shares{};
};

std::vector<HourShares> SharesByHour(const BalanceRecord& record);

// The share of the money earned from fromSeconds to the end that came from alloys, components and finished
// products; 0 when nothing was sold then.
double MadeGoodsShare(const BalanceRecord& record, double fromSeconds);

}  // namespace game
