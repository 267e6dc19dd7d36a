#include "ui/money_gain_popup.h"

#include <gtest/gtest.h>

#include "format/digit_utils.h"
#include "support/game_scene_fixture.h"

namespace game {
namespace {

// Each sale shows what it brought for the popup's whole time, however soon after another it comes.
TEST_F(GameSceneTest, EverySaleShowsItsGainForItsWholeTime) {
    Start();
    FinishTutorial();
    Run(3);
    const MoneyGainPopup& popup = *game_.topBar.moneyGain;
    const engine::TextLabel& gain = *popup.label;
    ASSERT_TRUE(Tap(game_.tabs.buttons[kMarketTab]));
    ASSERT_TRUE(Tap(game_.market.rows.at(EntityType::Copper)));
    for (int sale = 1; sale <= 3; ++sale) {
        SCOPED_TRACE(sale);
        Entity(EntityType::Copper).SetCurrentCount(1000);  // mined since the last sale
        engine_->Step(0.05f);
        const double before = Store().GetMoney();
        ASSERT_TRUE(Tap(game_.sellStrip.sell));
        ASSERT_GT(Store().GetMoney(), before) << "nothing was sold";
        EXPECT_TRUE(gain.IsEnabled());
        EXPECT_EQ(gain.text, "+" + DigitUtils::Convert2Currency(Store().GetMoney() - before, false) + "$");
        Run(popup.lifetime / 2);
        EXPECT_TRUE(gain.IsEnabled()) << "gone half way through its time";
        Run(2 - popup.lifetime / 2);  // the next sale comes about two seconds after this one
        EXPECT_FALSE(gain.IsEnabled()) << "still showing long after its time";
    }
}

}  // namespace
}  // namespace game
