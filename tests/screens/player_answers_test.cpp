/*
 * Plays the game through taps and drags on its real scene and checks what the player gets back:
 * the blocked sound, the monitor's line, a button's look, and the money and stock behind them. The
 * tests set up a state directly on the entities, the store or the timers, let frames run so the
 * screens catch up, and then tap. Sounds and monitor lines outlast the tap that caused them, so
 * several tests wait or check for silence first. Tests with a table of cases start and quit a
 * whole game for each case.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/log.h"
#include "market/sold_item_name.h"
#include "support/game_scene_fixture.h"
#include "support/sound_log.h"
#include "ui/unavailable_button.h"

namespace game {
namespace {

// Every tap a player makes gets an answer: an action, or the blocked sound and a reason.
class PlayerAnswersTest : public GameSceneTest {
  protected:
    // True for as long as the sound plays, whichever tap caused it. A check that it is false just
    // before a tap is what ties the sound to that tap.
    bool Blocked() const { return testing_support::IsPlaying(*engine_, "block"); }
    const std::string& MonitorText() const { return game_.monitor->text->text; }
    // Gives -1 when the button has no such component or no face, which is no real alpha, so the
    // caller's comparison fails instead of crashing.
    static float FaceAlpha(const engine::Button* button) {
        const auto* unavailable = button->GetComponent<UnavailableButton>();
        return unavailable != nullptr && unavailable->face != nullptr ? unavailable->face->alpha : -1;
    }
    std::string SoldItem() const { return game_.sellStrip.group->GetComponent<SoldItemName>()->label->text; }
    // The kinds whose mark shows, by their button's caption.
    std::string MarkedKinds() const {
        // Object names are joined with nothing between them, so two marks at once would give
        // "OresKindAlloysKind" and fail a comparison with one name; no mark gives an empty string.
        std::string marked;
        for (const engine::Button* kind : game_.market.kinds) {
            if (kind->GetSceneObject().FindChild("Chosen")->IsActiveInHierarchy()) {
                marked += kind->GetSceneObject().GetName();
            }
        }
        return marked;
    }
};

TEST_F(PlayerAnswersTest, AReadyNodeOutOfReachAnswersATapWithTheBlockedSoundAndNotEnoughMoney) {
    Start();
    FinishTutorial();
    for (EntityType ore : {EntityType::Iron, EntityType::Carbon}) {
        Entity(ore).SetOpen();
    }
    // One short of the price, so the node is ready and money is all that is missing. The amount is
    // kept to prove below that the refused tap took nothing.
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

TEST_F(PlayerAnswersTest, AButtonThatCannotBePressedNowLooksItAndATapSaysWhy) {
    const struct Case {
        const char* name;
        std::function<void(GameScene&)> setUp;  // after the start, before the frames run
        // A function and not a pointer, because the buttons exist only once the case's own game
        // has started.
        std::function<engine::Button*(GameScene&)> button;
        const char* reason;
        bool fades;  // a tab's look is its caption's, which waits for its list
    } cases[] = {
        {"money bonus before the paddle wheel", [](GameScene&) {},
         [](GameScene& game) { return game.topBar.moneyBooster; },
         "the money bonus comes with the Paddle Wheel", true},
        {"money bonus resting",
         [](GameScene& game) {
             // With the Paddle Wheel open the first case's reason no longer holds, and the time
             // left on the timer is what blocks the button.
             game.storage->GetEntity(EntityType::PaddleWheel)->SetOpen();
             GlobalTimer::ostalosVremeniMoneyBoost = 600;
         },
         [](GameScene& game) { return game.topBar.moneyBooster; },
         "the next money bonus comes when its timer runs out", true},
        {"speed booster running", [](GameScene&) { GlobalTimer::ostalosVremeni = 600; },
         [](GameScene& game) { return game.topBar.timeBooster; }, "the speed booster is on already", true},
        {"parts tab before any part", [](GameScene&) {},
         [](GameScene& game) { return game.tabs.buttons[kPartsTab]; },
         "buy a component on the map to open the workshops", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These timers are static and outlive a game, so the 600 set by one case would still block
        // buttons in the next. They are cleared before the start for that reason.
        GlobalTimer::ostalosVremeni = GlobalTimer::ostalosVremeniMoneyBoost = 0;
        Start();
        FinishTutorial();
        c.setUp(game_);
        Run(3);  // past the splash, and a video has loaded
        engine::Button* button = c.button(game_);
        if (c.fades) {
            EXPECT_FLOAT_EQ(FaceAlpha(button), UnavailableButton::kFadedAlpha);
        }
        // The tap must land even though the button looks unusable: a button that ignored taps
        // could not give its reason.
        ASSERT_TRUE(Tap(button));
        EXPECT_TRUE(Blocked());
        EXPECT_EQ(MonitorText(), c.reason);
        Quit();
    }
}

TEST_F(PlayerAnswersTest, ATapThatCannotBePaidForSaysNotEnoughMoney) {
    const struct Case {
        const char* name;
        int tab;
        std::function<engine::Button*(GameScene&)> button;
    } cases[] = {
        {"the next ore", kOresTab,
         [](GameScene& game) { return game.ores.rows.at(EntityType::Carbon).open; }},
        {"an ore's upgrade", kOresTab,
         [](GameScene& game) { return game.ores.rows.at(EntityType::Copper).upgrade; }},
        {"the next workshop", kPartsTab, [](GameScene& game) { return game.sections[1].slots[1].open; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        FinishTutorial();
        // Carbon stays closed, for its Open button; a component is open, for the workshops.
        for (EntityType type : {EntityType::Iron, EntityType::Steel, EntityType::FirstLawThermodynamics,
                                EntityType::SteamEngine}) {
            Entity(type).SetOpen();
        }
        Quit();  // a game saved with them open: the lists and tabs start with them
        Start();
        // Set after the second start, on the store of the game now running. One coin is too little
        // for any of the three purchases.
        Store().money = 1;
        Run(3);
        ASSERT_TRUE(Tap(game_.tabs.buttons[c.tab]));
        ASSERT_FALSE(Blocked());
        Run(1);  // the tab's own click has faded
        // The button is looked up only now, as the restart above built new ones.
        ASSERT_TRUE(Tap(c.button(game_)));
        EXPECT_TRUE(Blocked());
        EXPECT_EQ(MonitorText(), "not enough money");
        EXPECT_EQ(Store().GetMoney(), 1);
        Quit();
    }
}

TEST_F(PlayerAnswersTest, ARefusalStaysReadableForItsWholeTimeWhileTheFurnacesReport) {
    Start();
    SkipToSteel();
    for (EntityType ore : {EntityType::Iron, EntityType::Carbon}) {
        Entity(ore).SetCurrentCount(10000);  // batches for as long as the test runs
    }
    // With no money at all the upgrade further down is sure to be refused.
    Store().money = 0;
    Run(3);
    ASSERT_TRUE(Tap(game_.tabs.buttons[kAlloysTab]));
    // A furnace smelting steel reports every batch, more often than a line lives.
    ASSERT_TRUE(Tap(game_.sections[0].slots[0].choose));
    ASSERT_TRUE(Tap(game_.lists[0].rows.at(EntityType::Steel)));
    ASSERT_TRUE(Tap(game_.tabs.buttons[kOresTab]));
    // Lets reports from the furnace gather, so the refusal arrives on a monitor that is already
    // busy.
    Run(20);
    ASSERT_TRUE(Tap(game_.ores.rows.at(EntityType::Copper).upgrade));
    // Looks at 0, 0.1 and so on up to 4.7 seconds after the tap. The loop ends at 4.8, and the
    // half second after it brings the time to 5.3, when the line must be gone. Its life is thus
    // held between those two limits.
    for (int tenth = 0; tenth < 48; ++tenth) {
        // Searched for, not compared whole, since the furnace's report may stand beside it.
        EXPECT_NE(MonitorText().find("not enough money"), std::string::npos) << MonitorText();
        Run(0.1f);
    }
    Run(0.5f);
    EXPECT_EQ(MonitorText().find("not enough money"), std::string::npos);
    // Each furnace's batches are one line, counted.
    EXPECT_NE(MonitorText().find("the Steel has been produced \u00d7"), std::string::npos) << MonitorText();
    // Lines are parted by a line break, so none here means the counted report stands alone.
    EXPECT_EQ(MonitorText().find('\n'), std::string::npos) << MonitorText();
}

TEST_F(PlayerAnswersTest, TheMapsZoomButtonsAreOnlyUsableWhileTheirStepChangesTheMap) {
    ASSERT_TRUE(StartOnTheMap());
    engine::Button& zoomIn = *game_.map.zoomIn;
    // The map opens at full size, so a step in has nothing to change and is refused.
    ASSERT_TRUE(Tap(&zoomIn));  // at full size
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(MonitorText(), "the map is at its full size");
    EXPECT_FLOAT_EQ(FaceAlpha(&zoomIn), UnavailableButton::kFadedAlpha);

    ASSERT_TRUE(Tap(game_.map.zoomOut));
    // A moment for the button's face to follow the new scale.
    Run(0.1f);
    EXPECT_FLOAT_EQ(FaceAlpha(&zoomIn), 1);
    // Copied before the tap, as the scale itself is about to change.
    const float smaller = game_.map.map->GetSceneObject().GetLocalScale().x;
    ASSERT_TRUE(Tap(&zoomIn));
    EXPECT_GT(game_.map.map->GetSceneObject().GetLocalScale().x, smaller);
    EXPECT_EQ(MonitorText(), "the map is at its full size");  // no second line
}

TEST_F(PlayerAnswersTest, TheMarketMarksTheKindOnDisplayAndNamesWhatTheSliderSells) {
    Start();
    FinishTutorial();
    for (EntityType type : {EntityType::Iron, EntityType::Carbon, EntityType::Steel}) {
        Entity(type).SetOpen();
        Entity(type).SetCurrentCount(40);
    }
    Run(3);
    ASSERT_TRUE(Tap(game_.tabs.buttons[kMarketTab]));
    Run(0.1f);
    EXPECT_EQ(MarkedKinds(), "OresKind");
    ASSERT_TRUE(Tap(game_.market.rows.at(EntityType::Iron)));
    Run(0.1f);
    EXPECT_EQ(SoldItem(), "iron");

    ASSERT_TRUE(Tap(game_.market.kinds[kAlloyKind]));
    Run(0.1f);
    EXPECT_EQ(MarkedKinds(), "AlloysKind");
    // The alloys have no chosen row yet: nothing is offered for sale until one is picked.
    EXPECT_FALSE(game_.sellStrip.sell->GetSceneObject().IsActiveInHierarchy());
    // The tap helper reports failure for a button that is not shown, so this confirms that the
    // hidden one cannot be pressed.
    EXPECT_FALSE(Tap(game_.sellStrip.sell));
    ASSERT_TRUE(Tap(game_.market.rows.at(EntityType::Steel)));
    Run(0.1f);
    EXPECT_EQ(SoldItem(), "steel");
    // Iron goes on being mined during the test, so its count may rise. A fall would mean that
    // selling steel also sold the ore chosen under the other kind.
    const std::int32_t iron = Entity(EntityType::Iron).GetCurrentCount();
    ASSERT_TRUE(Tap(game_.sellStrip.sell));
    // The slider was not touched, so the whole stock is sold.
    EXPECT_EQ(Entity(EntityType::Steel).GetCurrentCount(), 0);
    EXPECT_GE(Entity(EntityType::Iron).GetCurrentCount(), iron);

    ASSERT_TRUE(Tap(game_.market.kinds[kOreKind]));
    Run(0.1f);
    EXPECT_EQ(MarkedKinds(), "OresKind");
    EXPECT_EQ(SoldItem(), "iron");  // each kind keeps its own choice
    ASSERT_TRUE(Tap(game_.sellStrip.sell));
    EXPECT_LE(Entity(EntityType::Iron).GetCurrentCount(), 1);  // sold, but for a batch just made

    ASSERT_TRUE(Tap(game_.market.kinds[kSimpleKind]));  // no component is open
    EXPECT_TRUE(Blocked());
    EXPECT_EQ(MonitorText(), "no component is open to sell yet");
    // A refused kind leaves the display as it was; the mark does not move to a list that cannot be
    // shown.
    EXPECT_EQ(MarkedKinds(), "OresKind");
}

TEST_F(PlayerAnswersTest, AListScrolledDownReopensAtItsTop) {
    const struct Case {
        const char* name;
        std::function<engine::Button*(GameScene&)> open;   // the tap that shows the list
        std::function<engine::Button*(GameScene&)> leave;  // a tap that shows something else
        std::function<engine::Button*(GameScene&)> top;    // what its top shows
    } cases[] = {
        {"the ore list", [](GameScene& game) { return game.tabs.buttons[kOresTab]; },
         [](GameScene& game) { return game.tabs.buttons[kMarketTab]; },
         [](GameScene& game) { return game.ores.rows.at(EntityType::Copper).upgrade; }},
        {"the list of parts", [](GameScene& game) { return game.sections[1].slots.front().choose; },
         [](GameScene& game) { return game.tabs.buttons[kPartsTab]; },
         [](GameScene& game) { return game.lists[1].back; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        FinishTutorial();
        // With everything open the lists are longer than their view, which the drags below rely
        // on.
        for (const EntityTemplateData& entity : ShippedContent().catalogue.entities) {
            Entity(entity.entityType).SetOpen();
        }
        Run(3);
        // The workshop's choose button is on this tab, so it must be showing before the second
        // case can open its list. The ore case merely starts from here.
        ASSERT_TRUE(Tap(game_.tabs.buttons[kPartsTab]));
        ASSERT_TRUE(Tap(c.open(game_)));
        Run(0.5f);
        // The top has to be in reach before the drags, or finding it out of reach afterwards would
        // prove nothing about scrolling.
        ASSERT_TRUE(Reachable(*c.top(game_)));
        for (int drag = 0; drag < 3; ++drag) {
            Drag({540, 600}, {0, 900});
        }
        Run(1);
        // Without a list that really moved, the last check would pass even if reopening did not
        // reset it.
        ASSERT_FALSE(Reachable(*c.top(game_))) << "the list did not scroll";
        ASSERT_TRUE(Tap(c.leave(game_)));
        ASSERT_TRUE(Tap(c.open(game_)));
        Run(0.5f);
        EXPECT_TRUE(Reachable(*c.top(game_)));
        Quit();
    }
}

TEST_F(PlayerAnswersTest, ANodeThatCannotBeBoughtYetSaysWhatItStillNeedsWhenTapped) {
    const struct Case {
        // The first three nodes lack one, two and three things, which covers a single name, a pair
        // joined by "and", and a list with commas. The fourth is among those opened below.
        EntityType node;
        const char* answer;
    } cases[] = {
        {EntityType::StanokI, "Machine still needs Gear"},
        {EntityType::StanokII, "Lathe still needs Machine and Gear"},
        {EntityType::Engine, "Engine still needs Conservation of Momentum, Gear and Screw"},
        {EntityType::Cutter, "Cutter is bought already"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EntityTypeName(c.node));
        Start();
        FinishTutorial();
        for (EntityType type :
             {EntityType::Iron, EntityType::Carbon, EntityType::Steel, EntityType::FirstLawThermodynamics,
              EntityType::SteamEngine, EntityType::Metrology, EntityType::Cutter}) {
            Entity(type).SetOpen();
        }
        // Far more than enough, so the answer cannot be about money.
        Store().money = 1e9;
        Run(3);
        ASSERT_TRUE(Tap(game_.tabs.buttons[kMapTab]));
        Run(1);  // the tab's own click has faded
        DragToNode(c.node);
        // The drag passes over other nodes and must not have counted as a tap on one, whose
        // refusal would be mistaken for this node's.
        ASSERT_FALSE(Blocked());
        ASSERT_TRUE(Tap(game_.map.nodes.at(c.node)));
        EXPECT_TRUE(Blocked());
        EXPECT_EQ(MonitorText(), c.answer);
        // The Cutter is open from the start, so the second half of the condition exempts it; for
        // the others this fails if the tap bought them.
        EXPECT_FALSE(Entity(c.node).IsOpen() && c.node != EntityType::Cutter);
        Quit();
    }
}

TEST_F(PlayerAnswersTest, ASaleEarnsWhatTheLabelShowedWhenTheFingerCameDownOnSell) {
    Start();
    FinishTutorial();
    BaseEntity& copper = Entity(EntityType::Copper);
    copper.SetCurrentCount(900);
    copper.SetMinedCountPerCycle(22);  // an upgraded mine: a batch lands while the finger is down
    Run(3);
    ASSERT_TRUE(Tap(game_.tabs.buttons[kMarketTab]));
    ASSERT_TRUE(Tap(game_.market.rows.at(EntityType::Copper)));
    Run(0.5f);
    const std::string shown = game_.sellStrip.slider->countText->text;  // "934 / 4.67k$"
    // The part before the separator is the count: "934 / 4.67k$" gives 934. The sum after it is
    // shortened (934 at 5 each is 4670), so the exact earnings are worked out from the count.
    const int count = std::stoi(shown.substr(0, shown.find(" / ")));
    const double money = Store().GetMoney();
    const std::int32_t stock = copper.GetCurrentCount();

    const auto corners = game_.sellStrip.sell->GetSceneObject().GetRectTransform()->GetWorldCorners();
    // Halfway between two opposite corners is the button's middle.
    const engine::Vec2 centre = (corners[0].xy() + corners[2].xy()) * 0.5f;
    engine::PointerRouter& router = engine_->GetPointerRouter();
    // The pointer is driven by hand so that press and release can be seconds apart.
    router.Down(0, centre);
    Run(4);  // longer than a cycle
    // The label stands still while the finger is down, though the stock behind it grows.
    EXPECT_EQ(game_.sellStrip.slider->countText->text, shown);
    // Unless a batch arrived in between, the count at the press and at the release would be the
    // same and the test would tell nothing.
    ASSERT_GT(copper.GetCurrentCount(), stock) << "no batch came while the finger was down";
    router.Up(0, centre);
    engine_->Step(0.05f);
    // Compared with the count read before the press, so a sale that also took the batch mined
    // since would earn too much and fail.
    EXPECT_EQ(Store().GetMoney() - money, count * copper.GetPrice()) << shown;
}

TEST_F(PlayerAnswersTest, TheGamesOwnSaveStartsWithoutAWordOfMending) {
    Start();
    FinishTutorial();
    for (EntityType type : {EntityType::Iron, EntityType::Carbon, EntityType::Steel}) {
        Entity(type).SetOpen();
    }
    Store().money = 1e9;
    Run(3);
    // A technology bought: it has no cycle, and is saved with none.
    ASSERT_TRUE(Tap(game_.tabs.buttons[kMapTab]));
    DragToNode(EntityType::FirstLawThermodynamics);
    ASSERT_TRUE(Tap(game_.map.nodes.at(EntityType::FirstLawThermodynamics)));
    ASSERT_TRUE(Entity(EntityType::FirstLawThermodynamics).IsOpen());
    // Buying may bring up an information window. It is closed if it shows, so that it does not
    // stand in the way of the next taps.
    if (game_.boosters.infoOk->GetSceneObject().IsActiveInHierarchy()) {
        ASSERT_TRUE(Tap(game_.boosters.infoOk));
    }
    // Upgrades bought just as a cycle began: the cycle under way is longer than the new one.
    ASSERT_TRUE(Tap(game_.tabs.buttons[kOresTab]));
    BaseEntity& copper = Entity(EntityType::Copper);
    // Steps in hundredths of a second until the stock changes. That is the moment a batch lands,
    // so at most one such step of the new cycle has gone by when the upgrades start.
    for (const std::int32_t stock = copper.GetCurrentCount(); copper.GetCurrentCount() == stock;) {
        engine_->Step(0.01f);
    }
    const auto corners = game_.ores.rows.at(EntityType::Copper)
                             .upgrade->GetSceneObject()
                             .GetRectTransform()
                             ->GetWorldCorners();
    const engine::Vec2 centre = (corners[0].xy() + corners[2].xy()) * 0.5f;
    // Press and release follow each other with no frame stepped in this loop, so the ten upgrades
    // fall within the cycle that has just begun.
    for (int upgrade = 0; upgrade < 10; ++upgrade) {
        engine_->GetPointerRouter().Down(0, centre);
        engine_->GetPointerRouter().Up(0, centre);
    }
    ASSERT_EQ(copper.GetTimes(), 10);
    Quit();

    // Cleared between the two games, so the entries read below come from loading the save and the
    // second after it.
    engine::Log::Clear();
    Start();
    Run(1);
    for (const engine::LogEntry& entry : engine::Log::Entries()) {
        EXPECT_FALSE(entry.message.starts_with("Game data:")) << entry.message;
    }
    // A load that quietly dropped the save would leave the log clean as well; the kept upgrades
    // rule that out.
    EXPECT_EQ(Entity(EntityType::Copper).GetTimes(), 10);
}

TEST_F(PlayerAnswersTest, TheSpeedBoosterRunsAsLongAsItsOfferSaysAndTheTopBarCountsRealTime) {
    Start();
    FinishTutorial();
    Run(3);  // a video has loaded
    ASSERT_TRUE(Tap(game_.topBar.timeBooster));
    EXPECT_EQ(game_.boosters.ui->speedCaption->text, "50% faster for 10m");
    ASSERT_TRUE(Tap(game_.boosters.watchTime));
    // The booster starts some time after the tap on the offer, so the test waits in short steps
    // for the timer to be set. The counting below therefore begins at most a step late.
    while (GlobalTimer::ostalosVremeni <= 0) {
        Run(0.05f);
    }
    // A reference to the live label, so each check reads its present text.
    const engine::TextLabel& countdown = *game_.topBar.boosters->timer;
    EXPECT_EQ(countdown.text, "10m");
    Run(60);
    EXPECT_EQ(countdown.text, "9m");
    // Together with the minute before, 599 of the 600 seconds have passed. The game running faster
    // must not make the countdown run faster.
    Run(539);
    EXPECT_EQ(countdown.text, "1s");
    EXPECT_GT(GlobalTimer::ostalosVremeni, 0);
    Run(1.5f);
    // The timer stops at exactly zero and does not run on below it, though the last wait goes past
    // the end.
    EXPECT_EQ(GlobalTimer::ostalosVremeni, 0);
    EXPECT_EQ(countdown.text, "");
}

TEST_F(PlayerAnswersTest, TheSettingsNameATrackOnlyWhileMusicIsHeard) {
    Start();
    FinishTutorial();
    Run(3);
    ASSERT_TRUE(Tap(game_.topBar.settings));
    // Refers to the label's own string, so the later checks see each change without fetching it
    // again.
    const std::string& track = game_.services.sounds->text->text;
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the text begins with these words.
    EXPECT_EQ(track.rfind("Now playing: ", 0), 0u) << track;

    ASSERT_TRUE(Tap(game_.soundSettings.music));  // off
    Run(0.5f);
    EXPECT_EQ(track, "");
    Run(5);  // the next-track step leaves switched-off music alone
    EXPECT_EQ(track, "");

    // The same button switches both ways, so this tap undoes the first one.
    ASSERT_TRUE(Tap(game_.soundSettings.music));  // on again: a new track
    Run(0.5f);
    EXPECT_EQ(track.rfind("Now playing: ", 0), 0u) << track;
}

}  // namespace
}  // namespace game
