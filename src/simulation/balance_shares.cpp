/*
 * Works out the sales of a span from cumulative samples, as the totals at its end less the totals
 * at its start. The hourly shares and the share of made goods both rest on that difference.
 */
#include "simulation/balance_shares.h"

#include <cmath>

namespace game {

namespace {

// The sales up to the moment, as the last sample before it counted them; samples are cumulative.
SalesByKind SalesAt(const BalanceRecord& record, double seconds) {
    // Stays at zero before the first sample. The samples must be in time order, since the search
    // stops at the first later one.
    SalesByKind sales{};
    for (const BalanceSample& sample : record.samples) {
        if (sample.seconds > seconds) {
            break;
        }
        sales = sample.earnedByKind;
    }
    return sales;
}

SalesByKind Between(const BalanceRecord& record, double from, double to) {
    const SalesByKind start = SalesAt(record, from);
    SalesByKind sales = SalesAt(record, to);
    for (std::size_t i = 0; i < sales.size(); ++i) {
        sales[i] -= start[i];
    }
    return sales;
}

}  // namespace

std::vector<HourShares> SharesByHour(const BalanceRecord& record) {
    std::vector<HourShares> hours;
    // Rounded up so that a part hour gets an entry: 2.5 hours give three, exactly 2 give two.
    const int count = static_cast<int>(std::ceil(record.seconds / 3600));
    for (int hour = 0; hour < count; ++hour) {
        const SalesByKind sales = Between(record, hour * 3600.0, (hour + 1) * 3600.0);
        HourShares shares{.hour = hour, .earned = TotalSales(sales)};
        // An hour without sales keeps its shares at zero instead of dividing by zero.
        for (std::size_t i = 0; i < sales.size() && shares.earned > 0; ++i) {
            shares.shares[i] = sales[i] / shares.earned;
        }
        hours.push_back(shares);
    }
    return hours;
}

double MadeGoodsShare(const BalanceRecord& record, double fromSeconds) {
    const SalesByKind sales = Between(record, fromSeconds, record.seconds);
    const double total = TotalSales(sales);
    return total > 0 ? (total - sales[SaleIndex(EntityKind::Ore)]) / total : 0;
}

}  // namespace game
