/*
 * Plays the game scene as a player would: taps its buttons, lets simulated time pass, then checks
 * both what the screen shows and the stored state behind it. Start comes before any use of the
 * engine, game_ or Store(), and a test that needs a prepared save writes it before that. Quit
 * followed by a second Start brings up a new game from the same folder, which is how saving is
 * tested. Tests either finish the tutorial first, so that its tips stay out of the way, or follow
 * its tips tap by tap in their fixed order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>

#include "boosters/booster_controller.h"
#include "boosters/global_timer.h"
#include "content/game_content.h"
#include "engine/files/file_system.h"
#include "engine/widgets/pointer_router.h"
#include "format/digit_utils.h"
#include "persistence/save_file.h"
#include "production/factory_item.h"
#include "production/smart_mine.h"
#include "screens/game_scene.h"
#include "screens/video_screen.h"
#include "support/game_scene_fixture.h"
#include "support/recording_audio.h"

namespace game {
namespace {

// The filter is a plain function pointer, to which the lambdas below convert because they capture
// nothing; one with a capture would not compile here.
std::size_t CountOf(const Catalogue& catalogue, bool (*counts)(EntityKind)) {
    std::size_t count = 0;
    for (const EntityTemplateData& entity : catalogue.entities) {
        count += counts(entity.kind) ? 1 : 0;
    }
    return count;
}

TEST_F(GameSceneTest, BuildsEveryPanelFromTheShippedContent) {
    Start();
    Run(0.5f);
    const Catalogue& catalogue = ShippedContent().catalogue;
    EXPECT_EQ(game_.ores.rows.size(),
              CountOf(catalogue, [](EntityKind kind) { return kind == EntityKind::Ore; }));
    // The market and map filters overlap: an alloy needs both a market row and a map node, while
    // an ore has only the row and an invention only the node.
    EXPECT_EQ(game_.market.rows.size(),
              CountOf(catalogue, [](EntityKind kind) { return kind != EntityKind::Invention; }));
    EXPECT_EQ(game_.map.nodes.size(),
              CountOf(catalogue, [](EntityKind kind) { return kind != EntityKind::Ore; }));
    // One index serves both sections and FactoryLineLooks(), so the two must list the factory
    // lines in the same order.
    for (std::size_t line = 0; line < game_.sections.size(); ++line) {
        EXPECT_FALSE(game_.sections[line].slots.empty()) << FactoryLineLooks()[line].slotNoun;
    }
    // Later tests tap these buttons by position, so an empty place has to show up here first.
    for (std::size_t position = 0; position < game_.watched.size(); ++position) {
        EXPECT_NE(game_.watched[position], nullptr) << "watched button " << position;
    }
    EXPECT_EQ(Header(), "Ores");
    EXPECT_EQ(game_.topBar.money->text, "150$");
    // The ore chain shows the open head and the first closed ore, no further.
    EXPECT_TRUE(game_.ores.rows.at(EntityType::Copper).upgrade->GetSceneObject().IsActiveInHierarchy());
    EXPECT_TRUE(game_.ores.rows.at(EntityType::Iron).open->GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(game_.ores.rows.at(EntityType::Carbon).open->GetSceneObject().IsActiveInHierarchy());
}

// The steps form one chain: each tip is the answer to the tap or wait before it, so a step cannot
// be moved or dropped without changing the ones after it.
TEST_F(GameSceneTest, ANewGameUpgradesSellsAndOpensIronByTapsAlongTheTutorial) {
    Start();
    Run(3);  // the splash has gone and the opening tip is up
    ASSERT_TRUE(FaderShows());
    EXPECT_EQ(Tip(), "click to increase mining speed");

    // Taps are asserted rather than expected, because every later check would be meaningless after
    // a tap that did not land. This one buys the first Copper upgrade for 5, taking the opening
    // 150 to 145.
    ASSERT_TRUE(Tap(game_.watched[0]));
    EXPECT_EQ(Store().GetMoney(), 145);
    EXPECT_EQ(Entity(EntityType::Copper).GetTimes(), 1);
    EXPECT_EQ(Tip(), "click to see the amount of resources mined");

    ASSERT_TRUE(Tap(game_.watched[1]));
    EXPECT_EQ(Header(), "Resources");
    EXPECT_EQ(Tip(), "this panel displays the amount of available resources and their price");
    Run(5);  // that tip leaves the buttons beneath it alone and hides itself
    ASSERT_FALSE(FaderShows());

    ASSERT_TRUE(Tap(game_.market.rows.at(EntityType::Copper)));
    EXPECT_EQ(
        Tip(),
        "use the slider to select the required amount of ore, then click the Sell button to sell the ore");
    // Read just before the sale, since the mine keeps adding to the stock. The slider is left
    // where it is, and the whole stock goes at 5 apiece: with 12 mined, the money becomes 145 + 60
    // = 205.
    const int mined = Entity(EntityType::Copper).GetCurrentCount();
    ASSERT_GT(mined, 0);
    ASSERT_TRUE(Tap(game_.sellStrip.sell));
    EXPECT_EQ(Entity(EntityType::Copper).GetCurrentCount(), 0);
    EXPECT_EQ(Store().GetMoney(), 145 + 5.0 * mined);
    EXPECT_EQ(Tip(), "now you can go back to continue increasing your mining speed");

    Store().AddMoney(2100);  // rather than mining for twenty minutes
    ASSERT_TRUE(Tap(game_.tabs.buttons[kOresTab]));
    EXPECT_EQ(Header(), "Ores");
    EXPECT_EQ(Tip(), "discover more valuable ore to earn more money");
    ASSERT_TRUE(Tap(game_.ores.rows.at(EntityType::Iron).open));
    EXPECT_TRUE(Entity(EntityType::Iron).IsOpen());
    EXPECT_FALSE(FaderShows());
    // Gives the newly opened Iron mine time to finish a cycle; opening it alone is not what the
    // next line checks.
    Run(5);
    EXPECT_GT(Entity(EntityType::Iron).GetCurrentCount(), 0);
}

TEST_F(GameSceneTest, TheTutorialLeadsFromBuyingSteelToSmeltingItInTheFirstFurnace) {
    Start();
    // A player who has opened Carbon and saved up for Steel.
    UserData& record = Store().GetUserData();
    // Only the first three stages are marked done, instead of calling FinishTutorial, because the
    // later ones are what this test walks through. It happens before any time runs, so no opening
    // tip comes up.
    record.learnStage0Finished = record.learnStage1Finished = record.learnStage2Finished = true;
    for (EntityType ore : {EntityType::Iron, EntityType::Carbon}) {
        Entity(ore).SetOpen();
        Entity(ore).SetCurrentCount(100);
    }
    // The next tip comes after a sale, so there has to be some Copper to sell.
    Entity(EntityType::Copper).SetCurrentCount(10);
    // The 100 on top is slack; the price is read from the entity, so a change to the catalogue
    // does not break the purchase.
    Store().money = Entity(EntityType::Steel).GetOpenPrice() + 100;
    Run(3);
    ASSERT_FALSE(FaderShows());

    ASSERT_TRUE(Tap(game_.tabs.buttons[kMarketTab]));
    ASSERT_TRUE(Tap(game_.market.rows.at(EntityType::Copper)));
    ASSERT_TRUE(Tap(game_.sellStrip.sell));
    EXPECT_EQ(Tip(), "discover new technologies");
    ASSERT_TRUE(Tap(game_.tabs.buttons[kMapTab]));
    EXPECT_EQ(Tip(), "click the button to buy Steel smelting technology");
    ASSERT_TRUE(Tap(game_.map.nodes.at(EntityType::Steel)));
    EXPECT_TRUE(Entity(EntityType::Steel).IsOpen());
    EXPECT_EQ(Tip(), "go to the Alloys Section");
    ASSERT_TRUE(Tap(game_.tabs.buttons[kAlloysTab]));
    EXPECT_EQ(Header(), "Alloys");
    EXPECT_EQ(Tip(), "open the list of available alloys");
    // Index 0 is the furnace line both here and in game_.lists, so the list tapped below is the
    // one this section's slot opens.
    FactorySection& furnaces = game_.sections[0];
    ASSERT_TRUE(Tap(furnaces.slots[0].choose));
    EXPECT_EQ(Header(), "Select Item");
    EXPECT_EQ(Tip(), "select an item to proceed to Steel smelting");
    ASSERT_TRUE(Tap(game_.lists[0].rows.at(EntityType::Steel)));
    EXPECT_EQ(Header(), "Alloys");
    EXPECT_EQ(Tip(), "when there are enough Iron and Carbon, steel production will begin automatically");

    Run(4);  // the closing tip hides itself
    ASSERT_FALSE(FaderShows());
    // The placed item is the furnace's first child, and its Id tells which entity it makes.
    ASSERT_EQ(FirstFurnace().GetChild(0).GetComponent<Id>()->GetEntityType(), EntityType::Steel);
    EXPECT_TRUE(FirstFurnace().GetChild(0).GetComponent<SmartMine>()->IsMining());
    // Taken while a batch is under way, so the Iron that went into it is already missing. If the
    // recipe takes 2 and 98 are left, removing the item must bring the count back to 100.
    const int iron = Entity(EntityType::Iron).GetCurrentCount();
    ASSERT_TRUE(Tap(furnaces.slots[0].remove));
    EXPECT_FALSE(furnaces.slots[0].remove->GetSceneObject().IsActiveInHierarchy());
    EXPECT_TRUE(furnaces.slots[0].choose->GetSceneObject().IsActiveInHierarchy());
    // The batch under way goes back.
    const EntityTemplateData& steel = *ShippedContent().catalogue.Find(EntityType::Steel);
    // The position of Iron in ingredients is also the position of its amount in ingredientCount.
    // The assertion below keeps a recipe without Iron from indexing past the end.
    const auto at = std::find(steel.ingredients.begin(), steel.ingredients.end(), EntityType::Iron);
    ASSERT_NE(at, steel.ingredients.end());
    EXPECT_EQ(Entity(EntityType::Iron).GetCurrentCount(),
              iron + steel.ingredientCount[static_cast<std::size_t>(at - steel.ingredients.begin())]);
}

TEST_F(GameSceneTest, QuittingAndStartingAgainFromTheSameFolderKeepsTheGame) {
    Start();
    Run(3);
    ASSERT_TRUE(Tap(game_.watched[0]));
    // Kept in a local because Store() belongs to the new game after the restart. No save is asked
    // for explicitly: quitting has to leave the upgrade and the money in the folder.
    const double money = Store().GetMoney();
    Quit();

    Start();
    Run(3);
    // An exact comparison of doubles, so the save must bring the money back without rounding.
    EXPECT_EQ(Store().GetMoney(), money);
    EXPECT_EQ(Entity(EntityType::Copper).GetTimes(), 1);
    EXPECT_EQ(Entity(EntityType::Copper).GetMinedCountPerCycle(), 2);
    // The first stage is done, so no opening tip, and the market can be opened at once.
    EXPECT_FALSE(FaderShows());
    ASSERT_TRUE(Tap(game_.tabs.buttons[kMarketTab]));
    EXPECT_EQ(Header(), "Resources");
}

TEST_F(GameSceneTest, TheSoundTogglesKeepTheirIconThePanelsViewAndTheSavedSwitchTogether) {
    Start();
    FinishTutorial();
    Run(3);
    ASSERT_TRUE(Tap(game_.topBar.settings));
    const SoundSettings& settings = game_.soundSettings;
    ASSERT_TRUE(settings.ui->soundPanel->IsActiveSelf());
    // Pointers to members let one loop check both toggles: each row ties a button to its flag in
    // UserData and to its icon in SoundUI.
    const struct {
        engine::Button* toggle;
        bool UserData::*flag;
        engine::SceneObject* SoundUI::*icon;
    } toggles[] = {{settings.music, &UserData::playMusic, &SoundUI::music},
                   {settings.sound, &UserData::playSoundFx, &SoundUI::sound}};
    for (const auto& toggle : toggles) {
        // Both switches start on, so the first tap must give false and the second true. That
        // checks both directions and leaves the sound as it was found.
        for (bool expected : {false, true}) {
            ASSERT_TRUE(Tap(toggle.toggle));
            EXPECT_EQ(Store().GetUserData().*toggle.flag, expected);
            // The panel reads the flag through its own userData, so it is checked apart from the
            // store's record; the two must agree after each tap.
            EXPECT_EQ(settings.ui->userData.*toggle.flag, expected);
            EXPECT_EQ((settings.ui->*toggle.icon)->GetComponent<engine::Image>()->IsEnabled(), expected);
        }
    }
    ASSERT_TRUE(Tap(settings.close));
    EXPECT_FALSE(settings.ui->soundPanel->IsActiveSelf());
}

// What the player hears as the music toggle is tapped: a track with its samples, nothing (and no track
// held), then a track again.
TEST_F(GameSceneTest, TheMusicToggleSilencesTheMusicAndBringsATrackBack) {
    Start();
    testing_support::RecordingAudioOutput& output = testing_support::OpenRecordingAudio(*engine_);
    FinishTutorial();
    Run(3);
    // A clip counts as heard music only once it has samples, so a track that is playing but still
    // empty is not mistaken for sound.
    const auto heardMusic = [&output] {
        return std::count_if(output.heard.begin(), output.heard.end(), [](const engine::AudioClipRef& sound) {
            return sound->name.starts_with("music_") && !sound->samples.empty();
        });
    };
    // Completes the clips still being made; without it the track could have no samples yet and the
    // count would be 0.
    testing_support::FinishMakings(*engine_);
    EXPECT_EQ(heardMusic(), 1);
    ASSERT_TRUE(Tap(game_.topBar.settings));
    ASSERT_TRUE(Tap(game_.soundSettings.music));
    EXPECT_EQ(heardMusic(), 0);
    // Silence alone is not enough: with the music off, the clip maker must also have let go of the
    // track.
    EXPECT_EQ(engine_->GetClipMaker().HeldCount(), 0u);
    ASSERT_TRUE(Tap(game_.soundSettings.music));
    testing_support::FinishMakings(*engine_);
    EXPECT_EQ(heardMusic(), 1);
    EXPECT_EQ(engine_->GetClipMaker().HeldCount(), 1u);
}

TEST_F(GameSceneTest, ASaleShowsTheMoneyItBroughtRisingFromTheMoneyLabel) {
    Start();
    FinishTutorial();
    // Long enough for Copper to be mined, so that the sale below has something to bring in.
    Run(6);
    const engine::TextLabel& gain = *game_.topBar.moneyGain->label;
    EXPECT_FALSE(gain.IsEnabled());  // the money the game starts with is no gain
    ASSERT_TRUE(Tap(game_.tabs.buttons[kMarketTab]));
    ASSERT_TRUE(Tap(game_.market.rows.at(EntityType::Copper)));
    const double before = Store().GetMoney();
    ASSERT_TRUE(Tap(game_.sellStrip.sell));
    // One short frame lets the label notice the change in money while the gain is still on show;
    // after the two seconds further down it has already gone.
    engine_->Step(0.05f);
    ASSERT_TRUE(gain.IsEnabled());
    EXPECT_EQ(gain.text, "+" + DigitUtils::Convert2Currency(Store().GetMoney() - before, false) + "$");
    Run(2);  // it fades and goes
    EXPECT_FALSE(gain.IsEnabled());
}

TEST_F(GameSceneTest, TheSettingsPanelClosesOnATapBesideItButNotOnOneOnIt) {
    Start();
    FinishTutorial();
    Run(3);
    ASSERT_TRUE(Tap(game_.topBar.settings));
    engine::SceneObject& panel = *game_.soundSettings.ui->soundPanel;
    // Sends a press and a release at a bare point through the pointer router, because the places
    // tapped here are not buttons that Tap could be given. The frame after them lets the panel
    // react.
    const auto tapAt = [&](engine::Vec2 at) {
        engine_->GetPointerRouter().Down(0, at);
        engine_->GetPointerRouter().Up(0, at);
        engine_->Step(0.05f);
    };
    tapAt({540, 1300});  // on the card, beside its toggles
    EXPECT_TRUE(panel.IsActiveSelf());
    // Heights grow upwards, so 300 lies below the card that 1300 falls on.
    tapAt({540, 300});  // on the dimmed game below the card
    EXPECT_FALSE(panel.IsActiveSelf());
}

TEST_F(GameSceneTest, AWatchedVideoGrantsTheBoosterItsPanelAskedFor) {
    Start();
    FinishTutorial();
    Entity(EntityType::PaddleWheel).SetOpen();  // the money booster is offered from here on
    Run(3);                                     // a video has loaded

    ASSERT_TRUE(Tap(game_.topBar.timeBooster));
    // The countdown runs at half speed with the one timer: the panel says how long the player sees it run.
    EXPECT_EQ(game_.boosters.ui->speedCaption->text, "50% faster for 10m");
    ASSERT_TRUE(Tap(game_.boosters.watchTime));
    // Outlasts the video, so it ends by itself and pays out; the test after this one closes it
    // after one second instead.
    Run(16);
    EXPECT_GT(GlobalTimer::ostalosVremeni, 0);

    // The first video has been used up, so time is left for another to load before the second
    // booster is asked for.
    Run(3);
    const double money = Store().GetMoney();
    ASSERT_TRUE(Tap(game_.topBar.moneyBooster));
    EXPECT_EQ(game_.boosters.ui->moneyCaption->text, "to earn 50k $");
    ASSERT_TRUE(Tap(game_.boosters.watchMoney));
    Run(16);
    // A lower bound, so that other income during the sixteen seconds does not fail the test.
    EXPECT_GE(Store().GetMoney(), money + BoosterController::CalcMoneyByLevel(1));
    EXPECT_GT(GlobalTimer::ostalosVremeniMoneyBoost, 0);
}

TEST_F(GameSceneTest, AVideoClosedEarlyPaysNothingAndTheMonitorSaysWhy) {
    Start();
    FinishTutorial();
    Run(3);
    ASSERT_TRUE(Tap(game_.topBar.timeBooster));
    ASSERT_TRUE(Tap(game_.boosters.watchTime));
    Run(1);
    ASSERT_TRUE(Tap(game_.boosters.closeVideo));
    // This counter belongs to no single game, so it can outlast one: the zero also relies on no
    // time being left over from an earlier test in the same process.
    EXPECT_EQ(GlobalTimer::ostalosVremeni, 0);
    EXPECT_EQ(game_.monitor->text->text, VideoScreen::kClosedEarly);
}

TEST_F(GameSceneTest, AnItemPlacedInAFurnaceIsThereAgainAfterARestart) {
    Start();
    SkipToSteel();
    Run(3);
    ASSERT_TRUE(Tap(game_.tabs.buttons[kAlloysTab]));
    ASSERT_TRUE(Tap(game_.sections[0].slots[0].choose));
    ASSERT_TRUE(Tap(game_.lists[0].rows.at(EntityType::Steel)));
    // Lets the furnace begin a batch before quitting, so that the restart has work in progress to
    // bring back and not just a filled slot.
    Run(2);
    ASSERT_TRUE(FirstFurnace().GetChild(0).GetComponent<SmartMine>()->IsMining());
    Quit();

    Start();
    Run(0.5f);
    const engine::SceneObject& item = FirstFurnace().GetChild(0);
    // Asserted before the lines below dereference it: an empty furnace after the restart should
    // fail the test, not crash it.
    ASSERT_NE(item.GetComponent<Id>(), nullptr);
    EXPECT_EQ(item.GetComponent<Id>()->GetEntityType(), EntityType::Steel);
    EXPECT_TRUE(item.IsActiveSelf());
    EXPECT_TRUE(item.GetComponent<SmartMine>()->IsMining());
    // The slot's buttons must follow the restored item: a filled slot offers removal and hides the
    // choice, the reverse of what an emptied one shows.
    EXPECT_TRUE(game_.sections[0].slots[0].remove->GetSceneObject().IsActiveInHierarchy());
    EXPECT_FALSE(game_.sections[0].slots[0].choose->GetSceneObject().IsActiveInHierarchy());
}

// A save whose money is no number: the game shows none and a closed furnace cannot be bought with it.
TEST_F(GameSceneTest, MoneyOfNoNumberInTheSaveBuysNothing) {
    {
        engine::PosixFileSystem files;
        UserData record = GetStartingUserData();
        // Every ordered comparison with NaN is false, so a check that refuses a purchase when
        // money < price would let this one through.
        record.money = std::numeric_limits<double>::quiet_NaN();
        // All six stages are marked done in the save itself, since a tip over the screen would get
        // in the way of the taps below.
        record.learnStage0Finished = record.learnStage1Finished = record.learnStage2Finished =
            record.learnStage3Finished = record.learnStage4Finished = record.learnStage5Finished = true;
        for (EntityType type : {EntityType::Iron, EntityType::Carbon, EntityType::Steel}) {
            record.entities[type] = {type, 100, true, 1, 10, 0, 0};
        }
        // Written straight into the fixture's folder and before Start, which is when the game
        // picks up its save.
        ASSERT_TRUE(SaveFile(files, folder_.Path().string()).Save(record));
    }
    Start();
    Run(3);  // the splash fades
    EXPECT_EQ(game_.topBar.money->text, "0$");
    ASSERT_TRUE(Tap(game_.tabs.buttons[kAlloysTab]));
    // The second furnace and slots[1] are the same place seen from two sides: the factory object
    // here, its buttons in the tap below.
    const engine::SceneObject& secondFurnace = *game_.sections[0].manager->factoryList[1];
    ASSERT_FALSE(secondFurnace.GetComponent<FactoryItem>()->IsOpenFactory());
    // The tap itself has to land, so that it is the purchase that is refused and not merely a
    // button that could not be reached.
    ASSERT_TRUE(Tap(game_.sections[0].slots[1].open));
    Run(0.5f);
    EXPECT_FALSE(secondFurnace.GetComponent<FactoryItem>()->IsOpenFactory());
    EXPECT_EQ(game_.topBar.money->text, "0$");
}

// A phone frozen for half a minute: the windowed loop hands the stall to the game as time skipped, and
// the ore mines are credited with it as with time away.
TEST_F(GameSceneTest, AStallIsCreditedToTheMinesAsTimeAway) {
    Start();
    FinishTutorial();
    Run(3);
    const std::int32_t before = Entity(EntityType::Copper).GetCurrentCount();
    const float cycle = Entity(EntityType::Copper).GetTimePerCycle();
    // No frame runs between this call and the check, so the gain can only come from the skipped
    // time.
    engine_->SendTimeSkipped(30);
    // Whole cycles only, less one for a cycle cut at the edge: at 4 seconds a cycle, 30 / 4 = 7.5
    // becomes 7, so at least 6 more are expected. Mines that yield more per cycle still pass.
    EXPECT_GE(Entity(EntityType::Copper).GetCurrentCount(),
              before + static_cast<std::int32_t>(30 / cycle) - 1);
}

}  // namespace
}  // namespace game
