/*
 * Checks buying upgrades for a mine: the price calculator, the row that spends the money, and the
 * indicator that lights steps by speed. UpgradeScene puts all three on one inactive Copper row and
 * activates it when complete; one frame then fills the labels. Tests set the money, call BuyUpdate
 * and compare price, yield, cycle, texts and save. The speed shown is the one the next upgrade
 * would bring, and the same speed decides which price base applies.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "persistence/save_serial.h"
#include "production/incrementor.h"
#include "production/mine.h"
#include "production/mining_ore_item.h"
#include "production/small_progress_bar.h"
#include "support/booster_fixture.h"
#include "support/monitor_label.h"
#include "support/scratch_folder.h"
#include "support/sound_log.h"
#include "support/store_fixture.h"

namespace game {
namespace {

// An open Copper row: sale price 10, 1 unit every 10 seconds; each upgrade adds 2 units and takes a
// second off; past 1 unit per second the price base switches from 1.07 to 1.5.
struct UpgradeScene {
    // A save folder per scene: purchases save, and a case must not start from the last one's save.
    testing_support::ScratchFolder folder;
    // Takes its path from the folder above, which must therefore be declared first; it is also
    // destroyed after the engine.
    engine::Engine engine{{.dataFolder = folder.Path()}};
    engine::TextLabel& monitor = testing_support::MakeMonitorLabel(engine);
    testing_support::SoundProbe sounds{engine};
    Storage* storage = nullptr;
    engine::SceneObject* row = nullptr;
    Incrementor* incrementor = nullptr;
    MiningOreItem* item = nullptr;
    SmallProgressBar* steps = nullptr;
    engine::TextLabel* priceLabel = nullptr;
    engine::TextLabel* speedLabel = nullptr;
    engine::Image* buttonFace = nullptr;
    std::vector<engine::SceneObject*> stepImages;
    // Two separate picture objects, so comparing references tells which one the button wears.
    engine::PictureRef green = std::make_shared<engine::Picture>();
    engine::PictureRef gray = std::make_shared<engine::Picture>();

    enum class Order { CalculatorFirst, IndicatorFirst };

    void Build(Order order = Order::CalculatorFirst, float firstCycle = 10, std::uint64_t salePrice = 10) {
        testing_support::StoreBuilder builder(engine);
        Ore& copper = builder.Template<Ore>(EntityType::Copper, true);
        copper.price = salePrice;
        copper.timePerCycle = firstCycle;
        storage = &builder.Build();

        engine::Scene& scene = engine.GetScene();
        row = &scene.CreateObject("CopperRow");
        // Nothing on the row may start before it is wired up, so it stays inactive until the end
        // of Build.
        row->SetActive(false);
        row->AddComponent<Id>().SetEntityType(EntityType::Copper);
        scene.CreateObject("mine", row).AddComponent<Mine>().entityType = EntityType::Copper;
        engine::SceneObject& button = scene.CreateObject("updateBtn", row);
        buttonFace = &button.AddComponent<engine::Image>();
        engine::SceneObject& caption = scene.CreateObject("caption", &button);
        // Hiding the caption means a search for active labels alone would miss it and leave the
        // price unwritten.
        caption.SetActive(false);  // the price label is found even when hidden
        priceLabel = &caption.AddComponent<engine::TextLabel>();
        engine::SceneObject& speed = scene.CreateObject("speed", row);
        speedLabel = &speed.AddComponent<engine::TextLabel>();
        for (int i = 0; i < 6; ++i) {
            stepImages.push_back(&scene.CreateObject("step" + std::to_string(i), row));
        }

        // Adds the same three components in reverse, so a test can show that the result does not
        // depend on it.
        if (order == Order::IndicatorFirst) {
            AddIndicator();
            AddRow(button, speed);
            AddCalculator();
        } else {
            AddCalculator();
            AddRow(button, speed);
            AddIndicator();
        }
        row->SetActive(true);
        // The first frame runs the start code, so the texts are in place when Build returns.
        engine.Step(0.1f);
    }
    void AddCalculator() {
        incrementor = &row->AddComponent<Incrementor>();
        // The price base once the speed is past the threshold; the lower base is held in
        // multiplier.
        incrementor->firstTresholdMultiplier = 1.5f;
        // Despite the name this is added, not multiplied: a yield of 1 becomes 3, then 5.
        incrementor->growthMultiplier = 2;
        // Seconds taken off the cycle by one upgrade, again a difference and not a factor.
        incrementor->growthTimeMultiplier = 1;
        // Compared with the speed in units per second, not with the yield alone.
        incrementor->minedCountFirstTreshold = 1;
    }
    void AddRow(engine::SceneObject& button, engine::SceneObject& speed) {
        item = &row->AddComponent<MiningOreItem>();
        item->updateBtn = &button;
        item->speedText = &speed;
        item->greenBtn = green;
        item->grayBtn = gray;
        item->openBtn = &engine.GetScene().CreateObject("openBtn", row);
        // The ore is already open, so its open button is hidden.
        item->openBtn->SetActive(false);
    }
    void AddIndicator() {
        steps = &row->AddComponent<SmallProgressBar>();
        // Deliberately unsorted: each step answers to its own threshold.
        steps->firstImg = stepImages[0];
        steps->firstImgValue = 0.3f;
        steps->secondImg = stepImages[1];
        steps->secondImgValue = 2;
        steps->thirdImg = stepImages[2];
        steps->thirdImgValue = 0.5f;
        steps->fourthImg = stepImages[3];
        steps->fourthImgValue = 1;
        steps->fifthImg = stepImages[4];
        steps->fifthImgValue = 0.31f;
        steps->sixthImg = stepImages[5];
        steps->sixthImgValue = 100;
    }
    BaseEntity& Copper() const { return *storage->GetEntity(EntityType::Copper); }
    // One character per image in index order, '#' for lit, so a failed comparison shows at once
    // which step is wrong.
    std::string LitSteps() const {
        std::string lit;
        for (const engine::SceneObject* image : stepImages) {
            lit += image->IsActiveSelf() ? '#' : '.';
        }
        return lit;
    }
};

struct MineUpgradeTest : testing_support::IdleBoosters, UpgradeScene {};

TEST_F(MineUpgradeTest, PricesFollowBaseCostTimesBaseToTheTimesAndJumpWhenTheBaseSwitches) {
    Build();
    struct Step {
        double price;
        const char* priceText;
        const char* speedText;
        const char* lit;  // steps at 0.3, 2, 0.5, 1, 0.31, 100 units per second
    };
    // The speed before each upgrade, (yield + 2) / cycle, passes 1 at the fourth: 9 / 7.
    const Step expected[] = {
        {10, "10$", "0.3/sec", "#....."},      {10.7, "10.7$", "0.56/sec", "#.#.#."},
        {11.4, "11.4$", "0.88/sec", "#.#.#."},  // 10 × 1.07² = 11.449
        {33.8, "33.8$", "1.29/sec", "#.###."},  // 10 × 1.5³ = 33.75: either tie rule gives 33.8
        {50.6, "50.6$", "1.83/sec", "#.###."},  // 10 × 1.5⁴ = 50.625
    };
    // Speeds come from the yield plus 2 over the present cycle: 3/10, 5/9, 7/8, 9/7 and 11/6. A
    // step is lit when the speed reaches its value, so 0.3 lights the first step but not the one
    // at 0.31.
    for (const Step& step : expected) {
        SCOPED_TRACE(step.price);
        EXPECT_EQ(priceLabel->text, step.priceText);
        EXPECT_EQ(speedLabel->text, step.speedText);
        EXPECT_EQ(LitSteps(), step.lit);
        ASSERT_EQ(incrementor->CalculatePrice(true), step.price);
        // The rounded price is what gets charged. At the third step that is 11.4, not 11.449, and
        // the balance must come out at exactly 0.
        storage->money = step.price;  // exactly the price suffices
        item->BuyUpdate();
        EXPECT_EQ(storage->GetMoney(), 0);
    }
    EXPECT_TRUE(sounds.Played("update"));
    EXPECT_FALSE(sounds.Played("block"));
    // Every purchase makes the full save.
    const UserData saved = SaveSerial::Instance().LoadUserData();
    EXPECT_EQ(saved.money, 0);
    ASSERT_TRUE(saved.entities.contains(EntityType::Copper));
    EXPECT_EQ(saved.entities.at(EntityType::Copper).times, 5);
    EXPECT_EQ(saved.entities.at(EntityType::Copper).minedCountPerCycle, 11);
    EXPECT_EQ(Copper().GetTimes(), 5);
    EXPECT_EQ(Copper().GetMinedCountPerCycle(), 11);
    // Five upgrades take the 10-second cycle to 5 and the yield to 1 + 5 × 2 = 11. The next would
    // give 13 / 5 = 2.6, above every step but the one at 100.
    EXPECT_EQ(Copper().GetTimePerCycle(), 5);
    EXPECT_EQ(speedLabel->text, "2.6/sec");
    EXPECT_EQ(LitSteps(), "#####.");
}

TEST_F(MineUpgradeTest, TooLittleMoneyIsRefusedOnTheMonitor) {
    Build();
    // Just under the price of 10. The refusal must leave yield, cycle, count, label and balance as
    // they were, and write no save.
    storage->money = 9.95;
    item->BuyUpdate();
    EXPECT_EQ(storage->GetMoney(), 9.95);
    EXPECT_EQ(Copper().GetTimes(), 0);
    EXPECT_EQ(Copper().GetMinedCountPerCycle(), 1);
    EXPECT_EQ(Copper().GetTimePerCycle(), 10);
    EXPECT_EQ(priceLabel->text, "10$");
    EXPECT_EQ(monitor.text, "not enough money");
    EXPECT_TRUE(sounds.Played("block"));
    EXPECT_FALSE(sounds.Played("update"));
    EXPECT_FALSE(SaveSerial::Instance().LoadUserData().entities.contains(EntityType::Copper));
}

TEST_F(MineUpgradeTest, TheButtonFaceFollowsTheMoneyEveryFrame) {
    Build();
    // The last case drops from 500 back to 9, so the face has to return to gray as well as turn
    // green. Exactly 10 is affordable.
    const std::pair<double, bool> cases[] = {{0, false}, {9.99, false}, {10, true}, {500, true}, {9, false}};
    for (const auto& [money, affordable] : cases) {
        storage->money = money;
        engine.Step(0.1f);
        EXPECT_EQ(buttonFace->picture, affordable ? green : gray) << money;
    }
}

TEST(MineUpgradeStart, RunsCalculatorRowIndicatorWhateverOrderTheyWereAdded) {
    for (auto order : {UpgradeScene::Order::CalculatorFirst, UpgradeScene::Order::IndicatorFirst}) {
        // A new scene, and with it a new save folder, for each order.
        UpgradeScene scene;
        scene.Build(order);
        EXPECT_EQ(scene.priceLabel->text, "10$");
        EXPECT_EQ(scene.speedLabel->text, "0.3/sec");
        // The steps depend on the speed and the label on the price, so both would be wrong if the
        // indicator or the row started before the calculator.
        EXPECT_EQ(scene.LitSteps(), "#.....");
        EXPECT_EQ(scene.incrementor->baseCost, 10);
    }
}

TEST(MineUpgradeGrowth, ShortensOnlyCyclesLongerThanASecond) {
    struct Case {
        float cycle;
        std::int32_t growth;
        float yieldAfterTwo;
        float cycleAfterOne;
        float cycleAfterTwo;
    };
    // With a cycle of 1.5 the first upgrade gives 0.5; the second finds it no longer above a
    // second and leaves it. The yield still grows both times, 1 + 2 + 2 = 5.
    const Case cases[] = {
        {1, 2, 5, 1, 1},           // exactly one second is not shortened
        {1.5f, 2, 5, 0.5f, 0.5f},  // the last shortening may go below one second, then stops
        {10, 0, 1, 9, 8},          // no growth: only the cycle shortens
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cycle);
        UpgradeScene scene;
        scene.Build(UpgradeScene::Order::CalculatorFirst, c.cycle);
        scene.incrementor->growthMultiplier = c.growth;
        // Keeps the base at 1.07; the start has already priced with the scene's threshold.
        scene.incrementor->minedCountFirstTreshold = 1000;
        // The two short cycles begin at 3 and 2 units per second, past the scene's threshold of 1,
        // so the start has already raised this to 1.5 and it has to be put back.
        scene.incrementor->multiplier = 1.07f;
        scene.storage->money = 100;
        scene.item->BuyUpdate();
        EXPECT_EQ(scene.Copper().GetTimePerCycle(), c.cycleAfterOne);
        scene.item->BuyUpdate();
        EXPECT_EQ(scene.Copper().GetTimePerCycle(), c.cycleAfterTwo);
        EXPECT_EQ(scene.Copper().GetMinedCountPerCycle(), c.yieldAfterTwo);
        // The price rises with every upgrade, growth or not: 10, 10.7, then 10 × 1.07².
        EXPECT_DOUBLE_EQ(scene.storage->GetMoney(), 100 - 10 - 10.7);
        EXPECT_EQ(scene.incrementor->CalculatePrice(true), 11.4);
    }
}

TEST(MineUpgradePrice, RoundsTiesToEvenAndShowsOneDigitAfterThePoint) {
    struct Case {
        float firstCycle;
        std::uint64_t salePrice;
        int upgrades;
        double price;
        const char* priceText;
    };
    // 11.25 is exact in binary, so the first case is a true tie and not a rounding accident. The
    // second shows that shortening to "4.3k$" affects the label alone: the price stays 4342.
    const Case cases[] = {
        // Three units a second from the start, so the base is 1.5: 5 × 1.5² = 11.25, where rounding
        // away from zero would give 11.3.
        {1, 5, 2, 11.2, "11.2$"},
        {10, 4342, 0, 4342, "4.3k$"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.salePrice);
        UpgradeScene scene;
        scene.Build(UpgradeScene::Order::CalculatorFirst, c.firstCycle, c.salePrice);
        for (int i = 0; i < c.upgrades; ++i) {
            // Gives exactly the present price before every purchase, here 5 and then 7.5. With
            // zero upgrades the starting price is checked.
            scene.storage->money = scene.incrementor->CalculatePrice(true);
            scene.item->BuyUpdate();
        }
        EXPECT_EQ(scene.incrementor->CalculatePrice(true), c.price);
        EXPECT_EQ(scene.priceLabel->text, c.priceText);
    }
}

// The base switches only once the speed is above the threshold of 1 unit a second, not at it.
TEST(MineUpgradePrice, ASpeedExactlyAtTheThresholdKeepsTheFirstBase) {
    const std::pair<float, double> cases[] = {
        {3, 11.4},     // (1 + 2) / 3 = 1: 10 × 1.07²
        {2.9f, 22.5},  // just above: 10 × 1.5²
    };
    for (const auto& [cycle, price] : cases) {
        UpgradeScene scene;
        scene.Build(UpgradeScene::Order::CalculatorFirst, cycle);
        // Sets the upgrade count without buying, so yield and cycle stay as built and the speed
        // remains (1 + 2) / cycle while the exponent is 2.
        scene.Copper().SetTimes(2);
        EXPECT_EQ(scene.incrementor->CalculatePrice(true), price) << cycle;
    }
}

TEST(MineUpgradeGrowth, AYieldAtTheTopOfItsRangeStaysThere) {
    UpgradeScene scene;
    scene.Build();
    // One below the maximum plus the growth of 2 would overflow the 32-bit yield by one; the
    // result is held at the maximum instead.
    scene.Copper().SetMinedCountPerCycle(std::numeric_limits<std::int32_t>::max() - 1);
    EXPECT_EQ(scene.incrementor->CalculateGrowth(false), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(scene.incrementor->CalculateGrowth(false), std::numeric_limits<std::int32_t>::max());
}

TEST(MineUpgradeSpeed, ShowsAtMostTwoDecimalsWithoutTrailingZeros) {
    // Rounding comes before trimming: 0.999 becomes 1.00 and then "1", and a whole number loses
    // its decimal point as well. Thousands are not shortened to k here, unlike in prices.
    const std::pair<float, const char*> cases[] = {
        {2.5f, "2.5/sec"}, {1.0f / 3, "0.33/sec"},  {2, "2/sec"},
        {0, "0/sec"},      {1234.5f, "1234.5/sec"}, {0.999f, "1/sec"},
    };
    for (const auto& [speed, text] : cases) {
        EXPECT_EQ(SpeedText(speed), text) << speed;
    }
}

}  // namespace
}  // namespace game
