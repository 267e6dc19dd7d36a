#include "map_fixture.h"

namespace game {
namespace {

// Wheel (a technology, 100) leads to Cart, which also needs Steel (an alloy, 40).
struct Purchase : MapFixture {
    void SetUp() override {
        Entity<Invention>(EntityType::Wheel, 100);
        Entity<Alloy>(EntityType::Steel, 40);
        Entity<Invention>(EntityType::Cart, 30, {EntityType::Wheel, EntityType::Steel});
        MakeMap();
        AddNode(EntityType::Wheel);
        AddNode(EntityType::Steel);
        AddNode(EntityType::Cart);
        AddLine(EntityType::Wheel, EntityType::Cart);
        Show();
    }
};

TEST_F(Purchase, MoneyEqualToThePriceBuys) {
    storage->money = 100;
    Buy(EntityType::Wheel);
    EXPECT_TRUE(Live(EntityType::Wheel).IsOpen());
    EXPECT_EQ(storage->GetMoney(), 0);
}

TEST_F(Purchase, TooLittleMoneyIsRefusedWithAMessage) {
    storage->money = 99;
    Buy(EntityType::Wheel);
    EXPECT_FALSE(Live(EntityType::Wheel).IsOpen());
    EXPECT_EQ(storage->GetMoney(), 99);
    EXPECT_EQ(monitor->text, "not enough money");
}

TEST_F(Purchase, OnlyAReadyNodeThatIsNotBoughtYetCanBeBought) {
    storage->money = 1000;
    Buy(EntityType::Cart);  // its parents are closed, whatever its button lets through
    EXPECT_FALSE(Live(EntityType::Cart).IsOpen());
    EXPECT_EQ(storage->GetMoney(), 1000);

    Buy(EntityType::Wheel);
    Service(EntityType::Wheel).BuyInvention();  // a second press in the same frame
    EXPECT_EQ(storage->GetMoney(), 900);
    EXPECT_EQ(monitor->text, "");
}

TEST_F(Purchase, BuyingTheLastMissingParentMakesTheNodeReadyInTheSamePress) {
    storage->money = 140;
    engine::Image& line = *mapObject.GetComponentInChildren<LineElement>()->GetComponent<engine::Image>();
    Buy(EntityType::Wheel);
    EXPECT_FALSE(Ready(EntityType::Cart));
    EXPECT_EQ(line.color.a, 0.3f);
    Buy(EntityType::Steel);
    EXPECT_TRUE(Ready(EntityType::Cart));
    EXPECT_EQ(line.color.a, 1);
    EXPECT_EQ(map->GetCandidateToFirstOpen(), &Live(EntityType::Cart));
}

}  // namespace
}  // namespace game
