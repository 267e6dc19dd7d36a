/*
 * Checks how the top bar turns ad readiness and the two booster countdowns into button states and
 * label texts. Build assembles a store, an ad service over a scripted back end and the panel, then
 * runs one frame. Each test then changes the scripted loaded flag or the static GlobalTimer
 * values, runs one more frame and reads the result. A button is offered only with a video loaded
 * and its booster idle, and the money button also needs the Paddle Wheel open.
 */
#include "boosters/ui_top_panel_manager.h"

#include <gtest/gtest.h>

#include "boosters/global_timer.h"
#include "support/booster_fixture.h"
#include "support/scripted_ad_service.h"
#include "support/store_fixture.h"

namespace game {
namespace {

constexpr float kFrame = 0.1f;

// A button with its image, and a label on a child object, the way the top bar is built.
engine::TextLabel& ButtonWithLabel(engine::Engine& engine, const std::string& name, engine::Button*& button) {
    // The label hangs below the button object because the panel is given only labels and finds
    // each button by looking upwards from its label. The button goes out through the reference
    // parameter, so a test can compare it with what the panel found.
    engine::SceneObject& buttonObject = engine.GetScene().CreateObject(name + "Button");
    buttonObject.AddComponent<engine::Image>();
    button = &buttonObject.AddComponent<engine::Button>();
    return engine.GetScene().CreateObject(name, &buttonObject).AddComponent<engine::TextLabel>();
}

bool IsAvailable(const engine::Button& button) {
    // Both the enabled flag and the opacity must agree. A button in a mixed state, such as enabled
    // but half faded, fails this check and the one below. The values 1.0 and 0.5 are exact in a
    // float, so plain equality works.
    return button.IsEnabled() && button.GetComponent<engine::Image>()->color.a == 1.0f;
}

bool IsUnavailable(const engine::Button& button) {
    return !button.IsEnabled() && button.GetComponent<engine::Image>()->color.a == 0.5f;
}

class TopPanel : public testing_support::IdleBoosters {
  protected:
    void Build(bool paddleWheelOpen) {
        testing_support::StoreBuilder builder(engine);
        builder.Template<SimpleProduct>(EntityType::PaddleWheel, paddleWheelOpen);
        builder.Build();

        engine::SceneObject& adObject = engine.GetScene().CreateObject("AdService");
        AdService& ads = adObject.AddComponent<AdService>();
        ads.SetService(scripted);

        engine::SceneObject& bar = engine.GetScene().CreateObject("TopBar");
        // The bar stays inactive while its labels and ad service are assigned, so the panel's
        // fields are in place before it is activated and runs its first frame.
        bar.SetActive(false);
        panel = &bar.AddComponent<UITopPanelManager>();
        panel->monitorBoosterLabel =
            &engine.GetScene().CreateObject("BoosterLine").AddComponent<engine::TextLabel>();
        panel->timer = &ButtonWithLabel(engine, "Timer", expectedTimeButton);
        panel->timerMoneyBooster = &ButtonWithLabel(engine, "MoneyTimer", expectedMoneyButton);
        panel->adService = &ads;
        bar.SetActive(true);
        engine.RunFrames(1, kFrame);
    }

    engine::Engine engine;
    std::shared_ptr<testing_support::ScriptedAdService> scripted =
        std::make_shared<testing_support::ScriptedAdService>();
    UITopPanelManager* panel = nullptr;
    engine::Button* expectedTimeButton = nullptr;
    engine::Button* expectedMoneyButton = nullptr;
};

TEST_F(TopPanel, FindsTheButtonsAboveTheLabelsAndStartsThemUnavailable) {
    Build(true);
    EXPECT_EQ(panel->timerButton, expectedTimeButton);
    EXPECT_EQ(panel->timerMoneyBoosterBtn, expectedMoneyButton);
    EXPECT_TRUE(IsUnavailable(*panel->timerButton));
    EXPECT_TRUE(IsUnavailable(*panel->timerMoneyBoosterBtn));
    ASSERT_NE(panel->startPointMoney, nullptr);
    EXPECT_EQ(panel->startPointMoney->GetEntityType(), EntityType::PaddleWheel);
}

TEST_F(TopPanel, BothButtonsFollowTheVideoInTheSameFrame) {
    Build(true);
    scripted->loaded = true;
    engine.RunFrames(1, kFrame);
    EXPECT_TRUE(IsAvailable(*panel->timerButton));
    EXPECT_TRUE(IsAvailable(*panel->timerMoneyBoosterBtn));

    scripted->loaded = false;
    engine.RunFrames(1, kFrame);
    EXPECT_TRUE(IsUnavailable(*panel->timerButton));
    EXPECT_TRUE(IsUnavailable(*panel->timerMoneyBoosterBtn));
}

TEST_F(TopPanel, TheMoneyButtonWaitsForThePaddleWheel) {
    Build(false);
    // A marker text: if the panel wrote to this label while the Paddle Wheel is closed, even an
    // empty string, the marker would be gone.
    panel->timerMoneyBooster->text = "untouched";
    scripted->loaded = true;
    engine.RunFrames(1, kFrame);
    EXPECT_TRUE(IsAvailable(*panel->timerButton));
    EXPECT_TRUE(IsUnavailable(*panel->timerMoneyBoosterBtn));
    EXPECT_EQ(panel->timerMoneyBooster->text, "untouched");
}

TEST_F(TopPanel, RunningBoostersShowTheirCountdownsAndTakeTheButtonsAway) {
    Build(true);
    // The video stays loaded for the rest of the test, so only the countdowns can take the buttons
    // away, and they return without a new load.
    scripted->loaded = true;
    engine.RunFrames(1, kFrame);
    // The countdowns run at half speed: the top bar says what the player's clock will count.
    GlobalTimer::ostalosVremeni = 125.25f;  // 250.5 seconds, rounded to the even 250
    GlobalTimer::ostalosVremeniMoneyBoost = 30.0f;
    engine.RunFrames(1, kFrame);

    EXPECT_EQ(panel->timer->text, "4m 10s");
    EXPECT_EQ(panel->monitorBoosterLabel->text, "speed increased by 50%");
    // 30 seconds left at half speed are 60 on the player's clock, shown as 1m without a seconds
    // part.
    EXPECT_EQ(panel->timerMoneyBooster->text, "1m");
    EXPECT_TRUE(IsUnavailable(*panel->timerButton));
    EXPECT_TRUE(IsUnavailable(*panel->timerMoneyBoosterBtn));

    Reset();
    engine.RunFrames(1, kFrame);
    EXPECT_EQ(panel->timer->text, "");
    EXPECT_EQ(panel->monitorBoosterLabel->text, "");
    EXPECT_EQ(panel->timerMoneyBooster->text, "");
    EXPECT_TRUE(IsAvailable(*panel->timerButton));
    EXPECT_TRUE(IsAvailable(*panel->timerMoneyBoosterBtn));
}

}  // namespace
}  // namespace game
