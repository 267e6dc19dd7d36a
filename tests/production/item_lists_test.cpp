/*
 * Builds panels of item lists and checks which rows and open buttons they show, and what buying an
 * ore sets off. A scene helper holds the engine, the store builder and the panel; tests add
 * templates, lists and rows to it, then build the store and run one frame, in which the lists lay
 * themselves out. After that, tests flip open flags on the live entities and ask a list to show
 * its items again. The purchase tests add the invention map, section buttons, sounds, analytics
 * and the save, all of which one call to open an item must update.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/widgets/button.h"
#include "inventions/invention_map.h"
#include "persistence/save_serial.h"
#include "production/container_item.h"
#include "production/item_manager.h"
#include "production/mine.h"
#include "support/analytics_recorder.h"
#include "support/booster_fixture.h"
#include "support/sound_log.h"
#include "support/store_fixture.h"
#include "ui/main_ui_manager.h"

namespace game {
namespace {

// The order matters twice: it links each ore to the next and sets the order in which the tests add
// rows.
constexpr EntityType kChain[] = {EntityType::Copper, EntityType::Iron, EntityType::Carbon};

// A panel holding item lists; every row starts hidden with its open button shown.
struct ListScene {
    engine::Engine engine;
    testing_support::StoreBuilder builder{engine};
    Storage* storage = nullptr;
    engine::SceneObject& panel = engine.GetScene().CreateObject("Panel");

    // Copper → Iron → Carbon, opening prices 100, 200, 300.
    void AddOreChain(bool copperOpen, bool ironOpen, bool carbonOpen) {
        const bool open[] = {copperOpen, ironOpen, carbonOpen};
        for (int i = 0; i < 3; ++i) {
            Ore& ore = builder.Template<Ore>(kChain[i], open[i]);
            ore.openPrice = 100 * (i + 1);
            // None after the last ore ends the chain, which keeps a list from walking on for ever.
            ore.nextEntityType = i < 2 ? kChain[i + 1] : EntityType::None;
        }
    }
    // The head type is set before the first frame, when the list reads it. It also steers how the
    // list behaves: an ore head is followed from ore to ore, and an invention head shows no rows.
    template <class Manager = ItemManager>
    Manager& AddList(const std::string& name, EntityType head) {
        engine::SceneObject& list = engine.GetScene().CreateObject(name, &panel);
        auto& manager = list.AddComponent<Manager>();
        manager.firstEntityType = head;
        return manager;
    }
    // A row belongs to a list by being a child of the list's object; nothing else registers it. It
    // starts hidden, so a visible row was shown by its list. The object name is the type name plus
    // "Row", and tests look up "CarbonRow" by it.
    ContainerItem& AddRow(ItemManager& list, EntityType type) {
        engine::Scene& scene = engine.GetScene();
        engine::SceneObject& row = scene.CreateObject(EntityTypeName(type) + "Row", &list.GetSceneObject());
        row.SetActive(false);
        row.AddComponent<Id>().SetEntityType(type);
        auto& item = row.AddComponent<ContainerItem>();
        item.openBtn = &scene.CreateObject("openBtn", &row);
        item.openPrice = &scene.CreateObject("openPrice", &row);
        item.openPrice->AddComponent<engine::TextLabel>();
        return item;
    }
    // Call it after all templates, lists and rows are in place: storage is null until then, and
    // the first frame lays out what it finds.
    void Start() {
        storage = &builder.Build();
        engine.Step(0.1f);
    }
    BaseEntity& Live(EntityType type) const { return *storage->GetEntity(type); }
};

// Reads the row's own flag and ignores its parents, so the answer is the list's decision about
// this row.
bool Shown(const ContainerItem& row) {
    return row.GetSceneObject().IsActiveSelf();
}
bool ButtonShown(const ContainerItem& row) {
    return row.openBtn->IsActiveSelf();
}

TEST(OreChain, ShowsEveryOpenOrePlusTheFirstClosedOne) {
    struct Case {
        bool open[3];
        bool shown[3];
        bool button[3];
    };
    // In the third case the walk shows Copper, then Iron as the first closed ore, and stops there.
    // Carbon stays hidden although it is open, and its button keeps the state it was created with
    // because the walk never reached it.
    const Case cases[] = {
        {{false, false, false}, {true, false, false}, {true, true, true}},
        {{true, false, false}, {true, true, false}, {false, true, true}},
        {{true, false, true}, {true, true, false}, {false, true, true}},
        {{true, true, true}, {true, true, true}, {false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<bool>(c.open, c.open + 3)));
        ListScene scene;
        scene.AddOreChain(c.open[0], c.open[1], c.open[2]);
        ItemManager& list = scene.AddList("Ores", EntityType::Copper);
        std::vector<ContainerItem*> rows;
        for (EntityType type : kChain) {
            rows.push_back(&scene.AddRow(list, type));
        }
        scene.Start();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Shown(*rows[i]), c.shown[i]) << i;
            EXPECT_EQ(ButtonShown(*rows[i]), c.button[i]) << i;
        }
    }
}

TEST(OreChain, AChainThatLoopsBackIsReportedAndEnds) {
    ListScene scene;
    scene.AddOreChain(true, true, true);
    ItemManager& list = scene.AddList("Ores", EntityType::Copper);
    for (EntityType type : kChain) {
        scene.AddRow(list, type);
    }
    // Built by hand and not through Start, because the link has to be bent on the live entity
    // between the build and the first frame. The walk then goes Copper, Iron, Carbon and meets
    // Iron again. That the step returns at all is part of the test.
    scene.storage = &scene.builder.Build();
    scene.storage->GetEntity<Ore>(EntityType::Carbon)->nextEntityType = EntityType::Iron;
    engine::Log::Clear();
    scene.engine.Step(0.1f);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Ores: the ore chain loops back to Iron"));
}

// The first base supplies the test fixture and its booster reset, the second the scene. Bases are
// constructed before members, so the engine exists when the sound probe takes it.
struct OpeningTest : testing_support::IdleBoosters, ListScene {
    ItemManager* ores = nullptr;
    ItemManager* alloys = nullptr;
    ContainerItem* iron = nullptr;
    ContainerItem* steel = nullptr;
    Mine* ironMine = nullptr;
    std::shared_ptr<engine::RecordingAnalyticsService> analytics;
    testing_support::SoundProbe sounds{engine};
    InventionMap* map = nullptr;
    engine::Button* alloyButton = nullptr;
    engine::Button* alloyMarketButton = nullptr;

    // The ore list and an alloy list side by side, the invention map and the section buttons. Steel
    // needs Copper and Iron; the Cutter technology needs Iron.
    void SetUp() override {
        // The framework calls just the most derived SetUp, so the base has to be called by hand.
        IdleBoosters::SetUp();
        AddOreChain(true, false, false);
        Alloy& steelTemplate = builder.Template<Alloy>(EntityType::Steel, true);
        steelTemplate.ingredients = {EntityType::Copper, EntityType::Iron};
        steelTemplate.ingredientCount = {1, 1};
        builder.Template<Invention>(EntityType::Cutter).parents = {EntityType::Iron};
        ores = &AddList("Ores", EntityType::Copper);
        alloys = &AddList("Alloys", EntityType::Steel);
        AddRow(*ores, EntityType::Copper);
        iron = &AddRow(*ores, EntityType::Iron);
        AddRow(*ores, EntityType::Carbon);
        steel = &AddRow(*alloys, EntityType::Steel);
        // The mine sits under the iron row, which is visible from the first frame because Iron
        // follows the open Copper. What keeps the mine idle is the closed ore.
        ironMine = &engine.GetScene().CreateObject("mine", &iron->GetSceneObject()).AddComponent<Mine>();
        ironMine->entityType = EntityType::Iron;
        analytics = testing_support::RecordAnalytics();
        map = &engine.GetScene().CreateObject("InventionMap").AddComponent<InventionMap>();
        map->listContainer = &engine.GetScene().CreateObject("nodes");
        engine.GetScene()
            .CreateObject("CutterNode", map->listContainer)
            .AddComponent<Id>()
            .SetEntityType(EntityType::Cutter);
        AddSections();
        // Comes last, so the lists, the map and the buttons are all in place for the first frame.
        Start();
    }
    void AddSections() {
        engine::Scene& scene = engine.GetScene();
        engine::SceneObject& object = scene.CreateObject("MainUI");
        // Kept inactive until the buttons and the alloy list are assigned, so that activating it
        // at the end finds no empty references.
        object.SetActive(false);
        auto& sections = object.AddComponent<MainUIManager>();
        alloyButton = &scene.CreateObject("alloyBtn").AddComponent<engine::Button>();
        alloyMarketButton = &scene.CreateObject("alloyMarketBtn").AddComponent<engine::Button>();
        sections.alloyBtn = &alloyButton->GetSceneObject();
        sections.alloyMarketBtn = &alloyMarketButton->GetSceneObject();
        sections.alloyCustomContainer = &alloys->GetSceneObject();
        object.SetActive(true);
    }
    engine::TextLabel& IronPrice() const { return *iron->openPrice->GetComponent<engine::TextLabel>(); }
};

TEST_F(OpeningTest, MoneyEqualToThePriceOpensTheOreAndLeavesZero) {
    // These checks pin down the state before the purchase, so that each change below can be put
    // down to opening the item.
    ASSERT_TRUE(ButtonShown(*iron));
    ASSERT_FALSE(Shown(*steel));
    ASSERT_EQ(map->GetCandidateToFirstOpen(), nullptr);
    ASSERT_FALSE(alloyButton->IsInteractable());
    ASSERT_FALSE(alloyMarketButton->IsInteractable());
    EXPECT_EQ(IronPrice().text, "200");
    // Exactly the price of 200: the comparison has to accept equality, and the balance must end at
    // 0.
    storage->money = 200;

    // No frame runs between this call and the checks on lists, map, buttons and save, so all of
    // them have to be updated inside the call.
    iron->OpenItem();
    EXPECT_EQ(storage->GetMoney(), 0);
    EXPECT_TRUE(Live(EntityType::Iron).IsOpen());
    EXPECT_FALSE(ButtonShown(*iron));
    // Both lists next to the row were refreshed: the next ore and the alloy it completes appear.
    EXPECT_TRUE(ores->GetSceneObject().FindChild("CarbonRow")->IsActiveSelf());
    EXPECT_TRUE(Shown(*steel));
    // The map and the section buttons see what the new ore unlocks.
    EXPECT_EQ(map->GetCandidateToFirstOpen(), &Live(EntityType::Cutter));
    EXPECT_TRUE(alloyButton->IsInteractable());
    EXPECT_TRUE(alloyMarketButton->IsInteractable());
    // The unlock is reported with the ore's stored number.
    const engine::AnalyticsEvent levelUp{"level_up", {{"level", std::int64_t{1}}}};
    // The whole list is compared, so a second event for the same purchase would fail as well.
    EXPECT_EQ(analytics->events, std::vector<engine::AnalyticsEvent>{levelUp});
    const UserData saved = SaveSerial::Instance().LoadUserData();
    EXPECT_EQ(saved.money, 0);
    EXPECT_TRUE(saved.entities.contains(EntityType::Iron));
    EXPECT_TRUE(sounds.Played("open"));
    EXPECT_FALSE(sounds.Played("block"));

    // The ore's mine starts its first cycle.
    engine.RunFrames(2, 0.5f);
    // Two half-second frames take 1 off a ten-second cycle, so counting starts with the first
    // frame after the purchase.
    EXPECT_EQ(ironMine->remainingTime, 9);
}

TEST_F(OpeningTest, TooLittleMoneyChangesNothing) {
    // A tenth below the price, to catch rounding: 199.9 shown as a whole number would look like
    // enough.
    storage->money = 199.9;
    iron->OpenItem();
    EXPECT_EQ(storage->GetMoney(), 199.9);
    EXPECT_FALSE(Live(EntityType::Iron).IsOpen());
    EXPECT_TRUE(ButtonShown(*iron));
    EXPECT_FALSE(ores->GetSceneObject().FindChild("CarbonRow")->IsActiveSelf());
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_TRUE(sounds.Played("block"));
    EXPECT_FALSE(sounds.Played("open"));
    // A refused purchase must not leave the ore in the save either, or it would be open after a
    // reload.
    EXPECT_FALSE(SaveSerial::Instance().LoadUserData().entities.contains(EntityType::Iron));
    EXPECT_EQ(map->GetCandidateToFirstOpen(), nullptr);
    EXPECT_FALSE(alloyButton->IsInteractable());
}

TEST_F(OpeningTest, TheOpenPriceIsGreenExactlyWhileTheMoneySuffices) {
    // The step from red to green lies between 199.99 and 200, the same inclusive limit that the
    // purchase uses, so a green price is one that can be paid.
    const std::pair<double, engine::Color> cases[] = {{0, iron->redColor},
                                                      {199.99, iron->redColor},
                                                      {200, ContainerItem::kAffordableColor},
                                                      {1e6, engine::Color::Green()}};
    for (const auto& [money, colour] : cases) {
        storage->money = money;
        engine.Step(0.1f);
        EXPECT_EQ(IronPrice().color, colour) << money;
    }
    // A hidden open button leaves the colour alone.
    iron->HideOpenBtn();
    // With the button still shown, an empty purse would turn the price red again.
    storage->money = 0;
    engine.Step(0.1f);
    EXPECT_EQ(IronPrice().color, engine::Color::Green());
}

// Has no setup of its own: each test describes its templates and rows and then has to call Start
// before using the live entities.
struct UnlockRuleTest : testing::Test, ListScene {};

TEST_F(UnlockRuleTest, AnAlloyWithAClosedIngredientStaysHiddenUntilItOpens) {
    AddOreChain(true, false, false);
    Alloy& steelTemplate = builder.Template<Alloy>(EntityType::Steel, true);
    steelTemplate.ingredients = {EntityType::Copper, EntityType::Carbon};
    steelTemplate.ingredientCount = {5, 500};
    // The parent is open and so is Copper, which leaves Carbon as the one thing holding the row
    // back.
    steelTemplate.parents = {EntityType::Cutter};
    builder.Template<Invention>(EntityType::Cutter, true);
    builder.Template<Alloy>(EntityType::Duralumin, false);
    ItemManager& list = AddList("Alloys", EntityType::Steel);
    ContainerItem& steel = AddRow(list, EntityType::Steel);
    ContainerItem& duralumin = AddRow(list, EntityType::Duralumin);
    Start();
    EXPECT_FALSE(Shown(steel));

    Live(EntityType::Carbon).SetOpen();  // stock plays no part, only the open flag
    EXPECT_FALSE(Shown(steel));          // lists change only when asked to
    list.ShowItems();
    EXPECT_TRUE(Shown(steel));
    EXPECT_TRUE(ButtonShown(steel));  // alloy rows keep their buttons as they are
    EXPECT_FALSE(Shown(duralumin));   // a closed alloy stays hidden
}

TEST_F(UnlockRuleTest, AProductWithAClosedParentStaysHiddenWhateverItsIngredients) {
    AddOreChain(true, true, true);
    SimpleProduct& screw = builder.Template<SimpleProduct>(EntityType::Screw, true);
    screw.ingredients = {EntityType::Iron};
    screw.ingredientCount = {1};
    screw.parents = {EntityType::Cutter, EntityType::Metrology};
    builder.Template<Invention>(EntityType::Cutter, true);
    builder.Template<Invention>(EntityType::Metrology, false);
    builder.Template<SimpleProduct>(EntityType::SteamEngine, true);
    // The head is just one of the two products here. Unlike an ore chain, the list handles a row
    // such as Screw that the head does not lead to.
    ItemManager& list = AddList<CustomItemManager>("Parts", EntityType::SteamEngine);
    ContainerItem& screwRow = AddRow(list, EntityType::Screw);
    ContainerItem& steamRow = AddRow(list, EntityType::SteamEngine);
    Start();
    // One closed parent is enough to hide the row: Cutter is open, Metrology is not, and the only
    // ingredient is open too.
    EXPECT_FALSE(Shown(screwRow));
    EXPECT_TRUE(Shown(steamRow));
    // This list hides the open button of the product rows it shows, whereas the alloy row in the
    // test above keeps its button.
    EXPECT_FALSE(ButtonShown(steamRow));
    EXPECT_TRUE(list.HasItems());
    EXPECT_TRUE(list.HasActiveItems());

    Live(EntityType::Metrology).SetOpen();
    list.ShowItems();
    EXPECT_TRUE(Shown(screwRow));
    EXPECT_FALSE(ButtonShown(screwRow));
}

// Each half of the rule hides a row on its own: everything else the row needs is open. Copper and
// Iron are open, Carbon is closed.
TEST(UnlockRule, AnAlloyWithAClosedParentAndAProductWithAClosedIngredientStayHidden) {
    // The item class appears in no parameter and cannot be deduced, so the calls below name it
    // explicitly. Each call gets a scene of its own, so an entity opened in one case cannot help
    // the next.
    const auto check = []<class Kind>(EntityType type, EntityType ingredient, bool parentOpen,
                                      EntityType closed) {
        SCOPED_TRACE(EntityTypeName(type) + " waiting for " + EntityTypeName(closed));
        ListScene scene;
        scene.AddOreChain(true, true, false);
        scene.builder.Template<Invention>(EntityType::Cutter, parentOpen);
        Kind& item = scene.builder.template Template<Kind>(type, true);
        item.ingredients = {EntityType::Copper, ingredient};
        item.ingredientCount = {1, 1};
        item.parents = {EntityType::Cutter};
        ItemManager& list = scene.AddList<CustomItemManager>("List", type);
        ContainerItem& row = scene.AddRow(list, type);
        scene.Start();
        EXPECT_FALSE(Shown(row));
        // Opens just the one missing entity. That the row then appears proves nothing else was
        // holding it back.
        scene.Live(closed).SetOpen();
        list.ShowItems();
        EXPECT_TRUE(Shown(row));
    };
    // Steel has Copper and Iron open and waits for its parent Cutter; Screw has its parent open
    // and waits for its ingredient Carbon.
    check.template operator()<Alloy>(EntityType::Steel, EntityType::Iron, false, EntityType::Cutter);
    check.template operator()<SimpleProduct>(EntityType::Screw, EntityType::Carbon, true, EntityType::Carbon);
}

TEST_F(UnlockRuleTest, ListsThatShowNothingHaveNoItems) {
    builder.Template<Invention>(EntityType::Cutter, true);
    builder.Template<SmartProduct>(EntityType::StanokI, true);
    builder.Template<Alloy>(EntityType::Steel, true);
    ItemManager& inventionHeaded = AddList("Inventions", EntityType::Cutter);
    ContainerItem& stanok = AddRow(inventionHeaded, EntityType::StanokI);
    AddRow(inventionHeaded, EntityType::Cutter);
    ItemManager& untouched = AddList<AlloyItemManager>("Untouched", EntityType::Steel);
    AddRow(untouched, EntityType::Steel);
    Start();
    // StanokI is open and has no ingredients or parents set, so the invention at the head of the
    // list is what keeps it hidden.
    EXPECT_FALSE(Shown(stanok));
    EXPECT_FALSE(inventionHeaded.HasItems());
    EXPECT_FALSE(inventionHeaded.HasActiveItems());
    EXPECT_FALSE(untouched.HasItems());
    // The steel row sits under this list, yet after the first frame the list has collected no
    // rows, and it must answer that it has no items without failing on that.
    EXPECT_TRUE(untouched.ores.empty());
}

TEST_F(UnlockRuleTest, ASecondRowOfATypeIsReportedAndTheFirstKept) {
    AddOreChain(false, false, false);
    ItemManager& list = AddList("Ores", EntityType::Copper);
    ContainerItem& first = AddRow(list, EntityType::Copper);
    ContainerItem& second = AddRow(list, EntityType::Copper);
    // Cleared before Start because the duplicate is reported during the first frame.
    engine::Log::Clear();
    Start();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error, "Ores: a second row of Copper is ignored"));
    EXPECT_TRUE(Shown(first));
    // The ignored row keeps its hidden state from creation, while the first one is shown as the
    // closed head of the chain.
    EXPECT_FALSE(Shown(second));
}

}  // namespace
}  // namespace game
