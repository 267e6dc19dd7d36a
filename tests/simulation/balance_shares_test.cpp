/*
 * Checks how a game's sales are split by kind and hour, on records small enough to work out by
 * hand. Played turns sales per half hour into the running totals that samples hold, and the tests
 * compare the shares computed from them with written figures. Hours count from 0, so hour 2 is the
 * third.
 */
#include "simulation/balance_shares.h"

#include <gtest/gtest.h>

#include <array>

namespace game {
namespace {

// Sales of ores, alloys, components and products in each half hour of a three-hour game.
using HalfHours = std::array<SalesByKind, 6>;

// Samples hold totals since the start, so one sample keeps growing and is copied into the record
// after each half hour. The copy pushed before any sales is the base for the first hour; with it
// there are seven, the last at 10800 s.
BalanceRecord Played(const HalfHours& sales) {
    BalanceRecord record;
    record.seconds = 3 * 3600;
    BalanceSample sample;
    record.samples.push_back(sample);
    for (std::size_t half = 0; half < sales.size(); ++half) {
        sample.seconds = static_cast<double>(half + 1) * 1800;
        for (std::size_t kind = 0; kind < sample.earnedByKind.size(); ++kind) {
            sample.earnedByKind[kind] += sales[half][kind];
        }
        record.samples.push_back(sample);
    }
    return record;
}

struct ShareCase {
    const char* name;
    HalfHours sales;
    double madeFromHour2;
    SalesByKind hour2;  // the third hour's shares
};

// In the second case, for example, the third hour sells 200 of ore and 600 of products, so made
// goods have 600 / 800 = 0.75.
const ShareCase kCases[] = {
    {"ores only",
     {{{100, 0, 0, 0}, {100, 0, 0, 0}, {100, 0, 0, 0}, {100, 0, 0, 0}, {100, 0, 0, 0}, {100, 0, 0, 0}}},
     0,
     {1, 0, 0, 0}},
    {"products from the third hour on",
     {{{100, 0, 0, 0}, {100, 0, 0, 0}, {100, 0, 0, 0}, {100, 0, 0, 0}, {100, 0, 0, 300}, {100, 0, 0, 300}}},
     0.75,
     {0.25, 0, 0, 0.75}},
    {"what was sold before the third hour is left out",
     {{{0, 900, 900, 900},
       {0, 900, 900, 900},
       {0, 900, 900, 900},
       {0, 900, 900, 900},
       {50, 0, 0, 0},
       {50, 0, 0, 0}}},
     0,
     {1, 0, 0, 0}},
    {"each kind of made goods counts",
     {{{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {100, 100, 0, 0}, {0, 0, 100, 100}}},
     0.75,
     {0.25, 0.25, 0.25, 0.25}},
    {"nothing sold in the third hour",
     {{{100, 100, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
     0,
     {0, 0, 0, 0}},
};

TEST(BalanceShares, SplitEachHoursSalesByKindAndCountMadeGoodsFromTheStartOfHourTwo) {
    for (const ShareCase& c : kCases) {
        const BalanceRecord record = Played(c.sales);
        EXPECT_DOUBLE_EQ(MadeGoodsShare(record, 2 * 3600.0), c.madeFromHour2) << c.name;
        const std::vector<HourShares> hours = SharesByHour(record);
        ASSERT_EQ(hours.size(), 3u) << c.name;
        EXPECT_EQ(hours[2].hour, 2) << c.name;
        for (std::size_t kind = 0; kind < c.hour2.size(); ++kind) {
            EXPECT_DOUBLE_EQ(hours[2].shares[kind], c.hour2[kind]) << c.name << ", " << kSoldKindNames[kind];
        }
    }
}

TEST(BalanceShares, AGameEndingWithinAnHourHasItsLastHourToo) {
    BalanceRecord record = Played({});
    record.seconds = 2.5 * 3600;
    // Drops the seventh sample, at 3:00, so the record stops halfway through hour 2.
    record.samples.resize(6);  // up to 2:30
    // The totals before this are zero, so the half hour earned 10 + 30 = 40, and made goods have
    // 30 / 40 = 0.75.
    record.samples.back().earnedByKind = {10, 0, 0, 30};
    const std::vector<HourShares> hours = SharesByHour(record);
    ASSERT_EQ(hours.size(), 3u);
    EXPECT_DOUBLE_EQ(hours[2].earned, 40);
    EXPECT_DOUBLE_EQ(MadeGoodsShare(record, 2 * 3600.0), 0.75);
}

}  // namespace
}  // namespace game
