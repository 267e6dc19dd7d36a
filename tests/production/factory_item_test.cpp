/*
 * Checks buying the slots of a production line: when the money suffices, what opening changes and
 * how the price is shown. A successful purchase charges the price, shows the next slot, saves and
 * plays a sound, while a refusal changes nothing and plays a different one. The tests call the
 * slot directly and read money, slot state, log lines and sounds.
 */
#include <gtest/gtest.h>

#include <optional>

#include "core/storage.h"
#include "production/factory_item.h"
#include "support/factory_line.h"
#include "support/log_lines.h"
#include "support/sound_log.h"
#include "support/store_fixture.h"

namespace game {
namespace {

// A line of three slots costing 100 each, the first open from the start, and a sound manager that
// tells which sound an action played.
struct FactoryItemTest : testing::Test {
    engine::Engine engine;
    Storage* storage = nullptr;
    testing_support::FactoryLine line;
    // Empty until SetUp fills it, once the store and the line are built; Played dereferences it
    // and so needs SetUp to have run.
    std::optional<testing_support::SoundProbe> sounds;

    void SetUp() override {
        testing_support::StoreBuilder builder(engine);
        builder.Template<Alloy>(EntityType::Steel, true);
        storage = &builder.Build();
        line = testing_support::BuildFactoryLine(engine, {.products = {EntityType::Steel}, .slotCount = 3});
        sounds.emplace(engine);
    }
    bool Played(const char* sound) const { return sounds->Played(sound); }
    static long Saves() { return testing_support::CountLogLines("Game data saved!"); }
};

TEST_F(FactoryItemTest, MoneyEqualToThePriceOpensTheSlotRevealsTheNextAndSaves) {
    // Exactly the price: the comparison includes equality, and the balance drops to 0.
    storage->money = 100;
    const long saves = Saves();
    line.slots[1]->OpenItem();
    EXPECT_EQ(storage->GetMoney(), 0);
    EXPECT_TRUE(line.slots[1]->IsOpenFactory());
    EXPECT_FALSE(line.OpenButton(1).IsActiveSelf());
    EXPECT_TRUE(line.Slot(2).IsActiveSelf());
    EXPECT_FALSE(line.slots[2]->IsOpenFactory());
    EXPECT_EQ(Saves(), saves + 1);
    EXPECT_TRUE(Played("open"));
    EXPECT_FALSE(Played("block"));
}

TEST_F(FactoryItemTest, TooLittleMoneyOnlyPlaysTheBlockedSound) {
    // Half a unit short; rounding the money to 100 would let it through.
    storage->money = 99.5;
    const long saves = Saves();
    line.slots[1]->OpenItem();
    EXPECT_EQ(storage->GetMoney(), 99.5);
    EXPECT_FALSE(line.slots[1]->IsOpenFactory());
    EXPECT_TRUE(line.OpenButton(1).IsActiveSelf());
    EXPECT_FALSE(line.Slot(2).IsActiveSelf());
    EXPECT_EQ(Saves(), saves);
    EXPECT_TRUE(Played("block"));
}

TEST_F(FactoryItemTest, TheLastSlotOpensAndRevealsNothing) {
    // Opens slot 1 without a charge, so the final balance shows one price only: 250 - 100 = 150.
    line.slots[1]->OpenItemWithoutMoney();
    storage->money = 250;
    line.slots[2]->OpenItem();
    EXPECT_TRUE(line.slots[2]->IsOpenFactory());
    EXPECT_EQ(storage->GetMoney(), 150);
}

TEST_F(FactoryItemTest, ASlotWithoutAnOpenButtonIsNeverCharged) {
    line.slots[1]->openBtn = nullptr;
    storage->money = 500;
    line.slots[1]->OpenItem();
    // Even the free way of opening stops at a missing button.
    line.slots[1]->OpenItemWithoutMoney();
    EXPECT_EQ(storage->GetMoney(), 500);
    EXPECT_FALSE(line.slots[1]->IsOpenFactory());
    EXPECT_FALSE(line.Slot(2).IsActiveSelf());
}

TEST_F(FactoryItemTest, ThePriceShowsInShortFormAndTurnsGreenOnceAffordable) {
    line.slots[1]->openPrice = 1500;
    engine.Step(0.1f);
    EXPECT_EQ(line.Price(1).text, "1.5k");
    // The last case falls back to 0, so the colour has to be worked out afresh instead of staying
    // green; 1500 itself counts as affordable.
    const std::pair<double, engine::Color> cases[] = {{1499.99, line.slots[1]->redColor},
                                                      {1500, FactoryItem::AFFORDABLE_COLOR},
                                                      {0, line.slots[1]->redColor}};
    for (const auto& [money, colour] : cases) {
        storage->money = money;
        engine.Step(0.1f);
        EXPECT_EQ(line.Price(1).color, colour) << money;
    }
    // Once the slot is open its price is no longer coloured.
    line.slots[1]->OpenItemWithoutMoney();
    // The loop ended on red with 0 money, so a colour still being updated would turn green here.
    storage->money = 5000;
    engine.Step(0.1f);
    EXPECT_EQ(line.Price(1).color, line.slots[1]->redColor);
}

}  // namespace
}  // namespace game
