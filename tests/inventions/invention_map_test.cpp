/*
 * Checks how InventionMap works out which nodes are ready, which one is the purchase candidate,
 * which lines are lit and whether anything is active. Each test describes its entities, builds the
 * map, adds nodes for some or all of them and calls Show for the first pass. Where a test then
 * changes a live entity, it calls ShowInventions itself, so the new result is due within that call
 * and not on a later frame.
 */
#include "map_fixture.h"

namespace game {
namespace {

using Map = MapFixture;

TEST_F(Map, ANodeIsReadyWhenAllItsParentsAndIngredientsAreOpen) {
    builder.Template<Ore>(EntityType::Iron, true);
    builder.Template<Ore>(EntityType::Carbon, false);
    Entity<Invention>(EntityType::Wheel, 10).isOpen = true;
    Entity<Invention>(EntityType::Cart, 10, {EntityType::Wheel});   // open parent
    Entity<Invention>(EntityType::Gear, 10);                        // nothing required
    Entity<Invention>(EntityType::Cutter, 10, {EntityType::Gear});  // closed parent
    auto& steel = Entity<Alloy>(EntityType::Steel, 10, {EntityType::Wheel});
    // Wheel, the parent, is open, so Carbon alone holds Steel back. Duralumin has the same parent
    // and only the open Iron, which makes it the counterpart that is ready.
    steel.ingredients = {EntityType::Iron, EntityType::Carbon};  // one closed ingredient
    auto& duralumin = Entity<Alloy>(EntityType::Duralumin, 10, {EntityType::Wheel});
    duralumin.ingredients = {EntityType::Iron};
    MakeMap();
    for (EntityType type : {EntityType::Wheel, EntityType::Cart, EntityType::Gear, EntityType::Cutter,
                            EntityType::Steel, EntityType::Duralumin}) {
        AddNode(type);
    }
    Show();
    // Wheel is already bought and still counts as ready: readiness depends on what a node
    // requires, not on whether it is open itself.
    EXPECT_TRUE(Ready(EntityType::Wheel));
    EXPECT_TRUE(Ready(EntityType::Cart));
    EXPECT_TRUE(Ready(EntityType::Gear));
    EXPECT_FALSE(Ready(EntityType::Cutter));
    EXPECT_FALSE(Ready(EntityType::Steel));
    EXPECT_TRUE(Ready(EntityType::Duralumin));
}

TEST_F(Map, TheCandidateIsTheCheapestReadyUnboughtNodeWithTiesInWorkListOrder) {
    // Store order puts the alloy first; the work list goes technologies, components, products, alloys.
    Entity<Alloy>(EntityType::Steel, 50);
    Entity<SmartProduct>(EntityType::StanokI, 50);
    Entity<SimpleProduct>(EntityType::SteamEngine, 50);
    Entity<Invention>(EntityType::Wheel, 50);
    Entity<Invention>(EntityType::Cart, 50);
    // At 10 it would beat every price of 50 if bought nodes took part in the first choice.
    Entity<Invention>(EntityType::Gear, 10).isOpen = true;  // bought already: never a candidate
    MakeMap();
    // Cart's node is added before Wheel's and Steel's comes first of all, so picking by node order
    // would give a different candidate.
    for (EntityType type : {EntityType::Steel, EntityType::StanokI, EntityType::SteamEngine, EntityType::Cart,
                            EntityType::Wheel, EntityType::Gear}) {
        AddNode(type);
    }
    Show();
    EXPECT_EQ(map->GetCandidateToFirstOpen(), &Live(EntityType::Wheel));

    // Once bought it stays the candidate until something strictly cheaper is ready.
    Live(EntityType::Wheel).isOpen = true;
    map->ShowInventions();
    EXPECT_EQ(map->GetCandidateToFirstOpen(), &Live(EntityType::Wheel));
    // 49 is strictly below the 50 of the kept candidate, so Steel takes over although alloys come
    // last in the work list.
    Live(EntityType::Steel).openPrice = 49;
    map->ShowInventions();
    EXPECT_EQ(map->GetCandidateToFirstOpen(), &Live(EntityType::Steel));
}

TEST_F(Map, AnEntityWithoutANodeIsPassedOver) {
    // Cheaper than Cart and just as ready, so only its lack of a node can keep it from being the
    // candidate.
    Entity<Invention>(EntityType::Wheel, 1);
    Entity<Invention>(EntityType::Cart, 5);
    MakeMap();
    AddNode(EntityType::Cart);
    Show();
    EXPECT_EQ(map->GetCandidateToFirstOpen(), &Live(EntityType::Cart));
}

TEST_F(Map, ALineLightsOnceBothEndsAreReadyOrOpenAndNeverDims) {
    Entity<Invention>(EntityType::Wheel, 10).isOpen = true;
    Entity<Invention>(EntityType::Gear, 10);
    Entity<Invention>(EntityType::Cart, 10, {EntityType::Gear});
    MakeMap();
    AddNode(EntityType::Wheel);
    AddNode(EntityType::Gear);
    AddNode(EntityType::Cart);
    // Both lines start at alpha 0.3 from AddLine. Wheel is open and Gear is ready, which lights
    // this one; Cart still waits for Gear, so the other stays dim.
    engine::Image& openToReady = AddLine(EntityType::Wheel, EntityType::Gear);
    engine::Image& openToWaiting = AddLine(EntityType::Wheel, EntityType::Cart);
    Show();
    EXPECT_EQ(openToReady.color.a, 1);
    EXPECT_EQ(openToWaiting.color.a, 0.3f);

    // Opening Gear makes Cart ready. Readiness has to be updated before the lines are drawn, or
    // the second line would light one call late.
    Live(EntityType::Gear).isOpen = true;
    map->ShowInventions();
    EXPECT_EQ(openToWaiting.color.a, 1);
}

TEST_F(Map, OnlyShownReadyNodesThatAreNotOresCountAsActive) {
    builder.Template<Ore>(EntityType::Iron);
    // Cart waits for Wheel, which is closed, so Cart is not ready after Show. The flags are then
    // set by hand with no step in between, and each expectation sees exactly one change.
    Entity<Invention>(EntityType::Cart, 10, {EntityType::Wheel});
    Entity<Invention>(EntityType::Wheel, 10, {EntityType::Gear});
    Entity<Invention>(EntityType::Gear, 10, {EntityType::Cutter});
    Entity<Invention>(EntityType::Cutter, 10, {EntityType::Iron});
    MakeMap();
    AddNode(EntityType::Iron);
    AddNode(EntityType::Cart);
    Show();
    EXPECT_FALSE(map->HasActiveItems());
    Service(EntityType::Iron).SetReady(true);
    EXPECT_FALSE(map->HasActiveItems());
    Service(EntityType::Cart).SetReady(true);
    EXPECT_TRUE(map->HasActiveItems());
    nodeOf[EntityType::Cart]->SetActive(false);
    EXPECT_FALSE(map->HasActiveItems());
}

}  // namespace
}  // namespace game
