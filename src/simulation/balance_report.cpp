/*
 * Writes the record of a simulated game as plain text in fixed-width columns. The pacing report
 * holds a summary, the aimed moments beside the simulated ones, and what each level's reward is
 * worth; the full report adds the hourly shares and a timeline to it. The Add helpers append to
 * one string, so the order of the calls is the order of the sections. They read samples, unlocks
 * and levels front to back and rely on each list being in order of time.
 */
#include "simulation/balance_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "boosters/booster_controller.h"
#include "format/digit_utils.h"
#include "simulation/balance_shares.h"

namespace game {

namespace {

std::string Money(double value) {
    return DigitUtils::Convert2Currency(value, true);
}

// printf into a string, for the report's columns.
template <class... Args>
std::string Format(const char* pattern, Args... args) {
    // snprintf cuts a longer line at 255 characters and still ends it with a zero. The arguments
    // go through C varargs, so strings must be passed as c_str(); temporaries behind them live
    // until the whole call expression is done.
    char line[256];
    std::snprintf(line, sizeof line, pattern, args...);
    return line;
}

// The result points into the record's own list, so it is good only while that list is unchanged.
// Null means the entity was never opened.
const BalanceUnlock* Find(const BalanceRecord& record, EntityType type) {
    auto it = std::find_if(record.unlocks.begin(), record.unlocks.end(),
                           [type](const BalanceUnlock& unlock) { return unlock.type == type; });
    return it != record.unlocks.end() ? &*it : nullptr;
}

void AddAims(std::string& report, const BalanceRecord& record) {
    report += "moment                          aim        simulated\n";
    report +=
        Format("%-30s  %-9s  %s\n", "first upgrade", "at once",
               record.firstUpgradeSeconds >= 0 ? PlayTime(record.firstUpgradeSeconds).c_str() : "never");
    for (const PacingAim& aim : PacingAims()) {
        const BalanceUnlock* unlock = Find(record, aim.type);
        // An entity that never opened has no unlock to take a name from, so its type's name is
        // used.
        report += Format(
            "%-30s  %-9s  %s\n", unlock != nullptr ? unlock->name.c_str() : EntityTypeName(aim.type).c_str(),
            PlayTime(aim.seconds).c_str(), unlock != nullptr ? PlayTime(unlock->seconds).c_str() : "never");
    }
}

// The player's income at the last sample before the moment.
double IncomeBefore(const BalanceRecord& record, double seconds) {
    double income = 0;
    for (const BalanceSample& sample : record.samples) {
        // A sample at the very moment is left out: for a level's end it may already show the
        // income of the next level. With no earlier sample the result is 0.
        if (sample.seconds >= seconds) {
            break;
        }
        income = sample.income;
    }
    return income;
}

std::string Worth(double reward, double income) {
    // Reward over income is seconds of earning: 6000 at 50 a second is 120 s, or 2.0 min. Without
    // income there is nothing to divide by, and a dash is shown.
    return income > 0 ? Format("%.1f min", reward / income / 60) : std::string("-");
}

void AddRewards(std::string& report, const BalanceRecord& record) {
    report += "\nlevel  reached    money reward  income/s at start, at end  reward worth at start, at end\n";
    for (std::size_t i = 0; i < record.levels.size(); ++i) {
        const BalanceLevel& level = record.levels[i];
        // A level lasts until the next one is reached, and the last until the end of the game.
        const double end = i + 1 < record.levels.size() ? record.levels[i + 1].seconds : record.seconds;
        const double reward = static_cast<double>(BoosterController::CalcMoneyByLevel(level.level));
        const double last = IncomeBefore(record, end);
        report +=
            Format("%-5d  %-9s  %-12s  %-9s  %-14s  %-8s  %s\n", level.level, PlayTime(level.seconds).c_str(),
                   Money(reward).c_str(), Money(level.income).c_str(), Money(last).c_str(),
                   Worth(reward, level.income).c_str(), Worth(reward, last).c_str());
    }
}

void AddShares(std::string& report, const BalanceRecord& record) {
    report += "\nhour  earned    ";
    for (const char* name : kSoldKindNames) {
        report += Format("%-12s", name);
    }
    report += "\n";
    for (const HourShares& hour : SharesByHour(record)) {
        report += Format("%-4d  %-8s  ", hour.hour, Money(hour.earned).c_str());
        for (double share : hour.shares) {
            // The percentage is formatted first and padded afterwards, so that the sign stays next
            // to its number and the column keeps its 12 characters.
            report += Format("%-12s", Format("%.0f %%", share * 100).c_str());
        }
        report += "\n";
    }
    // Rounded down, so that a share shown as 50 % is at least half.
    report += Format("made-goods share from hour 2: %d %%\n",
                     static_cast<int>(std::floor(MadeGoodsShare(record, 2 * 3600.0) * 100)));
}

void AddTimeline(std::string& report, const BalanceRecord& record, double moneyEvery) {
    report += "\ntimeline\n";
    // Both indexes only move forward across the samples, so an unlock or level is written once at
    // most.
    std::size_t unlock = 0;
    std::size_t level = 1;  // level 1 is there from the start
    double nextMoney = 0;
    for (const BalanceSample& sample : record.samples) {
        // Unlocks and levels up to this sample, then the sample itself when its turn has come.
        while (unlock < record.unlocks.size() && record.unlocks[unlock].seconds <= sample.seconds) {
            const BalanceUnlock& u = record.unlocks[unlock++];
            report += Format("%9s  open   %-28s %s\n", PlayTime(u.seconds).c_str(), u.name.c_str(),
                             u.price > 0 ? Money(u.price).c_str() : "");
            while (level < record.levels.size() && record.levels[level].seconds <= u.seconds) {
                report += Format("%9s  LEVEL %d\n", PlayTime(record.levels[level].seconds).c_str(),
                                 record.levels[level].level);
                ++level;
            }
        }
        // The first sample qualifies because nextMoney starts at 0. The last is recognised by its
        // address, which works because the loop takes samples by reference, and is written
        // whatever its time.
        if (sample.seconds >= nextMoney || &sample == &record.samples.back()) {
            report += Format("%9s  money %-8s made %-8s income %s/s, %d of %d open\n",
                             PlayTime(sample.seconds).c_str(), Money(sample.money).c_str(),
                             Money(sample.made).c_str(), Money(sample.income).c_str(), sample.opened,
                             record.entityCount);
            // The next multiple of moneyEvery strictly after this sample: with 600 and a sample at
            // 1250 it is 1800, and a sample at exactly 600 gives 1200. A long gap between samples
            // therefore gives one line, not several. moneyEvery must be above zero.
            nextMoney = std::floor(sample.seconds / moneyEvery + 1) * moneyEvery;
        }
    }
}

}  // namespace

const std::vector<PacingAim>& PacingAims() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // Times are in seconds of play: 2.25 * 3600 is 8100, shown as 2:15:00.
    static const std::vector<PacingAim> aims = {
        {EntityType::Iron, 60},
        {EntityType::Carbon, 3 * 60},
        {EntityType::Steel, 5 * 60},
        {EntityType::FirstLawThermodynamics, 7 * 60},
        {EntityType::SteamEngine, 9 * 60},
        {EntityType::Cutter, 12 * 60},
        {EntityType::PaddleWheel, 18 * 60},
        {EntityType::StanokII, 26 * 60},
        {EntityType::Engine, 55 * 60},
        {EntityType::ElectroEngine, 2.25 * 3600},
        {EntityType::CPU, 4.75 * 3600},
        {EntityType::JetEngine, 7.5 * 3600},
        {EntityType::SpaceShip, 14 * 3600},
    };
    return aims;
}

std::string PlayTime(double seconds) {
    // Rounded to whole seconds before being split, so 59.6 becomes 0:01:00 and never 0:00:60.
    // Negative times count as zero.
    const auto whole = static_cast<long long>(std::llround(std::max(0.0, seconds)));
    return Format("%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
}

std::string FormatBalancePacing(const BalanceRecord& record, const BalanceSettings& settings) {
    // The count of open entities is the number of unlocks, and a record without levels is reported
    // as level 1.
    std::string report = Format(
        "A simulated game: %s of play in %lld frames (%.2f s, %.2f s while waiting), %d purchases, "
        "%d of %d entities open, level %d\n",
        PlayTime(record.seconds).c_str(), record.frames, settings.frameSeconds, settings.waitFrameSeconds,
        record.purchases, static_cast<int>(record.unlocks.size()), record.entityCount,
        record.levels.empty() ? 1 : record.levels.back().level);
    if (settings.visitSeconds > 0) {
        report +=
            Format("The player looks in every %s for %s; in between the game is in the background.\n",
                   PlayTime(settings.visitEverySeconds).c_str(), PlayTime(settings.visitSeconds).c_str());
    }
    report += "\n";
    // The line appears only when something was refused, so a run without refusals has no mention
    // of them.
    if (record.refusals > 0) {
        report += Format("the game refused %d of the player's actions (see the log)\n\n", record.refusals);
    }
    AddAims(report, record);
    AddRewards(report, record);
    return report;
}

std::string FormatBalanceReport(const BalanceRecord& record, const BalanceSettings& settings,
                                double moneyEvery) {
    // Starts from the complete pacing report, so a change there shows in both reports.
    std::string report = FormatBalancePacing(record, settings);
    AddShares(report, record);
    AddTimeline(report, record, moneyEvery);
    return report;
}

}  // namespace game
