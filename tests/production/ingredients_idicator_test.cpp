/*
 * Steps a small engine by hand and reads back what an ingredient indicator writes on its labels.
 * The fixture builds a store and a row tagged Steel, then hangs the indicator on a hidden child of
 * that row, so nothing is drawn until a test activates it. Tests change live stock through the
 * storage pointer, advance the clock and compare texts and colours. Stock, recipe and clock are
 * shared by the whole scene, so the order of setting stock, showing and stepping decides what each
 * check sees. The last test does without the fixture and calls the update directly.
 */
#include <gtest/gtest.h>

#include "core/storage.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "production/ingredients_idicator.h"
#include "support/store_fixture.h"

namespace game {
namespace {

// Half a second is exact in binary, so adding frames up brings no rounding error and the times
// named in the tests fall on whole frames.
constexpr float kFrame = 0.5f;
const engine::Color kShortfall{243, 238, 0, 1};

// A steel row needing 2000 iron and 5 carbon per batch, with one label per ingredient.
struct IndicatorTest : testing::Test {
    engine::Engine engine;
    testing_support::StoreBuilder builder{engine};
    Storage* storage = nullptr;
    engine::SceneObject* row = nullptr;
    IngredientsIdicator* indicator = nullptr;
    engine::TextLabel* ironLabel = nullptr;
    engine::TextLabel* carbonLabel = nullptr;

    void SetUp() override {
        builder.Template<Ore>(EntityType::Iron, true).labelName = "Iron ore";
        builder.Template<Ore>(EntityType::Carbon, true).labelName = "Coal";
        builder.Template<Ore>(EntityType::Copper, true);  // not in the steel recipe
        auto& steel = builder.Template<Alloy>(EntityType::Steel, true);
        // The two lists pair up by position: 5 goes with Carbon and 2000 with Iron. The order is
        // the reverse of the indicator's own list below, so reading a need by the indicator's
        // position would give iron a need of 5 and fail.
        steel.ingredients = {EntityType::Carbon, EntityType::Iron};
        steel.ingredientCount = {5, 2000};
        storage = &builder.Build();

        row = &engine.GetScene().CreateObject("steel row");
        row->AddComponent<Id>().entityType = EntityType::Steel;
        engine::SceneObject& holder = engine.GetScene().CreateObject("indicator", row);
        // Hidden before the component is added, so the ingredient and label lists filled in below
        // are complete when Show first activates the object.
        holder.SetActive(false);
        indicator = &holder.AddComponent<IngredientsIdicator>();
        ironLabel = &engine.GetScene().CreateObject("iron", &holder).AddComponent<engine::TextLabel>();
        carbonLabel = &engine.GetScene().CreateObject("carbon", &holder).AddComponent<engine::TextLabel>();
        indicator->ingredients = {EntityType::Iron, EntityType::Carbon};
        // Entry i is the label for ingredient i, so this list has to keep the order of the one
        // above.
        indicator->prefTexts = {&ironLabel->GetSceneObject(), &carbonLabel->GetSceneObject()};
    }
    void SetStock(EntityType type, int count) { storage->GetEntity(type)->currentCount = count; }
    void Show() { indicator->GetSceneObject().SetActive(true); }
    void Hide() { indicator->GetSceneObject().SetActive(false); }
    // Takes a time since the engine started, not a duration. It stops at the first frame at or
    // past that time, and does nothing if the clock is already there.
    void RunUntil(float time) {
        while (engine.GetClock().TimeSinceStart() < time) {
            engine.Step(kFrame);
        }
    }
};

TEST_F(IndicatorTest, CountsAgainstNeedsInGreenOrTheShortfallColour) {
    struct Case {
        int iron;
        const char* text;
        engine::Color color;
    };
    Show();
    // One decimal is kept and a zero decimal is dropped: 1234 gives 1.2k. 1999 rounds up to 2k and
    // reads the same as 2000, so the colour is all that tells the player one is missing, and it
    // has to come from the raw count.
    for (const Case c : {Case{1500, "1.5k/2k", kShortfall}, Case{1234, "1.2k/2k", kShortfall},
                         Case{1999, "2k/2k", kShortfall}, Case{2000, "2k/2k", engine::Color::Green()},
                         Case{12000, "12k/2k", engine::Color::Green()}}) {
        SetStock(EntityType::Iron, c.iron);
        engine.Step(kFrame);
        EXPECT_EQ(ironLabel->text, c.text) << c.iron;
        EXPECT_EQ(ironLabel->color, c.color) << c.iron;
        EXPECT_EQ(ironLabel->faceColor, c.color) << c.iron;
    }
    SetStock(EntityType::Carbon, 4);
    engine.Step(kFrame);
    EXPECT_EQ(carbonLabel->text, "4/5");
    EXPECT_EQ(carbonLabel->color, kShortfall);
}

TEST_F(IndicatorTest, AlternatesWithTheNamesEveryThreeSecondsKeepingTheLastColour) {
    SetStock(EntityType::Iron, 10);
    Show();
    // The display switches at 3 and 6 seconds. Each sample lies half a second to one side of a
    // switch, so the result does not hang on which frame carries out the switch.
    RunUntil(2.5f);
    EXPECT_EQ(ironLabel->text, "10/2k");
    RunUntil(3.5f);
    EXPECT_EQ(ironLabel->text, "Iron ore");
    EXPECT_EQ(carbonLabel->text, "Coal");
    EXPECT_EQ(ironLabel->color, kShortfall);
    RunUntil(5.5f);
    EXPECT_EQ(ironLabel->text, "Iron ore");
    RunUntil(6.5f);
    EXPECT_EQ(ironLabel->text, "10/2k");
}

TEST_F(IndicatorTest, KeepsItsDisplayAcrossHidingForThreeSecondsThenShowsTheNames) {
    Show();
    RunUntil(3.5f);
    ASSERT_TRUE(indicator->isShowHint);
    Hide();
    EXPECT_FALSE(indicator->isRuning);
    EXPECT_EQ(indicator->RunningRoutineCount(), 0u);
    // The clock runs on for over 16 seconds with no routine, so a display driven by the global
    // time would have changed by now.
    RunUntil(20);
    SetStock(EntityType::Iron, 2500);
    Show();
    EXPECT_EQ(indicator->RunningRoutineCount(), 1u);
    RunUntil(22.5f);
    EXPECT_EQ(ironLabel->text, "Iron ore");  // still the names, as it was left
    // Changed while the names are up: the new count may not appear before the counts return, three
    // seconds after the names were shown again at 23.
    SetStock(EntityType::Iron, 0);
    RunUntil(23.5f);
    EXPECT_EQ(ironLabel->text, "Iron ore");
    RunUntil(26.5f);
    EXPECT_EQ(ironLabel->text, "0/2k");
    ASSERT_TRUE(indicator->ingredientPrefabs.has_value());
    // The second Show must reuse the entries of the first; adding them again would make four.
    EXPECT_EQ(indicator->ingredientPrefabs->size(), 2u);
}

TEST_F(IndicatorTest, AnEmptyListShowsNothingAndLogsNothing) {
    indicator->ingredients.clear();
    ironLabel->text = "scene text";
    engine::Log::Clear();
    Show();
    engine.RunFrames(10, kFrame);
    EXPECT_EQ(ironLabel->text, "scene text");
    EXPECT_TRUE(engine::Log::Entries().empty());
}

TEST_F(IndicatorTest, AnIngredientOutsideTheRecipeIsLeftOutWithoutShiftingTheLabels) {
    indicator->ingredients = {EntityType::Copper, EntityType::Carbon};
    engine::Log::Clear();
    SetStock(EntityType::Carbon, 7);
    Show();
    engine.Step(kFrame);
    // Copper holds position 0, so the first label stays blank, while Carbon at position 1 still
    // writes to the second label and not to the first free one.
    EXPECT_EQ(ironLabel->text, "");
    EXPECT_EQ(carbonLabel->text, "7/5");
    EXPECT_TRUE(
        engine::Log::Contains(engine::LogLevel::Error, "IngredientsIdicator: Copper of Steel is left out"));
}

TEST(IndicatorWithoutMap, ReportsEachFrameAndDrawsNothing) {
    engine::Engine engine;
    testing_support::StoreBuilder(engine).Build();
    auto& indicator = engine.GetScene().CreateObject("indicator").AddComponent<IngredientsIdicator>();
    // Cleared after the component is added, so that the message checked below can come from the
    // direct update call alone.
    engine::Log::Clear();
    indicator.OnUpdate();
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, "АХТУНГ ошибка ingredientPrefabs == null"));
}

}  // namespace
}  // namespace game
