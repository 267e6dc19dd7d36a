// A new player follows every tip of the tutorial on the shipped game, from the first upgrade to the
// first product line, pressing only what is on screen, with restarts in the middle of three stages.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "content/game_content.h"
#include "engine/widgets/pointer_router.h"
#include "engine/widgets/zoom_view.h"
#include "persistence/save_serial.h"
#include "screens/game_scene.h"
#include "support/finger.h"
#include "support/scratch_folder.h"
#include "support/shipped_content.h"

namespace game {
namespace {

constexpr float kFrame = 0.05f;

engine::Vec2 Centre(const engine::SceneObject& object) {
    const auto corners = object.GetRectTransform()->GetWorldCorners();
    return (corners[0].xy() + corners[2].xy()) * 0.5f;
}

class NewPlayerJourney : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(ShippedLoad().IsUsable()); }

    void Start() {
        engine_ = std::make_unique<engine::Engine>(engine::EngineSettings{.dataFolder = folder_.Path()});
        game_ = BuildGameScene(*engine_, ShippedContent());
        Run(3);  // past the splash
    }
    void Restart() {
        engine_->SendQuit();
        engine_.reset();
        Start();
    }
    void Run(float seconds) { engine_->RunFor(seconds, kFrame); }
    // What a purchase costs, handed over rather than mined; a sale saves it with the game.
    void Grant(EntityType type) { game_.storage->AddMoney(static_cast<double>(Entity(type).GetOpenPrice())); }

    BaseEntity& Entity(EntityType type) const { return *game_.storage->GetEntity(type); }
    bool FaderShows() const { return game_.tutorial.fader->IsActiveSelf(); }
    const std::string& Tip() const { return game_.tutorial.tip->text; }
    engine::SceneObject& Object(std::size_t watched) const {
        return game_.watched[watched]->GetSceneObject();
    }
    bool Lifted(std::size_t watched) const { return Object(watched).GetParent() == game_.tutorial.fader; }

    // A finger down and up at a point of the screen, then the frame that answers it. Any watched
    // button the answer lifts keeps the rectangle it had the moment before; a map node may have been
    // brought into view first, so only its size is kept.
    void TapAt(engine::Vec2 point) {
        engine::PointerRouter& router = engine_->GetPointerRouter();
        router.Down(0, point);
        router.Up(0, point);
        std::array<std::array<engine::Vec3, 4>, kWatchedButtonCount> before{};
        for (std::size_t k = 0; k < kWatchedButtonCount; ++k) {
            before[k] = Object(k).GetRectTransform()->GetWorldCorners();
        }
        std::array<bool, kWatchedButtonCount> wasLifted{};
        std::array<bool, kWatchedButtonCount> onMap{};
        for (std::size_t k = 0; k < kWatchedButtonCount; ++k) {
            wasLifted[k] = Lifted(k);
            onMap[k] = Object(k).GetComponentInParent<engine::ZoomView>() != nullptr;
        }
        engine_->Step(kFrame);
        for (std::size_t k = 0; k < kWatchedButtonCount; ++k) {
            if (!Lifted(k) || wasLifted[k]) {
                continue;
            }
            const auto now = Object(k).GetRectTransform()->GetWorldCorners();
            if (!onMap[k]) {
                EXPECT_EQ(now, before[k])
                    << "watched button " << k << " moved or changed its shape when lifted";
            }
            EXPECT_EQ(now[2] - now[0], before[k][2] - before[k][0])
                << "watched button " << k << " changed its size";
        }
    }

    // Taps the middle of a button the player can see, which must be the topmost thing there.
    void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        engine_->Step(kFrame);
        const engine::Vec2 point = Centre(button->GetSceneObject());
        ExpectOnScreenAndOnTop(*button, point);
        TapAt(point);
    }

    // The tip asks for the watched button; it can be pressed, and a press at `target` reaches it (the
    // sell strip's tip is pressed on its Sell button).
    void FollowTip(const std::string& tip, std::size_t watched, engine::Button* target = nullptr) {
        engine_->Step(kFrame);
        ASSERT_TRUE(FaderShows()) << "no tip where \"" << tip << "\" was awaited";
        ASSERT_EQ(Tip(), tip);
        ASSERT_TRUE(Lifted(watched)) << "watched button " << watched;
        engine::Button& button = *game_.watched[watched];
        EXPECT_TRUE(Object(watched).IsActiveInHierarchy());
        EXPECT_TRUE(button.IsInteractableInHierarchy());
        engine::Button& pressed = target != nullptr ? *target : button;
        ASSERT_TRUE(pressed.GetSceneObject().IsDescendantOf(Object(watched)));
        const engine::Vec2 point = Centre(pressed.GetSceneObject());
        ExpectOnScreenAndOnTop(pressed, point);
        TapAt(point);
    }

    void ExpectOnScreenAndOnTop(const engine::Button& button, engine::Vec2 point) const {
        const engine::Vec2 screen = engine_->ScreenSize();
        EXPECT_TRUE(point.x > 0 && point.y > 0 && point.x < screen.x && point.y < screen.y)
            << button.GetSceneObject().GetName() << " is off screen at " << point.x << ", " << point.y;
        const engine::SceneObject* hit = engine_->GetPointerRouter().HitTest(point);
        EXPECT_TRUE(hit != nullptr && hit->IsDescendantOf(button.GetSceneObject()))
            << button.GetSceneObject().GetName() << " is covered by "
            << (hit != nullptr ? hit->GetName() : "nothing");
    }

    // One finger drags across the map, in small steps as a finger moves.
    void Drag(engine::Vec2 from, engine::Vec2 by) { testing_support::DragFinger(*engine_, from, by, kFrame); }
    engine::Vec2 MapCentre() const { return Centre(*game_.map.map->GetSceneObject().GetParent()); }
    // Drags the map until the node stands in the middle of it, then buys it.
    void BuyOnMap(EntityType type) {
        engine::Button* node = game_.map.nodes.at(type);
        for (int drag = 0; drag < 4; ++drag) {
            Drag(MapCentre(), MapCentre() - Centre(node->GetSceneObject()));
        }
        Tap(node);
        EXPECT_TRUE(Entity(type).IsOpen())
            << EntityTypeName(type) << " money " << game_.storage->GetMoney() << " price "
            << Entity(type).GetOpenPrice() << " fader " << FaderShows() << " " << Tip();
    }
    // The tip points at a node of the map, lifted, whole in sight, and a press on it buys it.
    void FollowNodeTip(const std::string& tip, EntityType type) {
        engine_->Step(kFrame);
        ASSERT_TRUE(FaderShows()) << "no tip where \"" << tip << "\" was awaited";
        ASSERT_EQ(Tip(), tip);
        engine::Button& node = *game_.map.nodes.at(type);
        ASSERT_EQ(node.GetSceneObject().GetParent(), game_.tutorial.fader)
            << EntityTypeName(type) << " is not lifted";
        const engine::Vec2 point = Centre(node.GetSceneObject());
        ExpectOnScreenAndOnTop(node, point);
        TapAt(point);
        Run(0.2f);
        EXPECT_TRUE(Entity(type).IsOpen()) << EntityTypeName(type);
        EXPECT_NE(node.GetSceneObject().GetParent(), game_.tutorial.fader)
            << EntityTypeName(type) << " stays lifted";
    }
    // The tip's card covers none of these nodes where the map shows them.
    void ExpectTipClearOf(std::initializer_list<EntityType> types) {
        Run(0.1f);
        const auto box = [](const engine::SceneObject& object) {
            const auto corners = object.GetRectTransform()->GetWorldCorners();
            return std::pair{corners[0].xy(), corners[2].xy()};
        };
        const auto meet = [](std::pair<engine::Vec2, engine::Vec2> a,
                             std::pair<engine::Vec2, engine::Vec2> b) {
            return a.first.x < b.second.x && b.first.x < a.second.x && a.first.y < b.second.y &&
                   b.first.y < a.second.y;
        };
        const auto card = box(*game_.tutorial.tip->GetSceneObject().GetParent());
        const auto view = box(*game_.map.map->GetSceneObject().GetParent());
        for (EntityType type : types) {
            const auto node = box(game_.map.nodes.at(type)->GetSceneObject());
            ASSERT_TRUE(meet(node, view)) << EntityTypeName(type) << " is not in sight";
            EXPECT_FALSE(meet(node, card)) << "the tip covers " << EntityTypeName(type);
        }
    }
    void SellCopper() {
        Tap(game_.tabs.buttons[kMarketTab]);
        Tap(game_.market.rows.at(EntityType::Copper));
        Tap(game_.sellStrip.sell);
    }

    // A player who has finished the stages before `stage` with these open, as the saved game has it.
    void StartAtStage(int stage, std::initializer_list<EntityType> open) {
        Start();
        UserData& record = game_.storage->GetUserData();
        bool* finished[] = {&record.learnStage0Finished, &record.learnStage1Finished,
                            &record.learnStage2Finished, &record.learnStage3Finished,
                            &record.learnStage4Finished, &record.learnStage5Finished};
        for (int k = 0; k < stage; ++k) {
            *finished[k] = true;
        }
        for (EntityType type : open) {
            Entity(type).SetOpen();
        }
        game_.storage->SaveStorageEntities();
        Restart();
    }
    // The tip is the one on the watched tab, and names it as its caption does.
    void ExpectTipOnTab(std::size_t watched, TabIndex tab) {
        engine_->Step(kFrame);
        ASSERT_TRUE(FaderShows());
        ASSERT_EQ(game_.watched[watched], game_.tabs.buttons[tab]);
        EXPECT_TRUE(Lifted(watched));
        std::string caption = Object(watched).GetName();
        caption.erase(caption.size() - std::string_view("Tab").size());
        EXPECT_NE(Tip().find(caption), std::string::npos) << Tip();
    }

    testing_support::ScratchFolder folder_;
    std::unique_ptr<engine::Engine> engine_;
    GameScene game_;
};

TEST_F(NewPlayerJourney, FollowsEveryTipThroughAllSixStagesAcrossRestarts) {
    Start();
    // Stages 0 and 1: upgrade, look at the market, sell, go back.
    FollowTip("click to increase mining speed", 0);
    FollowTip("click to see the amount of resources mined", 1);
    ASSERT_EQ(Tip(), "this panel displays the amount of available resources and their price");
    Run(5);
    ASSERT_FALSE(FaderShows());
    ASSERT_GT(Entity(EntityType::Copper).GetCurrentCount(), 0);
    Tap(game_.watched[2]);
    FollowTip(
        "use the slider to select the required amount of ore, then click the Sell button to sell the ore", 3,
        game_.sellStrip.sell);
    Grant(EntityType::Iron);
    // Stage 2: open Iron.
    FollowTip("now you can go back to continue increasing your mining speed", 5);
    FollowTip("discover more valuable ore to earn more money", 6);
    ASSERT_TRUE(Entity(EntityType::Iron).IsOpen());
    ASSERT_FALSE(FaderShows());

    // Stage 3, with the map panned far from Steel first.
    Grant(EntityType::Carbon);
    Tap(game_.ores.rows.at(EntityType::Carbon).open);
    ASSERT_TRUE(Entity(EntityType::Carbon).IsOpen());
    Tap(game_.tabs.buttons[kMapTab]);
    for (int drag = 0; drag < 6; ++drag) {
        Drag(MapCentre(), {-400, 600});
    }
    const engine::Vec2 far = Centre(Object(8));
    ASSERT_FALSE(game_.map.map->GetSceneObject().GetParent()->GetRectTransform()->ContainsScreenPoint(far))
        << "Steel is still in sight at " << far.x << ", " << far.y;
    Tap(game_.tabs.buttons[kOresTab]);
    Run(4);
    Grant(EntityType::Steel);
    SellCopper();
    FollowTip("discover new technologies", 7);
    FollowTip("click the button to buy Steel smelting technology", 8);
    ASSERT_TRUE(Entity(EntityType::Steel).IsOpen());
    ASSERT_EQ(Tip(), "go to the Alloys Section");
    ExpectTipClearOf({EntityType::FirstLawThermodynamics, EntityType::ArchimedeLaw});  // just shown
    Restart();
    EXPECT_FALSE(FaderShows());
    Tap(game_.watched[9]);  // the Alloys tab, where the stage goes on
    FollowTip("open the list of available alloys", 10);
    FollowTip("select an item to proceed to Steel smelting", 11);
    EXPECT_EQ(Tip(), "when there are enough Iron and Carbon, steel production will begin automatically");
    Run(4);
    ASSERT_FALSE(FaderShows());

    // Stage 4: a sale that brings the money for the first technology past Steel points at the map, the
    // map at the technology, and the next visit with the money at the Steam Engine.
    Run(4);
    Grant(EntityType::FirstLawThermodynamics);
    SellCopper();
    FollowTip("discover new technologies", 7);
    FollowNodeTip("the Steam Engine needs this technology: buy it", EntityType::FirstLawThermodynamics);
    Tap(game_.boosters.infoOk);  // "New technology!"
    ASSERT_FALSE(FaderShows());
    Grant(EntityType::SteamEngine);
    Tap(game_.tabs.buttons[kMapTab]);
    FollowNodeTip("buy the Steam Engine, the first part", EntityType::SteamEngine);  // watched button 17
    ASSERT_TRUE(FaderShows());
    EXPECT_EQ(Tip(), "go to the Components section");
    ExpectTipClearOf({EntityType::Metrology});
    Restart();
    Tap(game_.watched[16]);  // the Components tab
    FollowTip("click to open the list of available components", 18);
    FollowTip("select the Steam Engine item to proceed to manufacturing", 19);
    ASSERT_FALSE(FaderShows());
    ASSERT_TRUE(game_.storage->GetUserData().learnStage4Finished);

    // Stage 5: the map points at Metrology, then at the Cutter and the Gear that the Machine, the first
    // product, is made of, also after a restart; then at the Machine.
    for (const auto& [type, tip] :
         {std::pair{EntityType::Metrology, "the Cutter and the Gear need this technology: buy it"},
          {EntityType::Cutter, "the Machine is made of the Cutter: buy it"},
          {EntityType::Gear, "the Machine is made of the Gear too: buy it"}}) {
        Grant(type);
        Tap(game_.tabs.buttons[kMapTab]);
        FollowNodeTip(tip, type);
        ASSERT_TRUE(Entity(type).IsOpen()) << EntityTypeName(type);
        if (game_.boosters.infoOk->GetSceneObject().IsActiveInHierarchy()) {
            Tap(game_.boosters.infoOk);
        }
        ASSERT_FALSE(FaderShows());
        if (type == EntityType::Cutter) {
            Restart();
        }
    }
    Grant(EntityType::StanokI);
    Tap(game_.tabs.buttons[kMapTab]);
    FollowNodeTip("buy the Machine, the first product", EntityType::StanokI);  // watched button 12
    ExpectTipClearOf({EntityType::StanokII});
    FollowTip("go to the Products section", 13);
    ASSERT_EQ(Tip(), "click to open the list of available products");
    Restart();
    Tap(game_.watched[13]);
    FollowTip("click to open the list of available products", 14);
    FollowTip("click on an item to proceed to the production of the Machine", 15);
    // The player is told that the tutorial is over.
    ASSERT_TRUE(FaderShows());
    EXPECT_EQ(Tip(), "that was the last tip: the tutorial is over, the factory is yours to grow");
    Run(4);
    ASSERT_FALSE(FaderShows());

    engine_->SendQuit();
    engine_.reset();
    engine::Engine reader(engine::EngineSettings{.dataFolder = folder_.Path()});
    const UserData saved = SaveSerial::Instance().LoadUserData();
    for (const auto& [name, flag] : {std::pair{"learnStage0Finished", saved.learnStage0Finished},
                                     {"learnStage1Finished", saved.learnStage1Finished},
                                     {"learnStage2Finished", saved.learnStage2Finished},
                                     {"learnStage3Finished", saved.learnStage3Finished},
                                     {"learnStage4Finished", saved.learnStage4Finished},
                                     {"learnStage5Finished", saved.learnStage5Finished}}) {
        EXPECT_TRUE(flag) << name;
    }
}

// The way back to the ores offers the next ore only once the money covers it; the tip does not turn up
// by itself when the money comes.
TEST_F(NewPlayerJourney, TheNextOresTipWaitsForItsPrice) {
    StartAtStage(2, {});
    const double price = static_cast<double>(Entity(EntityType::Iron).GetOpenPrice());
    game_.storage->money = price - 1;
    Tap(game_.tabs.buttons[kMarketTab]);
    Tap(game_.watched[Position(WatchedButton::OresTab)]);
    Run(1);
    EXPECT_FALSE(FaderShows()) << "a tip for an ore the player cannot pay for: " << Tip();

    game_.storage->money = price;
    Run(1);
    EXPECT_FALSE(FaderShows()) << "the tip came without a press on the way back: " << Tip();
    Tap(game_.tabs.buttons[kMarketTab]);
    Tap(game_.watched[Position(WatchedButton::OresTab)]);
    engine_->Step(kFrame);
    ASSERT_TRUE(FaderShows());
    EXPECT_TRUE(Lifted(Position(WatchedButton::OpenIron)));
    FollowTip(Tip(), Position(WatchedButton::OpenIron));
    EXPECT_TRUE(Entity(EntityType::Iron).IsOpen());
}

// Buying the Machine leads to the Products section, also when the game was closed after the Cutter;
// nothing bought on the way to it does.
TEST_F(NewPlayerJourney, TheProductsTipComesWithTheMachineAcrossARestartAfterTheCutter) {
    StartAtStage(5, {EntityType::Iron, EntityType::Carbon, EntityType::Steel,
                     EntityType::FirstLawThermodynamics, EntityType::SteamEngine, EntityType::Metrology});
    Tap(game_.tabs.buttons[kMapTab]);
    Grant(EntityType::Cutter);
    BuyOnMap(EntityType::Cutter);
    Run(1);
    EXPECT_FALSE(FaderShows()) << "a tip before the Machine: " << Tip();

    Restart();
    Tap(game_.tabs.buttons[kMapTab]);
    Grant(EntityType::Gear);
    BuyOnMap(EntityType::Gear);
    Run(1);
    ASSERT_FALSE(FaderShows()) << "a tip before the Machine: " << Tip();
    Grant(EntityType::StanokI);
    BuyOnMap(EntityType::StanokI);
    ExpectTipOnTab(Position(WatchedButton::ProductsTab), kProductsTab);
}

// After the Cutter the map points at the Gear the Machine is made of, but only once the money covers it.
TEST_F(NewPlayerJourney, TheMapPointsAtWhatTheMachineStillNeedsOnceTheMoneyCoversIt) {
    StartAtStage(5,
                 {EntityType::Iron, EntityType::Carbon, EntityType::Steel, EntityType::FirstLawThermodynamics,
                  EntityType::SteamEngine, EntityType::Metrology, EntityType::Cutter});
    const double price = static_cast<double>(Entity(EntityType::Gear).GetOpenPrice());
    game_.storage->money = price - 1;
    Tap(game_.tabs.buttons[kMapTab]);
    Run(1);
    EXPECT_FALSE(FaderShows()) << "a tip without the money: " << Tip();
    game_.storage->money = price;
    Tap(game_.tabs.buttons[kMapTab]);
    FollowNodeTip("the Machine is made of the Gear too: buy it", EntityType::Gear);
    EXPECT_EQ(game_.storage->GetMoney(), 0);
}

// The Steel row is lifted after four other lifts of the same run, and its place in its list is still
// held: the list's other rows, heading and Back button stay where they were, none moves under it.
TEST_F(NewPlayerJourney, ARowLiftedLateInARunStillHoldsItsPlaceInItsList) {
    StartAtStage(3, {EntityType::Iron, EntityType::Carbon});
    Run(4);
    Grant(EntityType::Steel);
    SellCopper();
    for (WatchedButton next : {WatchedButton::MapTab, WatchedButton::SteelNode, WatchedButton::AlloysTab,
                               WatchedButton::AlloySlot}) {
        FollowTip(Tip(), Position(next));
    }
    const std::size_t row = Position(WatchedButton::SteelRow);
    engine_->Step(kFrame);
    ASSERT_TRUE(FaderShows());
    ASSERT_TRUE(Lifted(row));
    const auto lifted = Object(row).GetRectTransform()->GetWorldCorners();
    const engine::SceneObject& list = *game_.tutorial.training->parents[row];
    int held = 0;
    int others = 0;
    for (std::size_t k = 0; k < list.GetChildCount(); ++k) {
        const engine::SceneObject& child = list.GetChild(k);
        if (!child.IsActiveSelf() || child.GetRectTransform() == nullptr) {
            continue;
        }
        const auto corners = child.GetRectTransform()->GetWorldCorners();
        if (corners == lifted) {
            ++held;
            continue;
        }
        ++others;
        const bool overlaps = corners[0].x < lifted[2].x && lifted[0].x < corners[2].x &&
                              corners[0].y < lifted[2].y && lifted[0].y < corners[2].y;
        EXPECT_FALSE(overlaps) << child.GetName() << " moved into the lifted row's place";
    }
    EXPECT_EQ(held, 1) << "nothing holds the lifted row's place";
    EXPECT_GT(others, 0) << "the list has nothing beside the row to move";
}

}  // namespace
}  // namespace game
