/*
 * Plays the tutorial through clicks on the watched buttons and checks which tip each click leads
 * to, which stage flags are saved and which analytics events go out. To begin at a later stage, a
 * test sets flags in the user record and opens entities before StartTutorial. Press runs one frame
 * after each click, so a lifted tip is already up when it is checked, and that frame counts in
 * every timed check.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/engine.h"
#include "engine/log.h"
#include "persistence/save_serial.h"
#include "support/analytics_recorder.h"
#include "tutorial/tutorial_scene.h"

namespace game {
namespace {

constexpr float kFrame = 0.1f;
// The first step counts as reaching level 0.
const std::vector<engine::AnalyticsEvent> kFirstStepEvents = {{"level_up", {{"level", std::int64_t{0}}}}};

struct ScriptTest : testing::Test {
    // Both are optional so that Restart can destroy and rebuild them within one test. The scene is
    // declared second because it keeps a reference to the engine.
    std::optional<engine::Engine> engine{std::in_place};
    std::optional<testing_support::TutorialScene> scene{std::in_place, *engine};
    std::shared_ptr<engine::RecordingAnalyticsService> analytics = testing_support::RecordAnalytics();

    Training& training() const { return *scene->training; }
    BaseEntity& Live(EntityType type) const { return scene->Live(type); }
    // A lifted tip comes up in the frame after the click, once its button can take a press.
    void Press(int k) {
        scene->buttons[k]->Press();
        engine->Step(kFrame);
    }
    bool Usable(int k) const { return scene->buttons[k]->IsInteractable(); }
    bool FaderShown() const { return scene->fader->IsActiveSelf(); }
    const std::string& Tip() const { return scene->tip->text; }
    UserData& Record() const { return scene->storage->GetUserData(); }
    // Reads the record back from the save, while Record gives the live one. A flag set in memory
    // but not saved shows up as a difference between the two.
    static UserData Saved() { return SaveSerial::Instance().LoadUserData(); }
    // Counts all recorded events whatever their name, so the tests that use it also fail if some
    // other event goes out.
    std::size_t LevelUps() const { return analytics->events.size(); }

    // The tutorial starts with its first frame; what the store restored decides where it stands.
    void StartTutorial() {
        scene->Start();
        engine->Step(kFrame);
    }
    void Restart() {
        // The scene goes first because it refers to the engine, and they are rebuilt the other way
        // round. The progress saved so far is what the new scene picks up. The recorder is set up
        // again too, so the earlier one no longer serves this run.
        scene.reset();
        engine.reset();
        engine.emplace();
        scene.emplace(*engine);
        analytics = testing_support::RecordAnalytics();
    }
    // A tip is shown on button `k`: the text, and the button lifted above the fader or not.
    void ExpectTip(const std::string& tip, int k, bool lifted) const {
        EXPECT_TRUE(FaderShown());
        EXPECT_EQ(Tip(), tip);
        EXPECT_EQ(scene->IsLifted(k), lifted) << k;
    }
    void ExpectQuiet() const {
        EXPECT_FALSE(FaderShown()) << Tip();
        EXPECT_TRUE(scene->AllAtHome());
    }
    // Stages 0 to 2 are behind: the next ores are open.
    void PassTheOreStages() {
        Live(EntityType::Iron).SetOpen();
        Live(EntityType::Carbon).SetOpen();
    }
};

TEST_F(ScriptTest, ANewGameOpensOnTheMiningSpeedUpgradeWithTheWayOnLocked) {
    StartTutorial();
    EXPECT_FALSE(Usable(1));
    EXPECT_FALSE(Usable(5));
    // Together with the first frame this makes 0.9 s without a tip; after the next 0.3 s, at 1.2
    // s, it must be up.
    engine->RunFor(0.8f, kFrame);
    EXPECT_FALSE(FaderShown());
    engine->RunFor(0.3f, kFrame);
    ExpectTip("click to increase mining speed", 0, true);
    engine->RunFor(0.1f, kFrame);
    EXPECT_LT(scene->ImageOf(0).color.a, 1.0f);  // blinking
    engine->RunFor(10, kFrame);
    EXPECT_TRUE(FaderShown());  // a lifted tip waits for the click

    // Buttons 1 and 5 are locked until the first step is done, so pressing them must leave the tip
    // as it is.
    Press(1);
    Press(5);
    EXPECT_EQ(Tip(), "click to increase mining speed");
    Press(0);
    ExpectTip("click to see the amount of resources mined", 1, true);
    EXPECT_FALSE(scene->IsLifted(0));
    EXPECT_EQ(scene->ImageOf(0).color.a, 1.0f);
    // The press on button 0 does it all at once: it unlocks the way on, saves stage 0, reports the
    // level and moves the lift from button 0 to button 1.
    EXPECT_TRUE(Usable(1));
    EXPECT_TRUE(Usable(5));
    EXPECT_TRUE(Saved().learnStage0Finished);
    EXPECT_FALSE(Saved().learnStage1Finished);
    EXPECT_EQ(analytics->events, kFirstStepEvents);
}

TEST_F(ScriptTest, PressingTheUpgradeAgainRepeatsTheStep) {
    StartTutorial();
    engine->RunFor(1, kFrame);
    Press(0);
    Record().money = 777;  // shows in the file only if the second press saves the record again
    // Nothing guards against a second press of button 0 at this point: it shows the same tip,
    // saves again and sends a second event.
    Press(0);
    ExpectTip("click to see the amount of resources mined", 1, true);
    EXPECT_EQ(Saved().money, 777);
    std::vector<engine::AnalyticsEvent> twice = kFirstStepEvents;
    twice.push_back(kFirstStepEvents[0]);
    EXPECT_EQ(analytics->events, twice);
}

TEST_F(ScriptTest, ARestartAfterTheFirstStepShowsNoTipAndContinuesAtTheResources) {
    StartTutorial();
    engine->RunFor(1, kFrame);
    Press(0);

    Restart();
    StartTutorial();
    EXPECT_TRUE(Usable(1));
    EXPECT_TRUE(Usable(5));
    // Three seconds is well past the moment, about one second in, when a new game shows its
    // opening tip.
    engine->RunFor(3, kFrame);
    ExpectQuiet();
    EXPECT_EQ(training().RunningRoutineCount(), 0u);

    Press(1);
    ExpectTip("this panel displays the amount of available resources and their price", 2, false);
    // With the frame in Press, 3.9 s have passed here and 4.1 s after the next 0.2 s. The tip is
    // not lifted, so it hides itself at four seconds.
    engine->RunFor(3.8f, kFrame);
    EXPECT_TRUE(FaderShown());
    engine->RunFor(0.2f, kFrame);
    ExpectQuiet();
}

TEST_F(ScriptTest, SellingAndGoingBackEndsTheFirstStagesAndOffersTheNextOre) {
    Live(EntityType::Iron).openPrice = 100;
    // The scene's own action on the way back runs first, as a sale would have changed the money.
    scene->buttons[5]->onClick.AddSceneListener<Storage>(scene->storage, [](Storage& s) { s.AddMoney(100); });
    StartTutorial();
    engine->RunFor(1, kFrame);
    Press(0);
    Press(1);
    Press(2);
    ExpectTip(
        "use the slider to select the required amount of ore, then click the Sell button to sell the ore", 3,
        true);
    // Button 3 is the one lifted, but it is button 4 that leads on. Its press must also bring
    // button 3 home.
    Press(4);
    ExpectTip("now you can go back to continue increasing your mining speed", 5, true);
    EXPECT_FALSE(scene->IsLifted(3));

    Press(5);
    ExpectTip("discover more valuable ore to earn more money", 6, true);
    EXPECT_TRUE(Saved().learnStage1Finished);
    EXPECT_FALSE(Saved().learnStage2Finished);

    engine::Log::Clear();
    Press(6);  // ends the stage even though nothing opened the ore
    ExpectQuiet();
    EXPECT_TRUE(Saved().learnStage2Finished);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "buttonPressed 6 finish"));

    // These two buttons drove the first stages. With all three over, pressing them must bring no
    // tip back.
    Press(0);
    Press(5);
    ExpectQuiet();
}

TEST_F(ScriptTest, OnceIronIsOpenTheFirstStagesAreOverEvenWithoutTheirFlag) {
    StartTutorial();
    engine->RunFor(1, kFrame);
    // Iron opens while the first tip is up. From then on the press on button 0 changes nothing:
    // the old tip stays, no event goes out and the flag is not set.
    Live(EntityType::Iron).SetOpen();
    Press(0);
    EXPECT_EQ(Tip(), "click to increase mining speed");
    EXPECT_EQ(LevelUps(), 0u);
    EXPECT_FALSE(Record().learnStage0Finished);
}

TEST_F(ScriptTest, TheSteelStageLeadsFromSellingToTheSteelItem) {
    Record().learnStage0Finished = true;
    PassTheOreStages();
    Live(EntityType::Steel).openPrice = 50;
    // One short of the price of 50. The tip comes at exactly 50, so the comparison includes
    // equality.
    scene->storage->money = 49;
    StartTutorial();

    Press(4);
    Press(7);
    ExpectQuiet();  // the money does not cover the technology yet
    scene->storage->money = 50;
    Press(4);
    ExpectTip("discover new technologies", 7, true);
    Press(7);
    ExpectTip("click the button to buy Steel smelting technology", 8, true);
    EXPECT_EQ(scene->ImageOf(8).color, (engine::Color{0.5f, 0.6f, 0.7f, 0.9f}));  // not blinking

    training().ResetImageFader(nullptr);
    // Button 8 reacts only while the fader is up. Which tip it shows does not matter: the
    // unrelated one on button 0 below is enough.
    Press(8);
    ExpectQuiet();  // only a press while the tip is shown counts
    training().ShowFader("any", scene->buttons[0], true, false);
    engine->Step(kFrame);
    engine::Log::Clear();
    Press(8);
    ExpectTip("go to the Alloys Section", 9, true);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "Нажата 8"));

    // The fader is down again here, yet button 9 still leads on, so the condition on button 8 does
    // not hold for this step.
    training().ResetImageFader(nullptr);
    Press(9);
    ExpectTip("open the list of available alloys", 10, true);
    Press(10);
    ExpectTip("select an item to proceed to Steel smelting", 11, true);
    Press(11);
    EXPECT_TRUE(FaderShown());
    EXPECT_EQ(Tip(), "when there are enough Iron and Carbon, steel production will begin automatically");
    EXPECT_TRUE(scene->AllAtHome());
    EXPECT_TRUE(Saved().learnStage3Finished);
    // The closing tip lifts no button and has a shorter time than the others: it is up at 2.9 s
    // and gone at 3.1 s, counting the frame in Press.
    engine->RunFor(2.8f, kFrame);
    EXPECT_TRUE(FaderShown());
    engine->RunFor(0.2f, kFrame);
    ExpectQuiet();
}

TEST_F(ScriptTest, TheComponentStageComesBeforeTheMachineStage) {
    Record().learnStage0Finished = true;
    Record().learnStage3Finished = true;
    PassTheOreStages();
    for (EntityType type : {EntityType::Steel, EntityType::FirstLawThermodynamics, EntityType::Cutter}) {
        Live(type).SetOpen();
    }
    StartTutorial();

    // Button 12 begins the machine stage. It stays silent here and reacts further down, once stage
    // 4 is finished.
    Press(12);
    ExpectQuiet();
    Press(17);
    ExpectTip("go to the Components section", 16, true);
    Press(16);
    ExpectTip("click to open the list of available components", 18, true);
    Press(18);
    ExpectTip("select the Steam Engine item to proceed to manufacturing", 19, true);
    Press(19);
    ExpectQuiet();
    EXPECT_TRUE(Saved().learnStage4Finished);

    Press(12);
    ExpectTip("go to the Products section", 13, true);
    Press(13);
    ExpectTip("click to open the list of available products", 14, true);
    Press(14);
    ExpectTip("click on an item to proceed to the production of the Machine", 15, true);
    Press(15);
    // The last stage ends with a word that the tutorial is over, which goes by itself.
    EXPECT_TRUE(FaderShown());
    EXPECT_EQ(Tip(), "that was the last tip: the tutorial is over, the factory is yours to grow");
    EXPECT_TRUE(scene->AllAtHome());
    EXPECT_TRUE(Saved().learnStage5Finished);
    engine->RunFor(3.0f, kFrame);
    ExpectQuiet();
}

TEST_F(ScriptTest, OnceTheMachineIsOpenItsStageNeverReacts) {
    Record().learnStage0Finished = true;
    Record().learnStage3Finished = true;
    // Without this flag button 12 would be silent for another reason, the component stage still
    // being due.
    Record().learnStage4Finished = true;
    PassTheOreStages();
    for (EntityType type : {EntityType::Steel, EntityType::Cutter, EntityType::StanokII}) {
        Live(type).SetOpen();
    }
    StartTutorial();
    for (int k : {12, 13, 14, 15}) {
        Press(k);
    }
    ExpectQuiet();
    // The stage is skipped, not completed, so its flag stays unset even though its buttons were
    // all pressed.
    EXPECT_FALSE(Record().learnStage5Finished);
}

TEST_F(ScriptTest, DisablingAndEnablingTheTutorialKeepsOneReactionPerClick) {
    StartTutorial();
    engine->RunFor(1, kFrame);
    training().SetEnabled(false);
    // A listener left over from before the disabling would answer the press as well and make two
    // events.
    training().SetEnabled(true);
    Press(0);
    EXPECT_EQ(LevelUps(), 1u);
    training().SetEnabled(false);
    Press(0);
    EXPECT_EQ(LevelUps(), 1u);
}

}  // namespace
}  // namespace game
