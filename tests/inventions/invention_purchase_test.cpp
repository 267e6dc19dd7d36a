/*
 * Presses buy buttons and checks what a purchase sets off: money, saved data, sounds, monitor
 * text, analytics, the alloy list, the section buttons, the time booster and the map. SetUp builds
 * all of these around three entities and shows the panel once. Each test then puts money straight
 * into the storage and presses. No test steps the engine afterwards, so every effect it expects
 * must happen within the press itself.
 */
#include "boosters/booster_ui.h"
#include "boosters/global_timer.h"
#include "map_fixture.h"
#include "production/item_manager.h"
#include "ui/main_ui_manager.h"

namespace game {
namespace {

// Wheel (a technology, 100) leads to Cart, which also needs Steel (an alloy, 40). An alloy list with
// a row for Steel sits beside the map.
struct Purchase : MapFixture {
    // Starts hidden; buying Steel must bring it up through the refresh of the list.
    engine::SceneObject* steelRow = nullptr;
    engine::SceneObject* infoPanel = nullptr;

    void SetUp() override {
        MapFixture::SetUp();
        Entity<Invention>(EntityType::Wheel, 100);
        Entity<Alloy>(EntityType::Steel, 40);
        Entity<Invention>(EntityType::Cart, 30, {EntityType::Wheel, EntityType::Steel});
        MakeMap();
        // The list hangs under the panel, which MakeMap has left inactive, so its first entity
        // type and its row are in place before Show activates it.
        engine::SceneObject& list = scene.CreateObject("AlloyList", &panel);
        list.AddComponent<ItemManager>().firstEntityType = EntityType::Steel;
        steelRow = &scene.CreateObject("Steel", &list);
        steelRow->AddComponent<Id>().SetEntityType(EntityType::Steel);
        steelRow->SetActive(false);
        AddSectionButtons(list);
        infoPanel = &scene.CreateObject("InfoPanel");
        infoPanel->SetActive(false);
        scene.CreateObject("BoosterUI").AddComponent<BoosterUI>().infoPanel = infoPanel;
        AddNode(EntityType::Wheel);
        AddNode(EntityType::Steel);
        AddNode(EntityType::Cart);
        AddLine(EntityType::Wheel, EntityType::Cart);
        Show();
    }
    // Every section of the main interface looks at the alloy list here.
    void AddSectionButtons(engine::SceneObject& list) {
        engine::SceneObject& bar = scene.CreateObject("MainUI");
        auto& mainUi = bar.AddComponent<MainUIManager>();
        // The loop runs over the addresses of the button fields, so each pass can store a new
        // object in the field itself.
        for (engine::SceneObject** button :
             {&mainUi.alloyBtn, &mainUi.simplePrBtn, &mainUi.smartPrBtn, &mainUi.inventionBtn,
              &mainUi.alloyMarketBtn, &mainUi.simplePrMarketBtn, &mainUi.smartPrMarketBtn}) {
            *button = &scene.CreateObject("button", &bar);
            (*button)->AddComponent<engine::Button>();
        }
        mainUi.alloyCustomContainer = mainUi.simpleCustomContainer = mainUi.smartCustomContainer = &list;
    }
    // Whether the alloy market's section button can be pressed; it turns true once Steel is
    // bought.
    bool AlloyMarketOpen() {
        return MainUIManager::Instance().alloyMarketBtn->GetComponent<engine::Button>()->IsInteractable();
    }
};

TEST_F(Purchase, MoneyEqualToThePriceBuysAndSaves) {
    storage->money = 100;
    Buy(EntityType::Wheel);
    EXPECT_TRUE(Live(EntityType::Wheel).IsOpen());
    EXPECT_EQ(storage->GetMoney(), 0);
    // Only the first sound is checked, because buying a technology also plays a click after it.
    EXPECT_EQ(Sounds().front(), "open");
    EXPECT_EQ(storage->GetUserData().money, 0);
    EXPECT_TRUE(storage->GetUserData().entities.at(EntityType::Wheel).isOpen);
}

TEST_F(Purchase, TooLittleMoneyIsRefusedWithAMessageAndNothingSaved) {
    // Taken before the money changes: 99 goes into the live storage only, and a refused purchase
    // must leave the saved amount as it was.
    const double savedMoney = storage->GetUserData().money;
    storage->money = 99;
    Buy(EntityType::Wheel);
    EXPECT_FALSE(Live(EntityType::Wheel).IsOpen());
    EXPECT_EQ(storage->GetMoney(), 99);
    EXPECT_EQ(monitor->text, "not enough money");
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"block"}));
    EXPECT_TRUE(analytics->events.empty());
    EXPECT_EQ(storage->GetUserData().money, savedMoney);
    EXPECT_FALSE(storage->GetUserData().entities.contains(EntityType::Wheel));
}

TEST_F(Purchase, APurchaseReportsTheUnlockAndRefreshesTheListsAndSectionButtons) {
    storage->money = 40;
    EXPECT_FALSE(AlloyMarketOpen());
    Buy(EntityType::Steel);
    // The row and the market button are read straight after the press, so the purchase has to
    // refresh both itself.
    EXPECT_TRUE(steelRow->IsActiveSelf());
    EXPECT_TRUE(AlloyMarketOpen());
    const engine::AnalyticsEvent levelUp{"level_up", {{"level", std::int64_t{83}}}};
    EXPECT_EQ(analytics->events, (std::vector<engine::AnalyticsEvent>{levelUp}));
}

TEST_F(Purchase, OnlyATechnologyBringsTheTimeBoosterAndItsInformation) {
    // Enough for both, 40 and 100. Steel goes first so that the missing booster, message and panel
    // can be seen before Wheel brings them.
    storage->money = 140;
    Buy(EntityType::Steel);
    EXPECT_EQ(GlobalTimer::ostalosVremeni, 0);
    EXPECT_EQ(monitor->text, "");
    EXPECT_FALSE(infoPanel->IsActiveSelf());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"open"}));

    Buy(EntityType::Wheel);
    EXPECT_EQ(GlobalTimer::ostalosVremeni, GlobalTimer::MIN_5);
    EXPECT_EQ(monitor->text, "reward: Production speed will be increased by 50%");
    EXPECT_TRUE(infoPanel->IsActiveSelf());
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"open", "open", "click"}));
}

TEST_F(Purchase, OnlyAReadyNodeThatIsNotBoughtYetCanBeBought) {
    storage->money = 1000;
    Buy(EntityType::Cart);  // its parents are closed, whatever its button lets through
    EXPECT_FALSE(Live(EntityType::Cart).IsOpen());
    EXPECT_EQ(storage->GetMoney(), 1000);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"block"}));

    Buy(EntityType::Wheel);
    // Called on the service directly, so the button's state cannot be what stops it. Only one
    // price of 100 is taken from 1000, and one event is reported.
    Service(EntityType::Wheel).BuyInvention();  // a second press in the same frame
    EXPECT_EQ(storage->GetMoney(), 900);
    EXPECT_EQ(analytics->events.size(), 1u);
}

TEST_F(Purchase, BuyingTheLastMissingParentMakesTheNodeReadyInTheSamePress) {
    storage->money = 140;
    // SetUp adds a single line, from Wheel to Cart, so the first LineElement found is that one.
    engine::Image& line = *mapObject.GetComponentInChildren<LineElement>()->GetComponent<engine::Image>();
    Buy(EntityType::Wheel);
    // Cart needs both parents, and Steel is still closed.
    EXPECT_FALSE(Ready(EntityType::Cart));
    EXPECT_EQ(line.color.a, 0.3f);
    Buy(EntityType::Steel);
    EXPECT_TRUE(Ready(EntityType::Cart));
    EXPECT_EQ(line.color.a, 1);
    // The 140 is spent by now and Cart costs 30, so a candidate need not be affordable.
    EXPECT_EQ(map->GetCandidateToFirstOpen(), &Live(EntityType::Cart));
}

}  // namespace
}  // namespace game
