/*
 * Checks how a tutorial tip takes over the screen and gives it back. ShowFader brings up the fader
 * with its text and, if asked, moves a button above it and makes it blink; ResetImageFader undoes
 * all of that. Each test starts with an engine, a TutorialScene and a Training whose first frame
 * has already run. The tests then call Training directly, advance time in frames of a chosen
 * length, and read the outcome from parents, sibling indices, world corners and colours.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <functional>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/widgets/grid_layout.h"
#include "engine/widgets/zoom_view.h"
#include "tutorial/tutorial_scene.h"

namespace game {
namespace {

// 1/32 s frames take one blinking step each (a step waits 0.03 s); 1/128 s frames take one per four.
constexpr float kStepFrame = 1.0f / 32;

struct OverlayTest : testing::Test {
    engine::Engine engine;
    testing_support::TutorialScene scene{engine};
    // The members are built in the order they are declared: the scene needs the engine, and this
    // reference needs the scene. Start only activates the tutorial, so SetUp can still change the
    // user data before the first frame reads it.
    Training& training = scene.Start();

    // The opening tip stays away, and the first frame captures the parents.
    void SetUp() override {
        scene.storage->GetUserData().learnStage0Finished = true;
        engine.Step(kStepFrame);
    }
    // World corners do not depend on the parent, so they can be compared before, during and after
    // a lift.
    std::array<engine::Vec3, 4> CornersOf(const engine::SceneObject& object) const {
        return object.GetRectTransform()->GetWorldCorners();
    }
    engine::Vec3 WorldOf(int k) const { return scene.buttons[k]->GetSceneObject().GetWorldPosition(); }
    // A lifted tip comes up in the next frame, once its button can take a press.
    void ShowLifted(const std::string& tip, int k, bool startBlink) {
        // The third argument asks for a lift. Without the frame that follows, the button would
        // still be under its old parent when a test looks at it.
        training.ShowFader(tip, scene.buttons[k], true, startBlink);
        engine.Step(kStepFrame);
    }
};

TEST_F(OverlayTest, LiftsTheButtonAboveTheFaderWhereItWasOnScreen) {
    const engine::Vec3 before = WorldOf(4);
    ShowLifted("tip text", 4, false);
    EXPECT_TRUE(scene.fader->IsActiveSelf());
    EXPECT_EQ(scene.tip->text, "tip text");
    EXPECT_TRUE(scene.IsLifted(4));
    EXPECT_EQ(WorldOf(4), before);
    EXPECT_EQ(scene.ImageOf(4).color, (engine::Color{0.5f, 0.6f, 0.7f, 0.9f}));  // no blinking asked
    // Ten seconds is well past the four after which an unlifted tip hides itself, so this tells
    // the two kinds of tip apart.
    engine.RunFor(10, 0.5f);
    EXPECT_TRUE(scene.fader->IsActiveSelf());  // a lifted tip stays until the script resets it

    // Its place among its siblings is held, so a list it is laid out in keeps its gap.
    EXPECT_EQ(scene.panel->GetChildCount(), 20u);
    // The panel still counts 20 children although button 4 has left it: something stands in at
    // index 4, so button 5 does not slide down to 4.
    EXPECT_EQ(scene.buttons[5]->GetSceneObject().GetSiblingIndex(), 5u);

    training.ResetImageFader(scene.buttons[4]);
    EXPECT_FALSE(scene.fader->IsActiveSelf());
    EXPECT_TRUE(scene.AllAtHome());
    EXPECT_EQ(WorldOf(4), before);
    EXPECT_EQ(scene.panel->GetChildCount(), 20u);
    EXPECT_EQ(scene.buttons[4]->GetSceneObject().GetSiblingIndex(), 4u);
}

TEST_F(OverlayTest, BlinksUpAndDownInSteadySteps) {
    ShowLifted("tip", 0, true);
    engine::Image& image = scene.ImageOf(0);
    EXPECT_EQ(image.color.r, 1);  // an own image is made white first
    std::vector<float> alphas{image.color.a};
    // The level moves by 0.025 a frame between 0.35 and 1. From 0.375 it takes 25 frames to reach
    // 1 (0.375 + 25 * 0.025), 25 more to fall back to 0.35 at frame 51 counting the turn at 26,
    // and then it rises again. 53 frames therefore cover both turning points.
    for (int frame = 0; frame < 53; ++frame) {
        engine.Step(kStepFrame);
        alphas.push_back(image.color.a);
    }
    EXPECT_FLOAT_EQ(alphas[0], 0.375f);
    EXPECT_FLOAT_EQ(alphas[25], 1.0f);
    EXPECT_FLOAT_EQ(alphas[26], 0.975f);
    EXPECT_FLOAT_EQ(alphas[51], 0.35f);
    EXPECT_FLOAT_EQ(alphas[52], 0.375f);
    // Comparing neighbours catches a repeated or skipped level at either turn, which the five
    // sampled values above would miss.
    for (std::size_t k = 1; k < alphas.size(); ++k) {
        EXPECT_NEAR(std::abs(alphas[k] - alphas[k - 1]), 0.025f, 1e-6f) << k;
    }
    EXPECT_TRUE(training.blink);
}

TEST_F(OverlayTest, TakesOneBlinkingStepEveryThreeHundredthsOfASecond) {
    training.StartBlink(&scene.ImageOf(2), nullptr);
    // Three frames give 0.0234 s, short of the 0.03 s wait, and the fourth gives 0.03125 s.
    // StartBlink itself takes the first step to 0.375, so ten more lead to 0.375 + 10 * 0.025 =
    // 0.625.
    engine.RunFrames(40, 1.0f / 128);  // 0.3125 s: ten more steps of four frames each
    EXPECT_FLOAT_EQ(scene.ImageOf(2).color.a, 0.625f);
}

TEST_F(OverlayTest, AnUnliftedTipHidesItselfAfterFourSecondsLeavingTheButtonOpaque) {
    training.ShowFader("tip", scene.buttons[1], false, true);  // button 1 blinks through its icon
    EXPECT_FALSE(scene.IsLifted(1));
    engine.RunFor(0.5f, 0.1f);
    EXPECT_LT(scene.ImageOf(1).color.a, 1.0f);
    // 0.5 + 3.4 = 3.9 s have passed here, just short of four; the next 0.2 s bring it to 4.1 s.
    engine.RunFor(3.4f, 0.1f);
    EXPECT_TRUE(scene.fader->IsActiveSelf());
    engine.RunFor(0.2f, 0.1f);
    EXPECT_FALSE(scene.fader->IsActiveSelf());
    EXPECT_FALSE(training.blink);
    EXPECT_EQ(training.RunningRoutineCount(), 0u);
    // The icon started with an alpha of 0.8. It ends at 1, not at its old value, while its own
    // red, green and blue are kept.
    EXPECT_EQ(scene.ImageOf(1).color, (engine::Color{0.1f, 0.2f, 0.3f, 1}));
}

// A list laid out in a grid keeps its rows where they were at every lift, not only the first.
TEST_F(OverlayTest, EveryLiftHoldsTheButtonsPlaceInAGridLaidList) {
    auto& grid = scene.panel->AddComponent<engine::GridLayout>();
    grid.cellSize = {80, 40};
    grid.constraint = engine::GridLayout::Constraint::FixedColumnCount;
    // One column puts the buttons under each other, so if a row closed up, button 5 would move
    // into the place of button 4.
    grid.constraintCount = 1;
    engine.Step(kStepFrame);
    const auto neighbour = CornersOf(scene.buttons[5]->GetSceneObject());
    const auto lifted = CornersOf(scene.buttons[4]->GetSceneObject());
    for (int lift = 1; lift <= 3; ++lift) {
        SCOPED_TRACE(lift);
        ShowLifted("tip", 4, true);
        // ShowLifted has already run one frame; this second one gives the grid another chance to
        // lay out the list while the button is away.
        engine.Step(kStepFrame);
        ASSERT_TRUE(scene.IsLifted(4));
        const engine::SceneObject& place = scene.panel->GetChild(4);
        // Index 4 must hold another object than the button, and an active one with the same
        // corners, or the rows below would move up.
        EXPECT_NE(&place, &scene.buttons[4]->GetSceneObject());
        EXPECT_TRUE(place.IsActiveSelf()) << "no placeholder holds the lifted button's place";
        EXPECT_EQ(CornersOf(place), lifted);
        EXPECT_EQ(CornersOf(scene.buttons[5]->GetSceneObject()), neighbour);

        training.ResetImageFader(scene.buttons[4]);
        engine.Step(kStepFrame);
        EXPECT_TRUE(scene.AllAtHome());
        // Each lift has to remove its own placeholder. One left behind would make 21 children here
        // and push the later buttons down a row.
        EXPECT_EQ(scene.panel->GetChildCount(), 20u) << "the placeholder stayed in the list";
        EXPECT_EQ(CornersOf(scene.buttons[4]->GetSceneObject()), lifted);
        EXPECT_EQ(CornersOf(scene.buttons[5]->GetSceneObject()), neighbour);
    }
}

// Button 1 has no image of its own, so the reset is given a button and has to find the blinking
// image on its child.
TEST_F(OverlayTest, AResetNamingALiftedButtonRestoresTheIconsUnderIt) {
    ShowLifted("tip", 1, true);
    engine.RunFrames(4, kStepFrame);
    ASSERT_LT(scene.ImageOf(1).color.a, 1.0f);
    training.ResetImageFader(scene.buttons[1]);
    EXPECT_EQ(scene.ImageOf(1).color.a, 1.0f);
}

TEST_F(OverlayTest, AResetCancelsAPendingHide) {
    training.ShowFader("first", scene.buttons[2], false, false);
    engine.RunFor(3, 0.1f);
    // The first tip would hide at 4 s. The reset comes at 3 s and the second tip then runs for 3 s
    // more, past that moment, so a hide left pending would take the second tip away.
    training.ResetImageFader(nullptr);
    ShowLifted("second", 2, false);
    engine.RunFor(3, 0.1f);
    EXPECT_TRUE(scene.fader->IsActiveSelf());
    EXPECT_EQ(scene.tip->text, "second");
}

TEST_F(OverlayTest, RunsKeepTheirOwnLevelAndOneResetStopsThemAll) {
    training.StartBlink(&scene.ImageOf(0), nullptr);
    engine.RunFrames(5, kStepFrame);
    training.StartBlink(&scene.ImageOf(2), nullptr);
    engine.RunFrames(3, kStepFrame);
    // Run 0 has taken 5 + 3 steps since 0.375, giving 0.575; run 2 has taken 3, giving 0.45. A
    // level shared between runs would make the two equal or jump.
    EXPECT_FLOAT_EQ(scene.ImageOf(0).color.a, 0.575f);
    EXPECT_FLOAT_EQ(scene.ImageOf(2).color.a, 0.45f);

    training.ResetImageFader(nullptr);
    EXPECT_EQ(training.RunningRoutineCount(), 0u);
    // These extra frames would let a run that survived the reset lower the alpha again before it
    // is checked.
    engine.RunFrames(5, kStepFrame);
    // Even a reset naming no button leaves nothing see-through.
    EXPECT_EQ(scene.ImageOf(0).color.a, 1.0f);
    EXPECT_EQ(scene.ImageOf(2).color.a, 1.0f);
}

TEST_F(OverlayTest, ARunThatSeesTheFlagClearedRestoresItsGraphic) {
    engine::TextLabel& label = *scene.tip;
    label.color = {0.3f, 0.3f, 0.3f, 1};
    training.StartBlink(nullptr, &label);
    engine.RunFrames(3, kStepFrame);
    EXPECT_LT(label.color.a, 1.0f);
    // Clearing the flag does not touch the label at once. The run notices it at its next step,
    // puts the alpha back to 1 and ends, which is why one frame is needed before the checks.
    training.blink = false;
    engine.Step(kStepFrame);
    EXPECT_EQ(label.color, (engine::Color{0.3f, 0.3f, 0.3f, 1}));
    EXPECT_EQ(training.RunningRoutineCount(), 0u);
}

TEST_F(OverlayTest, EveryResetPutsEveryWatchedButtonBackUnderItsCapturedParent) {
    ShowLifted("tip", 6, true);
    scene.buttons[9]->GetSceneObject().SetParent(scene.canvas);  // moved by something else
    // No button is named here, yet both the lifted button 6 and button 9, which no tip ever moved,
    // must go back to the panel.
    training.ResetImageFader(nullptr);
    EXPECT_TRUE(scene.AllAtHome());
    EXPECT_EQ(scene.buttons[6]->GetSceneObject().GetSiblingIndex(), 6u);
    // Buttons already at home keep their order.
    EXPECT_EQ(scene.buttons[3]->GetSceneObject().GetSiblingIndex(), 3u);
}

TEST_F(OverlayTest, AButtonWithoutImagesTakesNoPressSoItsTipNeverCoversTheScreen) {
    engine::SceneObject& bare = engine.GetScene().CreateObject("bare", scene.panel);
    bare.AddComponent<engine::RectTransform>();
    auto& button = bare.AddComponent<engine::Button>();
    // The lift waits for a button that can take a press. This one has no graphic, so the wait does
    // not end and the fader stays down instead of blocking the screen.
    training.ShowFader("tip", &button, true, true);
    engine.RunFor(1, 0.1f);
    EXPECT_EQ(bare.GetParent(), scene.panel);
    EXPECT_FALSE(scene.fader->IsActiveSelf());
}

TEST_F(OverlayTest, RestoringTransparencyPrefersTheImageAndNeedsAGraphic) {
    engine::Image& image = scene.ImageOf(0);
    image.color.a = 0.2f;
    scene.tip->color.a = 0.2f;
    engine::Log::Clear();
    // With both graphics given, only the image has its alpha set to 1. With neither, as further
    // down, the call returns without a log entry.
    training.RestoreTransparency(&image, scene.tip);
    EXPECT_EQ(image.color, (engine::Color{0.5f, 0.6f, 0.7f, 1}));
    EXPECT_EQ(scene.tip->color.a, 0.2f);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "RESTORE Transparency"));
    engine::Log::Clear();
    training.RestoreTransparency(nullptr, nullptr);
    EXPECT_TRUE(engine::Log::Entries().empty());
}

TEST_F(OverlayTest, DisablingAndEnablingLeavesOneTutorialListenerPerButton) {
    int others = 0;
    scene.buttons[3]->onClick.AddListener([&] { ++others; });
    // Disabling the component and deactivating its object are two separate ways to stop it. Either
    // one adding listeners without removing the old ones would raise the count with each round.
    for (int round = 0; round < 3; ++round) {
        training.SetEnabled(false);
        training.SetEnabled(true);
        training.GetSceneObject().SetActive(false);
        training.GetSceneObject().SetActive(true);
    }
    for (int k = 0; k < testing_support::TutorialScene::kButtons; ++k) {
        EXPECT_EQ(scene.TutorialListeners(k), k == 3 ? 2u : 1u) << k;
    }
    training.SetEnabled(false);
    EXPECT_EQ(scene.TutorialListeners(0), 0u);
    scene.buttons[3]->Press();
    EXPECT_EQ(others, 1);  // another behaviour's listener stays
}

TEST_F(OverlayTest, MovingUnderANewParentKeepsTheScreenPoint) {
    engine::SceneObject& target = engine.GetScene().CreateObject("target", scene.canvas);
    auto& targetRect = target.AddComponent<engine::RectTransform>();
    targetRect.sizeDelta = {300, 300};
    // The target has another size and centre than the panel, so a button that kept its local
    // position would land somewhere else on screen.
    targetRect.SetAnchoredPosition({-250, 400});

    const engine::Vec3 before = WorldOf(5);
    training.ChangeParentKeepingScreenPosition(scene.buttons[5], &target);
    EXPECT_EQ(scene.buttons[5]->GetSceneObject().GetParent(), &target);
    EXPECT_EQ(WorldOf(5), before);

    const engine::Vec3 second = WorldOf(8);
    training.ChangeParentWithoutMoving(scene.buttons[8]->GetSceneObject().GetRectTransform(), &target);
    EXPECT_EQ(scene.buttons[8]->GetSceneObject().GetParent(), &target);
    EXPECT_EQ(WorldOf(8), second);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Each way a button can be out of a player's reach: its tip stays away until it is within reach again,
// and a lifted button that goes out of reach gives the screen back.
TEST_F(OverlayTest, ALiftedTipComesOnlyWhileItsButtonCanTakeAPressAndGoesWhenItCannot) {
    engine::SceneObject& cover = engine.GetScene().CreateObject("cover");
    engine::RectTransform& coverRect = cover.AddComponent<engine::RectTransform>();
    testing_support::TutorialScene::Stretch(coverRect);
    cover.AddComponent<engine::Canvas>().sortingOrder = 20;  // a panel above the fader
    cover.AddComponent<engine::Image>();
    cover.SetActive(false);
    engine::SceneObject& button = scene.buttons[6]->GetSceneObject();
    const engine::Vec2 home = button.GetRectTransform()->GetAnchoredPosition();
    // Each case is a switch: true puts button 6 out of reach, false undoes it. The cases share one
    // scene, so each must undo itself completely before the next begins.
    const struct {
        const char* reach;
        std::function<void(bool)> outOfReach;
    } cases[] = {
        {"hidden", [&](bool out) { button.SetActive(!out); }},
        {"not interactable", [&](bool out) { scene.buttons[6]->SetInteractable(!out); }},
        {"covered by a panel", [&](bool out) { cover.SetActive(out); }},
        {"off screen",
         [&](bool out) {
             button.GetRectTransform()->SetAnchoredPosition(out ? engine::Vec2{0, -3000} : home);
         }},
    };
    for (const auto& reach : cases) {
        SCOPED_TRACE(reach.reach);
        reach.outOfReach(true);
        // The tip is asked for while the button is out of reach. The request must wait rather than
        // be dropped, since the tip has to appear below without a second call.
        training.ShowFader("tip", scene.buttons[6], true, true);
        engine.RunFor(1, 0.1f);
        EXPECT_FALSE(scene.fader->IsActiveSelf());
        EXPECT_TRUE(scene.AllAtHome());

        reach.outOfReach(false);
        engine.RunFrames(Training::kCoverLookFrames, 0.1f);  // what covers it is looked for less often
        EXPECT_TRUE(scene.fader->IsActiveSelf());
        EXPECT_TRUE(scene.IsLifted(6));

        reach.outOfReach(true);
        engine.RunFrames(Training::kCoverLookFrames, 0.1f);
        EXPECT_FALSE(scene.fader->IsActiveSelf());
        EXPECT_TRUE(scene.AllAtHome());
        // Giving the screen back also ends the blinking, so the button is opaque when it is home
        // again.
        EXPECT_EQ(scene.ImageOf(6).color.a, 1.0f);
        reach.outOfReach(false);
    }
}

TEST_F(OverlayTest, AButtonStretchedOverItsParentKeepsItsRectangleAndGetsABackingWhileLifted) {
    engine::SceneObject& backing = engine.GetScene().CreateObject("backing", scene.fader);
    backing.AddComponent<engine::RectTransform>();
    backing.AddComponent<engine::Image>();
    backing.SetActive(false);
    training.liftBacking = &backing;
    engine::SceneObject& button = scene.buttons[3]->GetSceneObject();
    engine::RectTransform& rect = *button.GetRectTransform();
    rect.anchorMin = {0, 0.5f};
    rect.anchorMax = {1, 0.5f};
    // With anchors from 0 to 1 the width follows the parent: 600 - 40 = 560 in the panel. Under
    // the fader, which fills the screen, the same anchors would give another width, so the lift
    // has to hold the rectangle and the reset has to bring the original anchors and size back.
    rect.sizeDelta = {-40, 60};
    const auto before = CornersOf(button);

    ShowLifted("tip", 3, true);
    ASSERT_TRUE(scene.IsLifted(3));
    EXPECT_EQ(CornersOf(button), before);
    EXPECT_TRUE(backing.IsActiveSelf());
    EXPECT_EQ(CornersOf(backing), before);
    EXPECT_LT(backing.GetSiblingIndex(), button.GetSiblingIndex());  // drawn beneath it

    training.ResetImageFader(scene.buttons[3]);
    EXPECT_EQ(CornersOf(button), before);
    EXPECT_EQ(rect.anchorMax, (engine::Vec2{1, 0.5f}));
    EXPECT_EQ(rect.sizeDelta, (engine::Vec2{-40, 60}));
    EXPECT_FALSE(backing.IsActiveSelf());
}

TEST_F(OverlayTest, AButtonOnAPannedAwayMapIsBroughtIntoViewBeforeItIsLifted) {
    engine::SceneObject& view = *scene.panel;
    view.AddComponent<engine::RectMask>();
    engine::SceneObject& map = engine.GetScene().CreateObject("map", &view);
    engine::RectTransform& mapRect = map.AddComponent<engine::RectTransform>();
    mapRect.sizeDelta = {4000, 4000};
    auto& zoom = view.AddComponent<engine::ZoomView>();
    zoom.content = &mapRect;
    engine::SceneObject& node = scene.buttons[8]->GetSceneObject();
    node.SetParent(&map, false);
    // The panel is 600 by 800 and clips its children, so from its centre it shows 300 sideways and
    // 400 up or down. At 1500, -1200 on the map the button is far outside until the view is moved.
    node.GetRectTransform()->SetAnchoredPosition({1500, -1200});
    engine.Step(kStepFrame);
    ASSERT_FALSE(training.CanTakePress(*scene.buttons[8]));  // outside the view

    ShowLifted("tip", 8, false);
    EXPECT_TRUE(scene.IsLifted(8));
    EXPECT_TRUE(training.CanTakePress(*scene.buttons[8]));
}

}  // namespace
}  // namespace game
