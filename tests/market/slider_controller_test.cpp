/*
 * Tests the slider that chooses how much of an entity to sell. Selecting an entity sets the
 * widget's range from its stock, each frame follows later changes and rewrites the label as amount
 * and sum, and Sell takes the goods, pays, plays a sound and saves. Tests change the live stock
 * between these steps without running a frame, to put the range out of date on purpose. They
 * compare the current money with the saved record to tell whether a sale saved.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/log.h"
#include "market/slider_controller.h"
#include "support/sound_log.h"
#include "support/store_fixture.h"

namespace game {
namespace {

struct SliderTest : testing::Test {
    engine::Engine engine;
    testing_support::StoreBuilder builder{engine};
    // Templates have to exist and carry their prices before SetUp calls Build; after that the
    // tests change entities through Live.
    Ore& copperTemplate = builder.Template<Ore>(EntityType::Copper, true);
    Ore& ironTemplate = builder.Template<Ore>(EntityType::Iron, true);
    Storage* storage = nullptr;
    engine::SceneObject& group = engine.GetScene().CreateObject("SliderGroup");
    engine::SceneObject& sliderObject = engine.GetScene().CreateObject("Slider", &group);
    engine::Slider& widget = sliderObject.AddComponent<engine::Slider>();
    engine::TextLabel& label =
        engine.GetScene().CreateObject("Count", &group).AddComponent<engine::TextLabel>();
    SliderController* controller = nullptr;

    void SetUp() override {
        copperTemplate.price = 5;
        ironTemplate.price = 1;
        storage = &builder.Build();
        testing_support::MakeNamedSounds(engine);
        widget.SetWholeNumbers(true);
        widget.SetMaxValue(0);
        controller = &sliderObject.AddComponent<SliderController>();
        controller->countText = &label;
    }
    BaseEntity& Live(EntityType type) { return *storage->GetEntity(type); }
    std::vector<std::string> Sounds() { return testing_support::PlayingSounds(engine); }
    // The record as the last full save left it.
    const UserData& Saved() { return storage->GetUserData(); }
    // The stock is set before the entity is handed over, because SetEntityType works out the range
    // at once, without waiting for a frame.
    void Select(EntityType type, std::int32_t stock) {
        Live(type).currentCount = stock;
        controller->SetEntityType(&Live(type));
    }
};

TEST_F(SliderTest, HiddenUntilARowIsSelectedThenStartsAtTheWholeStock) {
    EXPECT_FALSE(group.IsActiveSelf());
    // With no entity, even an explicit request to show the slider must leave the group hidden.
    controller->SetEntityType(nullptr);
    controller->SetActiveSliderComponents(true);  // nothing to sell yet
    EXPECT_FALSE(group.IsActiveSelf());

    Select(EntityType::Copper, 40);
    EXPECT_TRUE(group.IsActiveSelf());
    EXPECT_EQ(widget.GetMinValue(), 0);
    EXPECT_EQ(widget.GetMaxValue(), 40);
    EXPECT_EQ(widget.GetValue(), 40);
    engine.Step(0.02f);
    EXPECT_EQ(label.text, "40 / 200$");
}

TEST_F(SliderTest, TheHandleKeepsItsFractionAsStockChangesAndAcrossSelections) {
    Select(EntityType::Copper, 40);
    // 20 of 40 is half, so when the stock grows to 60 the handle moves to 30, and 30 units at 5
    // make 150.
    widget.SetValue(20);
    Live(EntityType::Copper).currentCount = 60;
    engine.Step(0.02f);
    EXPECT_EQ(widget.GetMaxValue(), 60);
    EXPECT_EQ(widget.GetValue(), 30);
    EXPECT_EQ(label.text, "30 / 150$");

    Live(EntityType::Copper).currentCount = 20;
    engine.Step(0.02f);
    // 12 of 20 is a fraction of 0.6. Selecting Iron with 40 in stock keeps that fraction, which
    // gives 24.
    widget.SetValue(12);
    Select(EntityType::Iron, 40);
    EXPECT_EQ(widget.GetValue(), 24);
    EXPECT_EQ(controller->entity, &Live(EntityType::Iron));
}

TEST_F(SliderTest, AnEmptyStockGivesTheEmptyRangeAndCannotBeSold) {
    // A stock of 0 turns the range into -1 to 0 with the handle at 0, its upper end, so the range
    // never has zero length.
    Select(EntityType::Copper, 0);
    engine.Step(0.02f);
    EXPECT_EQ(widget.GetMinValue(), -1);
    EXPECT_EQ(widget.GetMaxValue(), 0);
    EXPECT_EQ(widget.GetValue(), 0);
    EXPECT_EQ(label.text, "0 / 0$");
    widget.SetValue(-1);  // the handle dragged to the empty range's end still counts as nothing
    engine.Step(0.02f);
    EXPECT_EQ(label.text, "0 / 0$");
    // The money is changed without saving, so a save made by Sell would show up as a 5 in the
    // record.
    const double savedMoney = Saved().money;
    storage->money = 5;
    controller->Sell();
    EXPECT_EQ(storage->GetMoney(), 5);
    EXPECT_EQ(Saved().money, savedMoney);  // no save and no sound either
    EXPECT_TRUE(Sounds().empty());

    // Stock coming back fills the range again.
    Live(EntityType::Copper).currentCount = 7;
    // 0 is the top of the range from -1 to 0, so the handle counts as full and lands on 7 of 7
    // when stock returns.
    widget.SetValue(0);
    engine.Step(0.02f);
    EXPECT_EQ(widget.GetMinValue(), 0);
    EXPECT_EQ(widget.GetMaxValue(), 7);
    EXPECT_EQ(widget.GetValue(), 7);
}

TEST_F(SliderTest, AHandleLeftAtTheEmptyRangesEndStartsFromZeroWhenStockArrives) {
    Select(EntityType::Copper, 0);
    // -1 is the bottom of the empty range, a fraction of 0, so the handle lands on 0 of 7. Left at
    // 0 it would have landed on 7.
    widget.SetValue(-1);
    Live(EntityType::Copper).currentCount = 7;
    engine.Step(0.02f);
    EXPECT_EQ(widget.GetMinValue(), 0);
    EXPECT_EQ(widget.GetMaxValue(), 7);
    EXPECT_EQ(widget.GetValue(), 0);
    EXPECT_EQ(label.text, "0 / 0$");
}

TEST_F(SliderTest, WithoutWholeNumbersTheValueIsAFractionOfTheStock) {
    widget.SetWholeNumbers(false);
    Select(EntityType::Copper, 4);
    // The value itself is the fraction here: 0.5 of 4 units is 2, and 2 units at 5 make 10.
    widget.SetValue(0.5f);
    engine.Step(0.02f);
    EXPECT_EQ(label.text, "2 / 10$");
    controller->Sell();
    EXPECT_EQ(Live(EntityType::Copper).currentCount, 2);
    EXPECT_EQ(storage->GetMoney(), 10);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"money"}));
}

// Stock taken by production after the last range update, so the handle still stands above nothing.
TEST_F(SliderTest, ASellWithLessThanOneUnitInStockDoesNothingAtAll) {
    // Each handle would have chosen goods from the old stock of 5: five units in whole numbers, or
    // half of the stock as a fraction.
    const std::pair<bool, float> handles[] = {{true, 5}, {false, 0.5f}};
    for (const auto& [wholeNumbers, value] : handles) {
        SCOPED_TRACE(wholeNumbers ? "whole numbers" : "a fraction of the stock");
        widget.SetWholeNumbers(wholeNumbers);
        Select(EntityType::Copper, 5);
        widget.SetValue(value);
        // No frame runs after this change, so Sell meets a range that still ends at 5 while the
        // stock is 0.
        Live(EntityType::Copper).currentCount = 0;
        const double savedMoney = Saved().money;
        storage->money = 3;
        controller->Sell();
        EXPECT_TRUE(Sounds().empty());
        EXPECT_EQ(Saved().money, savedMoney);
        // The early return leaves the range alone too, unlike a refused sale with some stock left,
        // which updates it.
        EXPECT_EQ(widget.GetMaxValue(), 5);
        EXPECT_EQ(widget.GetValue(), value);
    }
}

TEST_F(SliderTest, SellingTheWholeStockPaysItsPriceEmptiesTheRangeAndSaves) {
    Select(EntityType::Copper, 12);
    engine.Step(0.02f);
    EXPECT_EQ(label.text, "12 / 60$");
    // The range, the money and the saved record are all checked without another frame, so Sell has
    // to update them itself.
    controller->Sell();
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"money"}));
    EXPECT_EQ(Live(EntityType::Copper).currentCount, 0);
    EXPECT_EQ(storage->GetMoney(), 60);
    EXPECT_EQ(widget.GetMinValue(), -1);
    EXPECT_EQ(widget.GetMaxValue(), 0);
    EXPECT_EQ(widget.GetValue(), 0);
    EXPECT_EQ(Saved().money, 60);
    EXPECT_EQ(Saved().entities.at(EntityType::Copper).currentCount, 0);
}

TEST_F(SliderTest, ThePaymentIsTheSumOnTheLabel) {
    // A 32-bit float product would pay 30000004 here.
    Live(EntityType::Copper).price = 10000001;
    // 3 times 10000001 is 30000003, which a double holds exactly.
    Select(EntityType::Copper, 3);
    controller->Sell();
    EXPECT_EQ(storage->GetMoney(), 30000003.0);

    Live(EntityType::Iron).price = 18446744073709551615ull;  // would wrap as a 64-bit product
    // Twice that price is about 3.69e19, beyond 64 bits. A wrapped product would show about half
    // the sum on the label.
    Select(EntityType::Iron, 2);
    engine.Step(0.02f);
    EXPECT_EQ(label.text, "2 / 36893488.15t$");
}

TEST_F(SliderTest, GoodsThatCannotBeTakenAreNotPaidFor) {
    Select(EntityType::Copper, 12);
    Live(EntityType::Copper).currentCount = 5;  // taken by production after the range update
    // Clears earlier messages, so the warning found below must come from this sale.
    engine::Log::Clear();
    // The sale is all or nothing: 12 were chosen and 5 are left, so it does not fall back to
    // selling the 5.
    controller->Sell();
    EXPECT_EQ(Live(EntityType::Copper).currentCount, 5);
    EXPECT_EQ(storage->GetMoney(), 0);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"block"}));
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Sell: 12 chosen, 5 in stock"));
    EXPECT_EQ(widget.GetMaxValue(), 5);  // the range follows the stock that is left
}

TEST_F(SliderTest, AFractionOfAUnitSellsNothingButStillSaves) {
    widget.SetWholeNumbers(false);
    Select(EntityType::Copper, 1);
    widget.SetValue(0.5f);  // half of the one unit in stock
    storage->money = 7;
    // Half of one unit has no whole unit to take, so nothing is paid and the block sound plays.
    // The save still happens, which puts the 7 into the record.
    controller->Sell();
    EXPECT_EQ(Live(EntityType::Copper).currentCount, 1);
    EXPECT_EQ(storage->GetMoney(), 7);
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"block"}));
    EXPECT_EQ(Saved().money, 7);
}

}  // namespace
}  // namespace game
