#include <gtest/gtest.h>

#include "support/game_scene_fixture.h"
#include "support/sound_log.h"

namespace game {
namespace {

// Every tap a player makes gets an answer: an action, or the blocked sound and a reason.
class PlayerAnswersTest : public GameSceneTest {
  protected:
    bool Blocked() const { return testing_support::IsPlaying(*engine_, "block"); }
    const std::string& MonitorText() const { return game_.monitor->text->text; }
};

TEST_F(PlayerAnswersTest, AReadyNodeOutOfReachAnswersATapWithTheBlockedSoundAndNotEnoughMoney) {
    Start();
    FinishTutorial();
    for (EntityType ore : {EntityType::Iron, EntityType::Carbon}) {
        Entity(ore).SetOpen();
    }
    // One below the price, so money is what the tap lacks; the figure is kept to show afterwards
    // that the refusal took nothing.
    const double money = Entity(EntityType::Steel).GetOpenPrice() - 1.0;
    Store().money = money;
    Run(3);
    ASSERT_TRUE(Tap(game_.tabs.buttons[kMapTab]));
    Run(1);  // the tab's own click has faded
    ASSERT_FALSE(Blocked());

    ASSERT_TRUE(Tap(game_.map.nodes.at(EntityType::Steel)));
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(MonitorText(), "not enough money");
    EXPECT_FALSE(Entity(EntityType::Steel).IsOpen());
    EXPECT_EQ(Store().GetMoney(), money);
}

}  // namespace
}  // namespace game
