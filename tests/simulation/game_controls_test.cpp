/*
 * Plays a new game of the shipped content through GameControls and compares what each call returns
 * with the state of the storage and the slots. The fixture builds the engine on a scratch data
 * folder, then the scene, then the controls over that scene, so both tests start from the same
 * fresh save. What a press shows can be pressed only after another frame, so the tests run frames
 * between dependent steps.
 */
#include "simulation/game_controls.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "boosters/global_timer.h"
#include "content/game_content.h"
#include "screens/game_scene.h"
#include "support/scratch_folder.h"
#include "support/shipped_content.h"

namespace game {
namespace {

// A new game of the shipped content, played through the controls.
class GameControlsTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(ShippedLoad().IsUsable());
        // The countdown is static and outlives a test, so it is cleared here and again in
        // TearDown.
        GlobalTimer::ostalosVremeni = 0;
        engine_ = std::make_unique<engine::Engine>(engine::EngineSettings{.dataFolder = folder_.Path()});
        game_ = BuildGameScene(*engine_, ShippedContent());
        // The lists show their rows in the first frame; the rows are drawn, and can be pressed, after the
        // second.
        engine_->RunFrames(2, 0.25f);
        controls_ = std::make_unique<GameControls>(game_, ShippedContent().catalogue);
    }
    void TearDown() override { GlobalTimer::ostalosVremeni = 0; }

    BaseEntity& Entity(EntityType type) const { return *game_.storage->GetEntity(type); }

    // Members are destroyed in reverse order: the controls go before the scene and engine they
    // were built on, and the folder outlasts the engine that uses it.
    testing_support::ScratchFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
    GameScene game_;
    std::unique_ptr<GameControls> controls_;
};

TEST_F(GameControlsTest, UpgradesAndSellsThroughTheButtonsAndIsRefusedWhatTheGameRefuses) {
    ASSERT_TRUE(controls_->UpgradeOre(EntityType::Copper));
    EXPECT_EQ(game_.storage->GetMoney(), 145);
    EXPECT_EQ(Entity(EntityType::Copper).GetMinedCountPerCycle(), 2);

    // Ten seconds in quarter-second frames, 40 in all, give Copper time to mine some stock.
    engine_->RunFor(10, 0.25f);
    const std::int32_t mined = Entity(EntityType::Copper).GetCurrentCount();
    ASSERT_GT(mined, 0);
    // Asking for one more than the stock sells nothing rather than what there is. With 10 mined,
    // 11 brings 0 and leaves all 10, which then sell for 50.
    EXPECT_EQ(controls_->Sell(EntityType::Copper, mined + 1), 0.0);
    EXPECT_EQ(controls_->Sell(EntityType::Copper, mined), 5.0 * mined);
    EXPECT_EQ(Entity(EntityType::Copper).GetCurrentCount(), 0);

    // Takes the sale's earnings too, so no money is left and both purchases must be refused.
    game_.storage->MinusMoney(game_.storage->GetMoney());
    EXPECT_FALSE(controls_->UpgradeOre(EntityType::Copper));
    EXPECT_FALSE(controls_->OpenOre(EntityType::Iron));
    EXPECT_FALSE(Entity(EntityType::Iron).IsOpen());
}

TEST_F(GameControlsTest, OpensOresAndNodesThenFillsAndEmptiesTheSlotsTheyUnlock) {
    // Enough money that no price in this test stands in the way; only what is open or shown
    // decides.
    game_.storage->AddMoney(1e6);
    EXPECT_EQ(controls_->NextOre(), EntityType::Iron);
    ASSERT_TRUE(controls_->OpenOre(EntityType::Iron));
    EXPECT_EQ(controls_->NextOre(), EntityType::None);  // Carbon's row is shown, and drawn a frame later
    engine_->RunFrames(1, 0.25f);
    EXPECT_EQ(controls_->NextOre(), EntityType::Carbon);
    ASSERT_TRUE(controls_->OpenOre(EntityType::Carbon));
    engine_->RunFrames(1, 0.25f);
    // Other nodes may be ready as well, so Steel is looked for in the list instead of comparing
    // the whole of it.
    const std::vector<EntityType> ready = controls_->ReadyNodes();
    EXPECT_NE(std::find(ready.begin(), ready.end(), EntityType::Steel), ready.end());
    ASSERT_TRUE(controls_->BuyOnMap(EntityType::Steel));
    engine_->RunFrames(1, 0.25f);

    // The first index picks the factory line and the second the slot in it, both from zero.
    ASSERT_TRUE(controls_->Place(0, 0, EntityType::Steel));
    EXPECT_EQ(controls_->PlacedIn(0, 0), EntityType::Steel);
    EXPECT_FALSE(controls_->Place(0, 0, EntityType::Plastic));  // not open
    // A refused placement leaves the slot's earlier item where it was.
    EXPECT_EQ(controls_->PlacedIn(0, 0), EntityType::Steel);

    EXPECT_EQ(controls_->NextClosedSlot(0), 1u);
    EXPECT_FALSE(controls_->OpenSlot(0, 2));  // hidden until the one before it is open
    ASSERT_TRUE(controls_->OpenSlot(0, 1));
    EXPECT_TRUE(controls_->IsSlotOpen(0, 1));
    EXPECT_EQ(controls_->NextClosedSlot(0), 2u);
    EXPECT_EQ(controls_->PlacedIn(0, 1), EntityType::None);

    ASSERT_TRUE(controls_->Empty(0, 0));
    EXPECT_EQ(controls_->PlacedIn(0, 0), EntityType::None);
}

}  // namespace
}  // namespace game
