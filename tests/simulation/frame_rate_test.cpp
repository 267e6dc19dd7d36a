// Production does not depend on how many frames a second are drawn: a minute of play at 60, at 30 and at
// the idle rate of 20 frames a second ends with the same stock, so the window may draw fewer frames while
// left alone.
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "boosters/global_timer.h"
#include "content/game_content.h"
#include "simulation/headless_game.h"
#include "support/scratch_folder.h"
#include "support/shipped_content.h"

namespace game {
namespace {

std::map<EntityType, std::int32_t> StockAfterAMinute(float frameTime) {
    GlobalTimer::ostalosVremeni = 0;
    GlobalTimer::ostalosVremeniMoneyBoost = 0;
    testing_support::ScratchFolder folder;
    HeadlessGame game(ShippedContent(), {.dataFolder = folder.Path(), .frameTime = frameTime});
    Storage& store = game.GetStore();
    store.GetUserData().learnStage0Finished = true;
    for (EntityType ore : {EntityType::Iron, EntityType::Carbon}) {
        store.GetEntity(ore)->SetOpen();
    }
    const int frames = static_cast<int>(60.0f / frameTime + 0.5f);
    for (int i = 0; i < frames; ++i) {
        game.Step();
    }
    std::map<EntityType, std::int32_t> stock;
    for (const engine::SceneObject* ore : store.GetAllOre()) {
        const BaseEntity& entity = *ore->GetComponent<BaseEntity>();
        stock[entity.GetEntityType()] = entity.GetCurrentCount();
    }
    return stock;
}

TEST(FrameRate, AMinuteOfPlayYieldsTheSameStockAtSixtyThirtyAndTwentyFramesASecond) {
    const auto atSixty = StockAfterAMinute(1.0f / 60.0f);
    EXPECT_GT(atSixty.at(EntityType::Copper), 0);
    EXPECT_GT(atSixty.at(EntityType::Carbon), 0);
    for (float framesPerSecond : {30.0f, 20.0f}) {
        EXPECT_EQ(StockAfterAMinute(1.0f / framesPerSecond), atSixty) << framesPerSecond;
    }
}

}  // namespace
}  // namespace game
