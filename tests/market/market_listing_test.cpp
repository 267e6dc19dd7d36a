/*
 * Tests the market list: which rows a kind shows, in what order they are enabled, how a selection
 * reaches the slider and what the labels say. SetUp builds the store, then the slider, then the
 * inactive rows under a panel that is off, and switches the panel on last; Open runs the frames
 * that fill the list. The rows share one journal through their recorders, which lets a test tell
 * the order of enabling from the order of the children.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/engine.h"
#include "market/market_item.h"
#include "market/market_item_manager.h"
#include "market/slider_controller.h"
#include "support/recorder.h"
#include "support/store_fixture.h"

namespace game {
namespace {

constexpr engine::Color kSelected{1, 0.8f, 0.2f, 1};

// A market panel over the ores Copper, Iron, Carbon (open, priced 5, 2, 2), Oil (closed) and the open
// alloys Steel and Duralumin, one pre-built row each, in that order, hidden until the panel shows them.
struct MarketTest : testing::Test {
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    testing_support::StoreBuilder builder{engine};
    // Enabled relies on entries of the form "Iron:enable", a row's tag followed by a colon and the
    // event.
    std::vector<std::string> journal;
    Storage* storage = nullptr;
    SliderController* slider = nullptr;
    engine::SceneObject& panel = scene.CreateObject("Market");
    MarketItemManager* manager = nullptr;
    std::map<EntityType, MarketItem*> rows;

    void SetUp() override {
        // The prices are chosen for the ordering test. Iron and Carbon tie at 2, and Oil at 1
        // would come first if closed entities were not left out.
        builder.Template<Ore>(EntityType::Copper, true).price = 5;
        builder.Template<Ore>(EntityType::Iron, true).price = 2;
        builder.Template<Ore>(EntityType::Carbon, true).price = 2;
        builder.Template<Ore>(EntityType::Oil, false).price = 1;
        builder.Template<Alloy>(EntityType::Steel, true).price = 30;
        builder.Template<Alloy>(EntityType::Duralumin, true).price = 20;
        storage = &builder.Build();

        engine::SceneObject& group = scene.CreateObject("SliderGroup");
        engine::SceneObject& sliderObject = scene.CreateObject("Slider", &group);
        sliderObject.AddComponent<engine::Slider>().SetWholeNumbers(true);
        slider = &sliderObject.AddComponent<SliderController>();

        // The rows and the manager are added while the panel is off, so the manager first becomes
        // active with all of its rows in place.
        panel.SetActive(false);
        for (EntityType type : {EntityType::Copper, EntityType::Iron, EntityType::Carbon, EntityType::Oil,
                                EntityType::Steel, EntityType::Duralumin}) {
            AddRow(type);
        }
        manager = &panel.AddComponent<MarketItemManager>();
        panel.SetActive(true);
    }

    void AddRow(EntityType type) {
        engine::SceneObject& row = scene.CreateObject(EntityTypeName(type), &panel);
        // A row's own flag starts off, so activating the panel does not reveal it by itself. Shown
        // reads this same flag.
        row.SetActive(false);
        row.AddComponent<Id>().SetEntityType(type);
        // Starts half transparent, so a test can see that selecting the row makes the image
        // opaque.
        row.AddComponent<engine::Image>().color = {1, 1, 1, 0.5f};
        auto& button = row.AddComponent<engine::Button>();
        auto& item = row.AddComponent<MarketItem>();
        item.slider = slider;
        item.selectedColor = kSelected;
        item.price = &scene.CreateObject("price", &row).AddComponent<engine::TextLabel>();
        item.count = &scene.CreateObject("count", &row).AddComponent<engine::TextLabel>();
        item.labelName = &scene.CreateObject("name", &row).AddComponent<engine::TextLabel>();
        // Pressing the row's button is what selects it: the listener passes the row's entity to
        // the shared slider.
        button.onClick.AddSceneListener<MarketItem>(&item,
                                                    [](MarketItem& m) { m.SetValuesToSliderController(); });
        auto& recorder = row.AddComponent<testing_support::Recorder>();
        recorder.journal = &journal;
        recorder.tag = EntityTypeName(type);
        rows[type] = &item;
    }

    // The panel's first frame shows the rows, whose own first frame comes next.
    void Open() { engine.RunFrames(2, 0.02f); }
    engine::SceneObject& Row(EntityType type) { return rows[type]->GetSceneObject(); }
    engine::Button& ButtonOf(EntityType type) { return *Row(type).GetComponent<engine::Button>(); }
    // Walks the children in sibling order, so the result tells which rows are on and where they
    // stand, but not when they were enabled.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < panel.GetChildCount(); ++i) {
            if (panel.GetChild(i).IsActiveSelf()) {
                names.push_back(panel.GetChild(i).GetName());
            }
        }
        return names;
    }
    // Takes the names in journal order, which is the order of enabling. "Iron:enable" gives
    // "Iron", and entries for other events are skipped.
    std::vector<std::string> Enabled() {
        std::vector<std::string> names;
        for (const std::string& entry : journal) {
            if (entry.ends_with(":enable")) {
                names.push_back(entry.substr(0, entry.find(':')));
            }
        }
        return names;
    }
};

TEST_F(MarketTest, OpenRowsOfAKindAreShownCheapestFirstAndKeepTheirPlaces) {
    Open();
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Copper", "Iron", "Carbon"}));

    // Drops the entries from opening the panel, so only the rows enabled by the next call are
    // counted.
    journal.clear();
    manager->ShowMarketItems("ore");
    // Equal prices keep the store's order.
    EXPECT_EQ(Enabled(), (std::vector<std::string>{"Iron", "Carbon", "Copper"}));
    // Cheapest first is the order of enabling only. Copper is enabled last at price 5 but remains
    // the first child.
    EXPECT_EQ(Row(EntityType::Copper).GetSiblingIndex(), 0u);
    EXPECT_EQ(Row(EntityType::Carbon).GetSiblingIndex(), 2u);
}

TEST_F(MarketTest, KindTextsAreComparedExactly) {
    Open();
    // "Ore" and "ores" differ from "ore" by case and by one letter, and both must leave the list
    // empty. The closing "ore" shows that the rows come back after several empty lists.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"alloy", {"Steel", "Duralumin"}},     {"Ore", {}}, {"simple", {}}, {"smart", {}}, {"ores", {}},
        {"ore", {"Copper", "Iron", "Carbon"}},
    };
    for (const auto& [kind, shown] : cases) {
        manager->ShowMarketItems(kind);
        EXPECT_EQ(Shown(), shown) << kind;
    }
}

TEST_F(MarketTest, TheListReturnsToItsStartingPlace) {
    Open();
    // Moves the list away as scrolling would, so the position check fails unless showing a kind
    // puts it back.
    panel.SetLocalPosition({0, 900, 0});
    manager->ShowMarketItems("alloy");
    EXPECT_EQ(panel.GetWorldPosition(), (engine::Vec3{0, 0, 0}));
}

TEST_F(MarketTest, SelectingARowHighlightsItAndHandsItsEntityToTheSlider) {
    Open();
    ButtonOf(EntityType::Iron).Press();
    EXPECT_EQ(slider->entity, storage->GetEntity(EntityType::Iron));
    EXPECT_EQ(ButtonOf(EntityType::Iron).colors.normalColor, kSelected);
    EXPECT_EQ(ButtonOf(EntityType::Iron).colors.selectedColor, kSelected);
    EXPECT_EQ(Row(EntityType::Iron).GetComponent<engine::Image>()->color, (engine::Color{1, 1, 1, 1}));

    // A second selection must reset both colours of the row chosen before it, while Carbon, which
    // was not pressed, stays white.
    ButtonOf(EntityType::Copper).Press();
    EXPECT_EQ(ButtonOf(EntityType::Iron).colors.selectedColor, engine::Color::White());
    EXPECT_EQ(ButtonOf(EntityType::Iron).colors.normalColor, engine::Color::White());
    EXPECT_EQ(ButtonOf(EntityType::Carbon).colors.selectedColor, engine::Color::White());
    EXPECT_EQ(ButtonOf(EntityType::Copper).colors.selectedColor, kSelected);
}

TEST_F(MarketTest, EachKindKeepsItsSelectionAndGivesItBackWhenShownAgain) {
    Open();
    ButtonOf(EntityType::Iron).Press();
    manager->ShowMarketItems("alloy");
    // The alloy rows have just been shown for the first time, so they get a frame of their own
    // before one is pressed.
    engine.Step(0.02f);
    ButtonOf(EntityType::Duralumin).Press();
    EXPECT_EQ(slider->entity, storage->GetEntity(EntityType::Duralumin));

    manager->ShowMarketItems("ore");
    EXPECT_EQ(slider->entity, storage->GetEntity(EntityType::Iron));
    EXPECT_EQ(ButtonOf(EntityType::Iron).colors.selectedColor, kSelected);

    // A kind without a highlighted row leaves the slider where it was.
    ButtonOf(EntityType::Iron).colors.selectedColor = engine::Color::White();
    // Showing the alloys hands Duralumin to the slider again. The ores then have no highlighted
    // row, since Iron was turned white by hand, so Duralumin remains.
    manager->ShowMarketItems("alloy");
    manager->ShowMarketItems("ore");
    EXPECT_EQ(slider->entity, storage->GetEntity(EntityType::Duralumin));
}

TEST_F(MarketTest, ARowShownForTheFirstTimeDoesNotTakeOverTheSlider) {
    // Copper is coloured as selected before its first showing. Compare the test above, where a
    // highlighted row takes the slider back when it is shown again.
    MarketItem::SetSelectedColor(ButtonOf(EntityType::Copper), kSelected);
    Open();
    EXPECT_EQ(slider->entity, nullptr);
}

TEST_F(MarketTest, LabelsShowTheNameOnceAndThePriceAndStockEachFrame) {
    BaseEntity& copper = *storage->GetEntity(EntityType::Copper);
    copper.price = 123456789;  // shown from its float value, 123456792
    copper.currentCount = 1500;
    copper.labelName = "Copper Ore";
    Open();
    EXPECT_EQ(rows[EntityType::Copper]->price->text, "123.46m");
    EXPECT_EQ(rows[EntityType::Copper]->count->text, "1.5k");
    EXPECT_EQ(rows[EntityType::Copper]->labelName->text, "copper ore");

    // Below a thousand the count has no suffix, and the label only follows the stock once a frame
    // has run.
    copper.currentCount = 7;
    engine.Step(0.02f);
    EXPECT_EQ(rows[EntityType::Copper]->count->text, "7");

    // Its float is 33555000; the exact price would show "33.56m".
    copper.price = 33555001;
    // Floats between 2^25 and 2^26 are 4 apart, which is why 33555001 becomes 33555000.
    engine.Step(0.02f);
    EXPECT_EQ(rows[EntityType::Copper]->price->text, "33.55m");
}

}  // namespace
}  // namespace game
