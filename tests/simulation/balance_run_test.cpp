#include "simulation/balance_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "simulation/balance_report.h"
#include "simulation/balance_shares.h"

namespace game {
namespace {

std::size_t PlaceOf(const BalanceRecord& record, EntityType type) {
    auto it = std::find_if(record.unlocks.begin(), record.unlocks.end(),
                           [type](const BalanceUnlock& unlock) { return unlock.type == type; });
    return static_cast<std::size_t>(it - record.unlocks.begin());
}

// The whole game, from a new save to the last entity, played by the greedy player through the buttons.
TEST(BalanceRun, AGreedyPlayerOpensEveryEntityAndReachesTheLastLevel) {
    const GameContentLoad load = LoadGameContent(ShippedAssetDir());
    ASSERT_TRUE(load.IsUsable());
    // Longer waiting frames than the simulator's keep the run short, under the sanitizers too; they cost
    // the mines more of each long frame, so this game runs slower than the documented one.
    BalanceSettings settings;
    settings.waitFrameSeconds = 4;
    const BalanceRecord record = RunBalance(load.content, settings);

    std::printf("simulated game: %s of play, %lld frames, %d purchases; levels:",
                PlayTime(record.seconds).c_str(), record.frames, record.purchases);
    for (const BalanceLevel& level : record.levels) {
        std::printf(" %d at %s", level.level, PlayTime(level.seconds).c_str());
    }
    std::printf("\n");

    EXPECT_EQ(record.refusals, 0);
    std::string closed;
    for (const EntityTemplateData& entity : load.content.catalogue.entities) {
        closed += record.OpenedAt(entity.entityType) < 0 ? entity.labelName + " " : "";
    }
    EXPECT_TRUE(record.AllOpen()) << "never opened: " << closed;
    ASSERT_EQ(record.levels.size(), 5u);
    for (std::size_t i = 0; i < record.levels.size(); ++i) {
        EXPECT_EQ(record.levels[i].level, static_cast<int>(i) + 1);
    }
    // Nothing opened before what it needs.
    for (const EntityTemplateData& entity : load.content.catalogue.entities) {
        for (const auto* needs : {&entity.parents, &entity.ingredients}) {
            for (EntityType need : *needs) {
                EXPECT_LT(PlaceOf(record, need), PlaceOf(record, entity.entityType))
                    << entity.labelName << " needs " << EntityTypeName(need);
            }
        }
    }
    // The pacing's outline: an upgrade at once, the first technology within minutes, the last level
    // only after hours.
    EXPECT_LT(record.firstUpgradeSeconds, 5);
    EXPECT_LT(record.OpenedAt(EntityType::FirstLawThermodynamics), 15 * 60);
    EXPECT_GT(record.levels.back().seconds, 5 * 3600);
    // Past the first two hours the factories, not the ores, bring most of the money.
    const double made = MadeGoodsShare(record, 2 * 3600.0);
    std::printf("made-goods share from hour 2: %.0f %%\n", made * 100);
    EXPECT_GE(made, 0.5);
    // And every level of the chain has its part in that.
    SalesByKind sold{};
    double total = 0;
    for (const HourShares& hour : SharesByHour(record)) {
        for (std::size_t kind = 0; hour.hour >= 2 && kind < sold.size(); ++kind) {
            sold[kind] += hour.shares[kind] * hour.earned;
        }
        total += hour.hour >= 2 ? hour.earned : 0;
    }
    for (std::size_t kind = 0; kind < sold.size(); ++kind) {
        std::printf("  %s %.0f %%\n", kSoldKindNames[kind], sold[kind] / total * 100);
        EXPECT_GE(sold[kind] / total, 0.02) << kSoldKindNames[kind];
    }
}

// One who looks in for five minutes every two hours plays only then, and the time away, credited up to five
// minutes each time, brings it as far as an hour of play would by its sixth visit.
TEST(BalanceRun, APlayerWhoLooksInRarelyPlaysOnlyWhileThereAndGainsFromTheTimeAway) {
    const GameContentLoad load = LoadGameContent(ShippedAssetDir());
    ASSERT_TRUE(load.IsUsable());
    BalanceSettings settings;
    settings.visitEverySeconds = 2 * 3600;
    settings.visitSeconds = 5 * 60;
    settings.maxSeconds = 10 * 3600 + settings.visitSeconds;
    const BalanceRecord record = RunBalance(load.content, settings);

    EXPECT_EQ(record.refusals, 0);
    EXPECT_GE(record.seconds, settings.maxSeconds);
    for (const BalanceUnlock& unlock : record.unlocks) {
        const double intoVisit = std::fmod(unlock.seconds, settings.visitEverySeconds);
        EXPECT_LE(intoVisit, settings.visitSeconds + settings.waitFrameSeconds)
            << unlock.name << " opened at " << PlayTime(unlock.seconds) << ", between visits";
    }
    // Six visits are half an hour of play; with the time away credited they earn as an hour does.
    EXPECT_GE(record.OpenedAt(EntityType::Engine), 0) << "opened " << record.unlocks.size();
}

}  // namespace
}  // namespace game
