/*
 * Runs factory items second by second and follows their stock through whole production cycles. An
 * idle item checks its recipe each frame, takes the ingredients at the start, counts down, and
 * delivers one product on the frame after the time has run out. Items share nothing but the stock
 * counters in the store, which tests set and read directly. Other tests interrupt a cycle by
 * reset, abort, restore or hiding, and check whether the ingredients come back.
 */
#include <gtest/gtest.h>

#include "boosters/global_timer.h"
#include "core/storage.h"
#include "engine/log.h"
#include "production/smart_mine.h"
#include "support/booster_fixture.h"
#include "support/factory_line.h"
#include "support/monitor_label.h"
#include "support/store_fixture.h"

namespace game {
namespace {

// Steel takes 2 Iron and 1 Carbon; Plastic takes 1 Oil and needs the Cutter invention; Duralumin takes
// nothing. Every cycle lasts 10 seconds and yields 1.
struct SmartMineTest : testing_support::IdleBoosters {
    engine::Engine engine;
    Storage* storage = nullptr;
    engine::TextLabel* monitor = nullptr;

    void SetUp() override {
        IdleBoosters::SetUp();
        testing_support::StoreBuilder builder(engine);
        builder.Template<Ore>(EntityType::Iron, true);
        builder.Template<Ore>(EntityType::Carbon, true);
        builder.Template<Ore>(EntityType::Oil, true);
        builder.Template<Invention>(EntityType::Cutter);
        Alloy& steel = builder.Template<Alloy>(EntityType::Steel, true);
        steel.ingredients = {EntityType::Iron, EntityType::Carbon};
        steel.ingredientCount = {2, 1};
        Alloy& plastic = builder.Template<Alloy>(EntityType::Plastic, true);
        // The invention stands among the ingredients and not among the parents, so it goes through
        // the same stock bookkeeping as the oil.
        plastic.ingredients = {EntityType::Cutter, EntityType::Oil};
        plastic.ingredientCount = {1, 1};
        builder.Template<Alloy>(EntityType::Duralumin, true);
        storage = &builder.Build();
        monitor = &testing_support::MakeMonitorLabel(engine);
    }

    // The item is active at once and joins in from the next frame, so set the stock before
    // stepping.
    SmartMine& Item(EntityType type) {
        return testing_support::MakeFactoryItem(engine.GetScene(), nullptr, type);
    }
    int Stock(EntityType type) const { return storage->GetEntity(type)->currentCount; }
    void SetStock(EntityType type, int count) const { storage->GetEntity(type)->currentCount = count; }
};

TEST_F(SmartMineTest, StockEqualToTheRecipeRunsOneCycleAndDeliversOneBatch) {
    SetStock(EntityType::Iron, 2);
    SetStock(EntityType::Carbon, 1);
    SmartMine& steel = Item(EntityType::Steel);

    engine.Step(1);
    EXPECT_TRUE(steel.IsMining());
    EXPECT_EQ(Stock(EntityType::Iron), 0);
    EXPECT_EQ(Stock(EntityType::Carbon), 0);
    EXPECT_EQ(steel.remainingTime, 9);  // counted down in the frame it started
    EXPECT_EQ(steel.secondsTxt->text, "09");
    // One of ten seconds has passed: (10 - 9) / 10 = 0.1.
    EXPECT_FLOAT_EQ(steel.progressBar->fillAmount, 0.1f);
    EXPECT_EQ(steel.hoursTxt->color.a, 1.0f);

    engine.RunFrames(9, 1);  // runs out at 0; delivers on the next frame
    EXPECT_EQ(Stock(EntityType::Steel), 0);
    engine.Step(1);
    EXPECT_EQ(Stock(EntityType::Steel), 1);
    EXPECT_EQ(monitor->text, "the Steel has been produced");
    EXPECT_FALSE(steel.IsMining());
    // The delivery puts the full time back. The not-started mark checked further down appears once
    // a later frame finds the stock too low.
    EXPECT_EQ(steel.remainingTime, 10);
    EXPECT_EQ(steel.secondsTxt->text, "10");
    EXPECT_EQ(steel.progressBar->fillAmount, 0);
    for (const engine::TextLabel* label : {steel.hoursTxt, steel.minutesTxt, steel.secondsTxt}) {
        EXPECT_EQ(label->color.a, SmartMine::WAITING_ALPHA);
    }

    // The stock is spent: the item waits, asking every frame, and starts once the stock allows.
    engine.RunFrames(3, 1);
    EXPECT_FALSE(steel.IsMining());
    EXPECT_EQ(steel.remainingTime, Mine::NOT_STARTED);
    SetStock(EntityType::Iron, 3);
    SetStock(EntityType::Carbon, 1);
    engine.Step(1);
    EXPECT_TRUE(steel.IsMining());
    // The recipe takes 2 of the 3 and leaves the rest in stock.
    EXPECT_EQ(Stock(EntityType::Iron), 1);
}

TEST_F(SmartMineTest, AShortIngredientTakesNothingAtAll) {
    SetStock(EntityType::Iron, 5);
    SetStock(EntityType::Carbon, 0);
    SmartMine& steel = Item(EntityType::Steel);
    engine.RunFrames(5, 1);
    EXPECT_FALSE(steel.IsMining());
    // Iron comes first in the recipe and there is plenty of it. An item that took while it checked
    // would leave 3 here, so the whole recipe has to be checked before anything is taken.
    EXPECT_EQ(Stock(EntityType::Iron), 5);
    EXPECT_EQ(steel.remainingTime, Mine::NOT_STARTED);
    EXPECT_EQ(steel.hoursTxt->color.a, SmartMine::WAITING_ALPHA);
    EXPECT_EQ(steel.secondsTxt->text, "10");
}

// Broken template data: a count without its ingredient, or an ingredient without its count.
TEST_F(SmartMineTest, ARecipeWhoseTwoListsDifferNeverStarts) {
    const std::pair<std::vector<EntityType>, std::vector<std::int32_t>> recipes[] = {
        {{EntityType::Iron}, {2, 1}},
        {{EntityType::Iron, EntityType::Carbon}, {2}},
    };
    for (const auto& [ingredients, counts] : recipes) {
        SCOPED_TRACE(std::to_string(ingredients.size()) + " ingredients, " + std::to_string(counts.size()) +
                     " counts");
        // The live entity is changed, not the template, so the item created below meets the broken
        // lists. The cast holds because Steel was registered as an Alloy.
        auto& steel = static_cast<Alloy&>(*storage->GetEntity(EntityType::Steel));
        steel.ingredients = ingredients;
        steel.ingredientCount = counts;
        SetStock(EntityType::Iron, 5);
        SetStock(EntityType::Carbon, 5);
        SmartMine& item = Item(EntityType::Steel);
        // A full cycle takes eleven frames, so 15 are enough for a wrongly started one to deliver.
        engine.RunFrames(15, 1);
        EXPECT_FALSE(item.IsMining());
        EXPECT_EQ(Stock(EntityType::Iron), 5);
        EXPECT_EQ(Stock(EntityType::Carbon), 5);
        EXPECT_EQ(Stock(EntityType::Steel), 0);
        // Removed so that it cannot take part in the next recipe's turn with the same stock.
        engine.GetScene().Destroy(item.GetSceneObject());
    }
}

TEST_F(SmartMineTest, AnInventionMustBeOpenAndIsCountedDownEveryCycle) {
    SetStock(EntityType::Oil, 2);
    SmartMine& plastic = Item(EntityType::Plastic);
    engine.RunFrames(3, 1);
    EXPECT_FALSE(plastic.IsMining());
    EXPECT_EQ(Stock(EntityType::Oil), 2);

    storage->GetEntity(EntityType::Cutter)->SetOpen();
    engine.RunFrames(12, 1);  // one whole cycle and the start of the next
    EXPECT_EQ(Stock(EntityType::Plastic), 1);
    EXPECT_EQ(Stock(EntityType::Oil), 0);
    // The first of the twelve frames takes one and so does the last, which starts the second
    // cycle: 0, -1, -2. An invention is judged by its open flag and not by its count, so the
    // negative number does not stop production.
    EXPECT_EQ(Stock(EntityType::Cutter), -2);
}

TEST_F(SmartMineTest, AnEmptyRecipeProducesWithoutPause) {
    Item(EntityType::Duralumin);
    engine.RunFrames(33, 1);  // eleven frames a cycle: ten counting, one delivering
    EXPECT_EQ(Stock(EntityType::Duralumin), 3);
}

TEST_F(SmartMineTest, CancellingARunningCycleRefundsExactlyWhatItTook) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*cancel)(SmartMine&);
        bool hidden;
    };
    const Case cases[] = {
        {"from outside", [](SmartMine& mine) { mine.ResetFromOutside(); }, false},
        {"full reset", [](SmartMine& mine) { mine.FullReset(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetStock(EntityType::Iron, 7);
        SetStock(EntityType::Carbon, 4);
        SmartMine& steel = Item(EntityType::Steel);
        engine.RunFrames(4, 1);
        ASSERT_TRUE(steel.IsMining());

        // The running cycle has taken 2 Iron and 1 Carbon, leaving 5 and 3; the refund has to
        // bring back 7 and 4 exactly.
        c.cancel(steel);
        EXPECT_EQ(Stock(EntityType::Iron), 7);
        EXPECT_EQ(Stock(EntityType::Carbon), 4);
        EXPECT_FALSE(steel.IsMining());
        EXPECT_EQ(steel.remainingTime, 10);
        EXPECT_EQ(steel.progressBar->fillAmount, 0);
        EXPECT_EQ(steel.GetSceneObject().IsActiveSelf(), !c.hidden);

        // Nothing is running any more, so a second cancel gives nothing back.
        c.cancel(steel);
        EXPECT_EQ(Stock(EntityType::Iron), 7);
        // Takes this item out of play, or it would compete with the next case's item for the
        // refilled stock.
        steel.GetSceneObject().SetActive(false);
    }
}

TEST_F(SmartMineTest, AnAbortRefundsARunningCycleAndHoldsTheItemUntilCleared) {
    SetStock(EntityType::Iron, 2);
    SetStock(EntityType::Carbon, 1);
    SmartMine& steel = Item(EntityType::Steel);
    engine.RunFrames(3, 1);
    steel.StartAbort();
    // The abort is carried out by the next frame and not by the call, so a step is needed before
    // the refund can be seen.
    engine.Step(1);
    EXPECT_FALSE(steel.IsMining());
    EXPECT_EQ(Stock(EntityType::Iron), 2);
    EXPECT_EQ(Stock(EntityType::Carbon), 1);

    engine.RunFrames(3, 1);  // aborted and waiting: no stock changes
    // The refunded stock would cover a new cycle, so it is the abort that holds the item back.
    EXPECT_EQ(Stock(EntityType::Iron), 2);
    EXPECT_EQ(steel.remainingTime, Mine::NOT_STARTED);

    steel.StopAbort();
    engine.Step(1);
    EXPECT_TRUE(steel.IsMining());
    EXPECT_EQ(Stock(EntityType::Iron), 0);
}

TEST_F(SmartMineTest, ResetToZeroEndsACycleWithoutRefund) {
    SetStock(EntityType::Iron, 2);
    SetStock(EntityType::Carbon, 1);
    SmartMine& steel = Item(EntityType::Steel);
    engine.RunFrames(3, 1);
    steel.ResetToZero();
    EXPECT_FALSE(steel.IsMining());
    EXPECT_EQ(steel.remainingTime, 10);
    // The 2 Iron taken at the start stay spent, unlike with the two resets that cancel a cycle.
    EXPECT_EQ(Stock(EntityType::Iron), 0);
    EXPECT_EQ(steel.hoursTxt->color.a, SmartMine::WAITING_ALPHA);
}

TEST_F(SmartMineTest, ARestoredRunningItemGoesOnWithoutTakingIngredients) {
    SetStock(EntityType::Iron, 2);
    SetStock(EntityType::Carbon, 1);
    // A saved time of 4 goes on to 3. A running item without a saved time starts from the full 10
    // and reaches 9.
    const std::pair<float, float> cases[] = {{4, 3}, {Mine::NOT_STARTED, 9}};
    for (const auto& [saved, afterOneSecond] : cases) {
        SmartMine& steel = Item(EntityType::Steel);
        steel.SetMining(true);
        steel.SetRemainingTime(saved);
        engine.Step(1);
        EXPECT_EQ(steel.remainingTime, afterOneSecond) << saved;
        // The stock would cover the recipe, so an unchanged count shows that the restored cycle
        // did not pay a second time.
        EXPECT_EQ(Stock(EntityType::Iron), 2);
        steel.GetSceneObject().SetActive(false);
    }
}

TEST_F(SmartMineTest, TwoItemsOfOneProductConsumeAndDeliverIndependently) {
    SetStock(EntityType::Iron, 3);
    SetStock(EntityType::Carbon, 3);
    SmartMine& first = Item(EntityType::Steel);
    SmartMine& second = Item(EntityType::Steel);
    engine.Step(1);
    // Whichever runs first takes the stock; the other waits.
    EXPECT_NE(first.IsMining(), second.IsMining());
    // The 3 Iron cover one recipe of 2; the 1 left is too little for the other item.
    EXPECT_EQ(Stock(EntityType::Iron), 1);

    // Carbon needs no refill: 2 of the 3 are left, and the waiting item takes 1.
    SetStock(EntityType::Iron, 3);
    engine.Step(1);
    EXPECT_TRUE(first.IsMining());
    EXPECT_TRUE(second.IsMining());
    // The item that began in frame 1 delivers in frame 11, the other a frame later. That makes
    // twelve frames in all, and the 1 Iron left lets neither start again.
    engine.RunFrames(10, 1);
    EXPECT_EQ(Stock(EntityType::Steel), 2);
}

TEST_F(SmartMineTest, AHiddenItemNeitherTakesNorMakes) {
    SetStock(EntityType::Iron, 2);
    SetStock(EntityType::Carbon, 1);
    SmartMine& steel = testing_support::MakeFactoryItem(engine.GetScene(), nullptr, EntityType::Steel, false);
    // Long enough for two full cycles of eleven frames if the item were running.
    engine.RunFrames(30, 1);
    EXPECT_EQ(Stock(EntityType::Iron), 2);
    EXPECT_EQ(Stock(EntityType::Steel), 0);
    EXPECT_FALSE(steel.IsMining());
}

TEST_F(SmartMineTest, TheTimeBoosterRunsFactoryCyclesHalfAsFastAgain) {
    SmartMine& duralumin = Item(EntityType::Duralumin);
    GlobalTimer::ostalosVremeni = 1000;
    engine.RunFrames(7, 1);  // 10 seconds of cycle in 7 seconds of frames
    // With the booster each second counts as 1.5, so seven frames take off 10.5 and leave 10 -
    // 10.5 = -0.5. The overshoot is not cut to zero, and the delivery still waits for the next
    // frame.
    EXPECT_EQ(duralumin.remainingTime, -0.5f);
    EXPECT_EQ(Stock(EntityType::Duralumin), 0);
    engine.Step(1);
    EXPECT_EQ(Stock(EntityType::Duralumin), 1);
}

TEST_F(SmartMineTest, AskingAnUnboundItemForItsCycleIsLogged) {
    // Created hidden, so it has not yet been tied to its store entity. Asking for the cycle time
    // then gives 0 and a log entry until Init makes the link.
    SmartMine& steel = testing_support::MakeFactoryItem(engine.GetScene(), nullptr, EntityType::Steel, false);
    EXPECT_EQ(steel.GetTimePerCycle(), 0);
    EXPECT_TRUE(engine::Log::Contains("ERRORSteel"));
    steel.Init();
    EXPECT_EQ(steel.GetTimePerCycle(), 10);
    // Comes out as 0.1 for a cycle of 10, the share of the bar that one second fills.
    EXPECT_EQ(steel.onePercent, 0.1f);
    EXPECT_EQ(steel.secondsTxt->text, "10");
}

}  // namespace
}  // namespace game
