/*
 * Checks that a loader copies an item's price and cycle time from the store into four labels, and
 * does so a single time. The item is found through the Id tag on the price source, here the row
 * itself, so a test adds the tag before the first frame.
 */
#include <gtest/gtest.h>

#include "core/storage.h"
#include "engine/engine.h"
#include "production/item_elements_loader.h"
#include "support/store_fixture.h"

namespace game {
namespace {

struct LoaderTest : testing::Test {
    engine::Engine engine;
    testing_support::StoreBuilder builder{engine};
    // Members are initialised in declaration order, so the engine has to stay above the row, and
    // the row above the labels created under it.
    engine::SceneObject& row = engine.GetScene().CreateObject("row");
    engine::TextLabel& price =
        engine.GetScene().CreateObject("price", &row).AddComponent<engine::TextLabel>();
    engine::TextLabel& hours = engine.GetScene().CreateObject("h", &row).AddComponent<engine::TextLabel>();
    engine::TextLabel& minutes = engine.GetScene().CreateObject("m", &row).AddComponent<engine::TextLabel>();
    engine::TextLabel& seconds = engine.GetScene().CreateObject("s", &row).AddComponent<engine::TextLabel>();

    // The references are filled in after the component is added, which is early enough because the
    // loader writes the labels during the first step.
    ItemElementsLoader& Make() {
        auto& loader = row.AddComponent<ItemElementsLoader>();
        loader.priceSource = &row;
        loader.price = &price;
        loader.hoursTxt = &hours;
        loader.minutesTxt = &minutes;
        loader.secondsTxt = &seconds;
        return loader;
    }
};

TEST_F(LoaderTest, WritesThePriceAndTheUnroundedCycleTimeOnce) {
    auto& steel = builder.Template<Alloy>(EntityType::Steel);
    steel.price = 1234;
    steel.timePerCycle = 3725.9f;  // 1 h 2 min 5.9 s: the seconds are not rounded up
    Storage& storage = builder.Build();
    row.AddComponent<Id>().entityType = EntityType::Steel;
    Make();
    engine.Step(0.1f);
    // Prices keep two decimals: 1234 becomes 1.23k.
    EXPECT_EQ(price.text, "1.23k$");
    EXPECT_EQ(hours.text, "01");
    EXPECT_EQ(minutes.text, "02");
    EXPECT_EQ(seconds.text, "05");

    // Had the loader read the time again, the seconds would now show 10.
    storage.GetEntity(EntityType::Steel)->timePerCycle = 10;
    engine.RunFrames(3, 0.1f);
    EXPECT_EQ(seconds.text, "05");
}

TEST_F(LoaderTest, ASourceWithoutATagLeavesTheSceneTexts) {
    builder.Build();
    price.text = "scene";
    Make();
    // The row has no Id here, so there is no item to look up and even the price label keeps its
    // text.
    engine.Step(0.1f);
    EXPECT_EQ(price.text, "scene");
    EXPECT_EQ(seconds.text, "");
}

}  // namespace
}  // namespace game
