/*
 * Checks which main menu and market buttons a player can press as production chains open up, and
 * that the money label keeps up with the store. SetUp registers entity templates and creates the
 * buttons; each test then builds the store, the lists, the list behaviours and the manager itself.
 * That split lets a test open entities before the lists exist, or add the manager ahead of the
 * list behaviours. Results are read back as the buttons' interactable flags and the alpha of their
 * captions.
 */
#include <gtest/gtest.h>

#include "core/storage.h"
#include "engine/engine.h"
#include "engine/widgets/button.h"
#include "inventions/invention_map.h"
#include "inventions/invention_service.h"
#include "production/item_manager.h"
#include "support/store_fixture.h"
#include "ui/main_ui_manager.h"

namespace game {
namespace {

// Deliberately below 1: an untouched caption keeps this alpha, while the caption of a usable
// section goes to 1.
constexpr float kSceneCaptionAlpha = 0.4f;

// Copper is open; Steel is made from it, the Steam Engine from Steel and the Machine from the Engine.
// The one technology on the map needs Iron, which is closed.
struct MainButtonsTest : testing::Test {
    // Later members are initialised from earlier ones: scene and builder need the engine, and
    // moneyLabel needs scene and ui. Keep this order.
    engine::Engine engine;
    engine::Scene& scene = engine.GetScene();
    testing_support::StoreBuilder builder{engine};
    Storage* storage = nullptr;
    engine::SceneObject& ui = scene.CreateObject("ui");
    engine::SceneObject* alloyList = nullptr;
    engine::SceneObject* simpleList = nullptr;
    engine::SceneObject* smartList = nullptr;
    engine::SceneObject* map = nullptr;
    // Index order is alloys, simple products, smart products, inventions; BuildManager and the
    // expected vectors rely on it. The markets follow the same order without inventions.
    engine::SceneObject* sections[4] = {};
    engine::SceneObject* markets[3] = {};
    engine::SceneObject* oreMarket = nullptr;
    engine::TextLabel& moneyLabel = scene.CreateObject("money", &ui).AddComponent<engine::TextLabel>();
    MainUIManager* manager = nullptr;

    void SetUp() override {
        builder.Template<Ore>(EntityType::Copper, true);
        builder.Template<Ore>(EntityType::Iron);
        builder.Template<Invention>(EntityType::FirstLawThermodynamics).parents = {EntityType::Iron};
        builder.Template<Alloy>(EntityType::Steel).ingredients = {EntityType::Copper};
        builder.Template<SimpleProduct>(EntityType::SteamEngine).ingredients = {EntityType::Steel};
        builder.Template<SmartProduct>(EntityType::StanokII).ingredients = {EntityType::SteamEngine};
        for (auto*& section : sections) {
            section = &MakeButton("section");
            scene.CreateObject("caption", section).AddComponent<engine::TextLabel>().color = {
                0.9f, 0.8f, 0.7f, kSceneCaptionAlpha};
        }
        for (auto*& market : markets) {
            market = &MakeButton("market");
        }
        // Not handed to the manager, so it must stay usable whatever the manager does to the
        // others.
        oreMarket = &MakeButton("ore market");
    }
    engine::SceneObject& MakeButton(const std::string& name) {
        engine::SceneObject& object = scene.CreateObject(name, &ui);
        object.AddComponent<engine::Button>();
        return object;
    }
    // Child 0 of the list is the row of the chain's first entity, and tests reach it by that
    // index.
    engine::SceneObject& MakeList(EntityType head) {
        engine::SceneObject& list = scene.CreateObject(EntityTypeName(head) + " list", &ui);
        engine::SceneObject& row = scene.CreateObject(EntityTypeName(head), &list);
        row.AddComponent<Id>().entityType = head;
        row.SetActive(false);  // rows start hidden until unlocked
        return list;
    }
    // Runs after the templates are registered in SetUp. Storage stays null until then, so tests
    // call this before opening any entity.
    void BuildStore() {
        storage = &builder.Build();
        storage->money = 150;
    }
    void BuildLists() {
        alloyList = &MakeList(EntityType::Steel);
        simpleList = &MakeList(EntityType::SteamEngine);
        smartList = &MakeList(EntityType::StanokII);
        map = &scene.CreateObject("map", &ui);
        engine::SceneObject& nodes = scene.CreateObject("nodes", map);
        engine::SceneObject& node = scene.CreateObject("first law", &nodes);
        node.AddComponent<Id>().entityType = EntityType::FirstLawThermodynamics;
        node.AddComponent<InventionService>();
        map->AddComponent<InventionMap>().listContainer = &nodes;
    }
    // Behaviours start in the order they were added.
    void AddListBehaviours() {
        // BuildLists must have run, since the list pointers are null before it.
        for (auto [list, head] :
             {std::pair{alloyList, EntityType::Steel}, std::pair{simpleList, EntityType::SteamEngine},
              std::pair{smartList, EntityType::StanokII}}) {
            list->AddComponent<CustomItemManager>().firstEntityType = head;
        }
    }
    // The holder stays inactive until all references are set, so the manager does not come to life
    // with empty fields. The list and map pointers are copied here, so BuildLists has to come
    // first.
    void BuildManager() {
        engine::SceneObject& holder = scene.CreateObject("MainUIManager");
        holder.SetActive(false);
        manager = &holder.AddComponent<MainUIManager>();
        manager->alloyBtn = sections[0];
        manager->simplePrBtn = sections[1];
        manager->smartPrBtn = sections[2];
        manager->inventionBtn = sections[3];
        manager->alloyMarketBtn = markets[0];
        manager->simplePrMarketBtn = markets[1];
        manager->smartPrMarketBtn = markets[2];
        manager->alloyCustomContainer = alloyList;
        manager->simpleCustomContainer = simpleList;
        manager->smartCustomContainer = smartList;
        manager->inventionContainer = map;
        manager->money = &moneyLabel;
        holder.SetActive(true);
    }
    static bool Usable(const engine::SceneObject* object) {
        return object->GetComponent<engine::Button>()->IsInteractable();
    }
    // The caption is the section's first child, created in SetUp.
    static float CaptionAlpha(const engine::SceneObject* section) {
        return section->GetChild(0).GetComponent<engine::TextLabel>()->color.a;
    }
    std::vector<bool> SectionsUsable() const {
        return {Usable(sections[0]), Usable(sections[1]), Usable(sections[2]), Usable(sections[3])};
    }
    std::vector<bool> MarketsUsable() const {
        return {Usable(markets[0]), Usable(markets[1]), Usable(markets[2])};
    }
};

TEST_F(MainButtonsTest, WithOnlyOresOpenNothingButTheOreButtonsIsUsable) {
    BuildStore();
    BuildLists();
    AddListBehaviours();
    BuildManager();
    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(SectionsUsable(), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(MarketsUsable(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(Usable(oreMarket));
    for (const engine::SceneObject* section : sections) {
        EXPECT_EQ(CaptionAlpha(section), kSceneCaptionAlpha);
    }
}

TEST_F(MainButtonsTest, OpeningTheFirstAlloyMakesItsButtonsUsableForGood) {
    BuildStore();
    BuildLists();
    AddListBehaviours();
    BuildManager();
    engine.Step(0.1f);
    // Opening the entity is followed by showing its row and then refreshing both button groups by
    // hand. No frame runs in between, so the result comes from these calls alone. Only the first
    // section opens, because the Steam Engine is still closed even though its ingredient is now
    // open.
    storage->GetEntity(EntityType::Steel)->SetOpen();
    alloyList->GetComponent<ItemManager>()->ShowItems();
    manager->ShowMainBtns();
    manager->ShowMarketBtns();
    EXPECT_EQ(SectionsUsable(), (std::vector<bool>{true, false, false, false}));
    EXPECT_EQ(MarketsUsable(), (std::vector<bool>{true, false, false}));
    const auto* caption = sections[0]->GetChild(0).GetComponent<engine::TextLabel>();
    EXPECT_EQ(caption->color, (engine::Color{0.9f, 0.8f, 0.7f, 1}));
    EXPECT_EQ(CaptionAlpha(sections[1]), kSceneCaptionAlpha);

    // Hiding the row removes the visible item from the list, yet a button once made usable must
    // not be locked again.
    alloyList->GetChild(0).SetActive(false);  // even a list that shows nothing again
    manager->ShowMainBtns();
    manager->ShowMarketBtns();
    EXPECT_TRUE(Usable(sections[0]));
    EXPECT_TRUE(Usable(markets[0]));
}

TEST_F(MainButtonsTest, TheMapButtonOpensOnceATechnologyIsReady) {
    BuildStore();
    BuildLists();
    AddListBehaviours();
    BuildManager();
    engine.Step(0.1f);
    ASSERT_FALSE(Usable(sections[3]));
    // Iron is the technology's only parent, so opening it makes the technology ready. Steel stays
    // closed, which is why the other three sections remain locked.
    storage->GetEntity(EntityType::Iron)->SetOpen();
    manager->ShowMainBtns();
    EXPECT_EQ(SectionsUsable(), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(CaptionAlpha(sections[3]), 1.0f);
}

TEST_F(MainButtonsTest, AfterARestartListsThatStartAfterTheManagerStillCount) {
    BuildStore();
    storage->GetEntity(EntityType::Steel)->SetOpen();
    storage->GetEntity(EntityType::SteamEngine)->SetOpen();
    BuildLists();
    BuildManager();
    AddListBehaviours();
    // The manager was added before the list behaviours, so in the first frame it starts while the
    // rows are still hidden and finds nothing to enable. The second frame must pick up the rows
    // shown since then. The smart section stays locked because its entity was never opened.
    engine.Step(0.1f);
    EXPECT_EQ(SectionsUsable(), (std::vector<bool>{false, false, false, false}));
    engine.Step(0.1f);
    EXPECT_EQ(SectionsUsable(), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(MarketsUsable(), (std::vector<bool>{true, true, false}));
}

TEST_F(MainButtonsTest, TheMoneyLabelFollowsTheMoneyEveryFrame) {
    BuildStore();
    BuildLists();
    AddListBehaviours();
    BuildManager();
    engine.Step(0.1f);
    EXPECT_EQ(moneyLabel.text, "150$");
    // Written straight to the store with no call to the manager, so one frame alone must refresh
    // the label.
    storage->money = 1234567;
    engine.Step(0.1f);
    EXPECT_EQ(moneyLabel.text, "1.23m$");
}

}  // namespace
}  // namespace game
