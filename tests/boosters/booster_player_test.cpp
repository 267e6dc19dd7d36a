#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boosters/booster_refusal.h"
#include "boosters/booster_ui.h"
#include "boosters/global_timer.h"
#include "format/digit_utils.h"
#include "support/game_scene_fixture.h"
#include "support/sound_log.h"
#include "ui/unavailable_button.h"

namespace game {
namespace {

// The boosters as a player meets them on the shipped game's top bar and panels.
class BoosterPlayerTest : public GameSceneTest {
  protected:
    bool Blocked() const { return testing_support::IsPlaying(*engine_, "block"); }
    float FaceAlpha(const engine::Button* button) const {
        return button->GetComponent<UnavailableButton>()->face->alpha;
    }
};

TEST_F(BoosterPlayerTest, TheSpeedBoosterWithNoVideoLoadedFadesAndATapSaysThereIsNoVideoYet) {
    Start();
    FinishTutorial();
    Run(3);
    engine::Button* booster = game_.topBar.timeBooster;
    // A video closed early pays nothing, and the next one takes a while to load.
    ASSERT_TRUE(Tap(booster));
    ASSERT_TRUE(Tap(game_.boosters.watchTime));
    Run(1);
    ASSERT_TRUE(Tap(game_.boosters.closeVideo));
    ASSERT_FALSE(game_.services.videos->IsLoaded(engine::kAdRewardedVideo));
    ASSERT_EQ(GlobalTimer::ostalosVremeni, 0);
    EXPECT_FLOAT_EQ(FaceAlpha(booster), UnavailableButton::kFadedAlpha);
    ASSERT_TRUE(Tap(booster));
    EXPECT_TRUE(Blocked());
    EXPECT_NE(MonitorLine().find("video"), std::string::npos) << MonitorLine();
    EXPECT_EQ(MonitorLine(), TimeBoosterRefusal());
    EXPECT_FALSE(game_.boosters.ui->boosterPanel->IsActiveSelf());
}

// The offer panel, never opened, has not set any caption: the information panel says it itself.
TEST_F(BoosterPlayerTest, BuyingATechnologyTellsTheSpeedUpAndHowLongItReallyRuns) {
    Start();
    SkipToSteel();
    constexpr EntityType kTechnology = EntityType::FirstLawThermodynamics;
    Store().money = static_cast<double>(Entity(kTechnology).GetOpenPrice());
    Run(3);
    ASSERT_TRUE(Tap(game_.tabs.buttons[kMapTab]));
    ASSERT_TRUE(Tap(game_.map.nodes.at(kTechnology)));
    ASSERT_TRUE(Entity(kTechnology).IsOpen());
    ASSERT_TRUE(game_.boosters.ui->infoPanel->IsActiveInHierarchy());
    const std::string caption = game_.boosters.ui->infoCaption->text;

    // How long the speed-up runs, as the player lives it: frame time until it is over.
    float ran = 0.05f;  // the frame that answered the tap
    while (GlobalTimer::ostalosVremeni > 0 && ran < 3 * GlobalTimer::HOUR) {
        engine_->Step(1);
        ran += 1;
    }
    const std::string lasted = DigitUtils::ConvertSeconds(std::round(ran)).value();
    EXPECT_NE(caption.find("50%"), std::string::npos) << caption;
    EXPECT_NE(caption.find("for " + lasted), std::string::npos) << caption << ": the speed-up ran " << lasted;
}

}  // namespace
}  // namespace game
