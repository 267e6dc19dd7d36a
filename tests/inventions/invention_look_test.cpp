#include "map_fixture.h"

namespace game {
namespace {

// Wheel is bought, Gear is ready at a price of 50, Cart waits for Gear.
struct Look : MapFixture {
    void SetUp() override {
        MapFixture::SetUp();
        Entity<Invention>(EntityType::Wheel, 20).isOpen = true;
        Entity<Invention>(EntityType::Gear, 50);
        Entity<Invention>(EntityType::Cart, 1234, {EntityType::Gear});
        MakeMap();
        AddNode(EntityType::Wheel);
        AddNode(EntityType::Gear);
        AddNode(EntityType::Cart);
        // A hidden child of the button is faded with the rest.
        scene.CreateObject("hint", &BuyButton(EntityType::Cart)).AddComponent<engine::Image>();
        BuyButton(EntityType::Cart).FindChild("hint")->SetActive(false);
    }
    engine::Button& ButtonOf(EntityType type) { return *BuyButton(type).GetComponent<engine::Button>(); }
    engine::Image& CircleOf(EntityType type) { return *BuyButton(type).GetComponent<engine::Image>(); }
    engine::Image& PictureOf(EntityType type) {
        return *nodeOf.at(type)->FindChild("picture")->GetComponent<engine::Image>();
    }
    std::vector<float> AlphasUnder(EntityType type) {
        std::vector<float> alphas;
        for (auto* graphic : BuyButton(type).GetComponentsInChildren<engine::Graphic>(true)) {
            alphas.push_back(graphic->color.a);
        }
        return alphas;
    }
};

TEST_F(Look, EachNodeIsDrawnByItsState) {
    storage->money = 50;
    Show();
    // Bought: in colour, with the plain circle, not pressable.
    EXPECT_FALSE(ButtonOf(EntityType::Wheel).IsInteractable());
    EXPECT_EQ(CircleOf(EntityType::Wheel).picture, plain);
    EXPECT_EQ(PictureOf(EntityType::Wheel).material, nullptr);
    EXPECT_EQ(AlphasUnder(EntityType::Wheel), (std::vector<float>{1, 1}));
    EXPECT_EQ(nodeOf.at(EntityType::Wheel)->FindChild("price")->GetComponent<engine::TextLabel>()->text,
              "owned");
    // Ready and affordable: grey, glowing, pressable.
    EXPECT_TRUE(ButtonOf(EntityType::Gear).IsInteractable());
    EXPECT_TRUE(CircleOf(EntityType::Gear).IsEnabled());
    EXPECT_EQ(CircleOf(EntityType::Gear).picture, glow);
    EXPECT_EQ(PictureOf(EntityType::Gear).material, grey);
    EXPECT_EQ(grey->GetFloat(InventionUIManager::kGrayscaleParameter), 1);
    // Not ready: almost invisible, hidden parts included.
    EXPECT_EQ(AlphasUnder(EntityType::Cart), (std::vector<float>{0.02f, 0.02f, 0.02f}));
    EXPECT_EQ(nodeOf.at(EntityType::Cart)->FindChild("price")->GetComponent<engine::TextLabel>()->text,
              "1.23k");
}

TEST_F(Look, AReadyNodeShowsItsCircleOnlyWhileItIsAffordable) {
    storage->money = 49;
    Show();
    EXPECT_FALSE(CircleOf(EntityType::Gear).IsEnabled());
    EXPECT_TRUE(ButtonOf(EntityType::Gear).IsInteractable());
    storage->money = 50;
    engine.Step(0.02f);
    EXPECT_TRUE(CircleOf(EntityType::Gear).IsEnabled());
    EXPECT_EQ(CircleOf(EntityType::Gear).picture, glow);

    // Opened from an item list while out of reach: a bought node still shows its circle.
    storage->money = 0;
    engine.Step(0.02f);
    Live(EntityType::Gear).SetOpen();
    engine.Step(0.02f);
    EXPECT_TRUE(CircleOf(EntityType::Gear).IsEnabled());
    EXPECT_EQ(CircleOf(EntityType::Gear).picture, plain);
}

TEST_F(Look, ABoughtNodeDropsTheSharedGreyMaterialAndLeavesTheOthersGrey) {
    storage->money = 50;
    Show();
    Buy(EntityType::Gear);
    engine.Step(0.02f);
    EXPECT_EQ(PictureOf(EntityType::Gear).material, nullptr);
    EXPECT_EQ(PictureOf(EntityType::Cart).material, grey);
    EXPECT_EQ(grey->GetFloat(InventionUIManager::kGrayscaleParameter), 1);
    EXPECT_EQ(AlphasUnder(EntityType::Cart), (std::vector<float>{1, 1, 1}));  // ready now
}

// A node keeps its button's parts from frame to frame; a copy must draw its own, not the original's.
TEST_F(Look, ACopyOfADrawnNodeDrawsItsOwnButton) {
    storage->money = 50;
    Show();
    engine::SceneObject& copy = scene.Clone(*nodeOf.at(EntityType::Gear), &nodes);
    engine::Image& copyCircle = *copy.FindChild("buy")->GetComponent<engine::Image>();
    storage->money = 0;
    engine.Step(0.02f);
    EXPECT_FALSE(copyCircle.IsEnabled());
    EXPECT_FALSE(CircleOf(EntityType::Gear).IsEnabled());
}

}  // namespace
}  // namespace game
