#include "simulation/balance_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "simulation/balance_report.h"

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
}

}  // namespace
}  // namespace game
