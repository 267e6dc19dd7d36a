#include <gtest/gtest.h>

#include <memory>

#include "audio/sound_manager.h"
#include "core/storage.h"
#include "platform/log.h"
#include "production/factory_item.h"
#include "support/factory_line.h"
#include "support/log_lines.h"
#include "support/store_fixture.h"

namespace game {
namespace {

// A line of three slots costing 100 each, the first open from the start, and a
// sound manager whose open and blocked sounds leave an object named after their
// clip.
struct FactoryItemTest : testing::Test {
    engine::Engine engine;
    Storage* storage = nullptr;
    testing_support::FactoryLine line;

    void SetUp() override {
        testing_support::StoreBuilder builder(engine);
        builder.Template<Alloy>(EntityType::Steel, true);
        storage = &builder.Build();
        line = testing_support::BuildFactoryLine(engine, {.products = {EntityType::Steel}, .slotCount = 3});
        auto& sounds = engine.GetScene().CreateObject("Sounds").AddComponent<SoundManager>();
        sounds.openClickClips = {Clip("open")};
        sounds.blockClickClips = {Clip("block")};
    }

    static engine::AudioClipRef Clip(const char* name) {
        auto clip = std::make_shared<engine::AudioClip>();
        clip->name = name;
        clip->lengthSeconds = 1;
        return clip;
    }
    bool Played(const char* clip) {
        return engine.GetScene().FindObject(std::string("SoundFX") + clip) != nullptr;
    }
    static long Saves() {
        const auto& entries = engine::Log::Entries();
        return std::count_if(entries.begin(), entries.end(), [](const engine::LogEntry& entry) {
            return entry.message == "Game data saved!";
        });
    }
};

TEST_F(FactoryItemTest, MoneyEqualToThePriceOpensTheSlotRevealsTheNextAndSaves) {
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
    line.slots[1]->OpenItemWithoutMoney();
    EXPECT_EQ(storage->GetMoney(), 500);
    EXPECT_FALSE(line.slots[1]->IsOpenFactory());
    EXPECT_FALSE(line.Slot(2).IsActiveSelf());
}

TEST_F(FactoryItemTest, ThePriceShowsInShortFormAndTurnsGreenOnceAffordable) {
    line.slots[1]->openPrice = 1500;
    engine.Step(0.1f);
    EXPECT_EQ(line.Price(1).text, "1.5k");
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
    storage->money = 5000;
    engine.Step(0.1f);
    EXPECT_EQ(line.Price(1).color, line.slots[1]->redColor);
}

}  // namespace
}  // namespace game
