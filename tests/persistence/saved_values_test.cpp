// A save is outside input. Values in it the game cannot run on are mended as it is taken up, and what
// the game writes back is sound again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>

#include "core/storage.h"
#include "engine/log.h"
#include "persistence/save_serial.h"
#include "support/clock_fixture.h"
#include "support/production_restarts.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr std::int32_t kMostStock = std::numeric_limits<std::int32_t>::max();

struct SavedValuesTest : testing_support::ProductionRestarts {
    // The current record with `edit` made to it, saved and started from. The stamp says no time passed.
    void StartFrom(const std::function<void(UserData&)>& edit) {
        scene->storage->SaveStorageEntities();
        UserData record = scene->storage->GetUserData();
        record.dateTimeOfPause = engine::DateTime();
        edit(record);
        SaveSerial::Instance().SaveUserData(record);
        Restart();
    }
    BaseEntity& Live(EntityType type) const { return *scene->storage->GetEntity(type); }
};

TEST_F(SavedValuesTest, MoneyThatIsNoNumberEndlessOrBelowNoneIsTakenAsNoneAndSavedSo) {
    for (const double money : {static_cast<double>(kNaN), kInfinity, -kInfinity, -12.5}) {
        engine::Log::Clear();
        StartFrom([money](UserData& record) { record.money = money; });
        EXPECT_EQ(scene->storage->GetMoney(), 0) << money;
        EXPECT_TRUE(
            std::any_of(engine::Log::Entries().begin(), engine::Log::Entries().end(), [](const auto& e) {
                return e.level == engine::LogLevel::Warning &&
                       e.message.starts_with("Game data: the money was");
            }));
        scene->storage->SaveStorageEntities();
        Restart();
        EXPECT_EQ(scene->storage->GetMoney(), 0) << money;
    }
}

TEST_F(SavedValuesTest, AnEntityEntryWithValuesTheGameCannotRunOnKeepsItsTemplatesOrNone) {
    struct Case {
        const char* name;
        std::function<void(Entity&)> damage;
        std::function<bool(const BaseEntity&)> sound;
    };
    const Case cases[] = {
        {"a negative stock", [](Entity& e) { e.currentCount = -5; },
         [](const BaseEntity& e) { return e.currentCount == 0; }},
        {"negative upgrades", [](Entity& e) { e.times = -2; },
         [](const BaseEntity& e) { return e.times == 0; }},
        {"a negative yield", [](Entity& e) { e.minedCountPerCycle = -3; },
         [](const BaseEntity& e) { return e.minedCountPerCycle == 1; }},
        {"a cycle of no number", [](Entity& e) { e.timePerCycle = kNaN; },
         [](const BaseEntity& e) { return e.timePerCycle == 10; }},
        {"an endless cycle", [](Entity& e) { e.timePerCycle = std::numeric_limits<float>::infinity(); },
         [](const BaseEntity& e) { return e.timePerCycle == 10; }},
        {"a cycle of none", [](Entity& e) { e.timePerCycle = 0; },
         [](const BaseEntity& e) { return e.timePerCycle == 10; }},
        {"a cycle below none", [](Entity& e) { e.timePerCycle = -4; },
         [](const BaseEntity& e) { return e.timePerCycle == 10; }},
        {"a cycle too short to show", [](Entity& e) { e.timePerCycle = 1e-45f; },
         [](const BaseEntity& e) { return e.timePerCycle == 10; }},
        {"a cycle shorter than a few frames", [](Entity& e) { e.timePerCycle = 0.05f; },
         [](const BaseEntity& e) { return e.timePerCycle == 10; }},
    };
    for (const Case& c : cases) {
        StartFrom([&](UserData& record) { c.damage(record.entities[EntityType::Copper]); });
        EXPECT_TRUE(c.sound(Live(EntityType::Copper))) << c.name;
        EXPECT_TRUE(Live(EntityType::Copper).IsOpen()) << c.name;
        // What the game writes back is what it runs on.
        scene->storage->SaveStorageEntities();
        Restart();
        EXPECT_TRUE(c.sound(Live(EntityType::Copper))) << c.name << ", saved again";
    }
}

// The time left of an entity entry is never read; a save written back holds 0 there, as the game writes it.
TEST_F(SavedValuesTest, AnUnreadFieldIsWrittenAsTheGameWritesItWhateverWasLoaded) {
    for (const float loaded : {kNaN, 5.0f, -1.0f}) {
        StartFrom([loaded](UserData& record) {
            record.entities[EntityType::Copper].remainingTime = loaded;
            record.entities[EntityType::Iron].remainingTime = loaded;
        });
        // A write that is not a full save (the audio switches, the tutorial) carries the record too.
        SaveSerial::Instance().SaveUserData(scene->storage->GetUserData());
        const UserData written = SaveSerial::Instance().LoadUserData();
        for (const EntityType type : {EntityType::Copper, EntityType::Iron}) {
            ASSERT_TRUE(written.entities.contains(type)) << loaded;
            EXPECT_EQ(written.entities.at(type).remainingTime, 0) << loaded << " " << EntityTypeName(type);
        }
    }
}

// A saved time left longer than a whole cycle would stand the mine or the slot still for good.
TEST_F(SavedValuesTest, ATimeLeftLongerThanItsCycleIsCutToTheCycle) {
    scene->SetStock(EntityType::Iron, 2);
    scene->SetStock(EntityType::Carbon, 1);
    scene->alloys.Place(0, EntityType::Steel);
    scene->engine.Step(0.5f);
    ASSERT_TRUE(scene->alloys.ItemIn(0)->IsMining());
    StartFrom([](UserData& record) {
        record.oresFactoryTime[EntityType::Copper] = 1e30f;
        record.alloysRemainingTime[0] = 1e30f;
    });
    const std::int32_t copper = scene->Stock(EntityType::Copper);
    const std::int32_t steel = scene->Stock(EntityType::Steel);
    EXPECT_LE(scene->mines.at(EntityType::Copper)->GetRemainingTime(), 10);
    ASSERT_NE(scene->alloys.ItemIn(0), nullptr);
    EXPECT_LE(scene->alloys.ItemIn(0)->GetRemainingTime(), 60);
    scene->engine.RunFor(61, 0.5f);
    EXPECT_GT(scene->Stock(EntityType::Copper), copper);
    EXPECT_EQ(scene->Stock(EntityType::Steel), steel + 1);
}

// Stock near the largest count: deliveries and refunds stop there rather than wrap round.
TEST_F(SavedValuesTest, AStockNearTheLargestStopsThereWhateverIsAddedToIt) {
    StartFrom([](UserData& record) {
        record.entities[EntityType::Copper].currentCount = kMostStock;
        record.entities[EntityType::Iron].currentCount = kMostStock - 1;
        record.entities[EntityType::Carbon].currentCount = kMostStock;
    });
    scene->engine.RunFor(25, 0.5f);  // each ore delivers twice
    EXPECT_EQ(scene->Stock(EntityType::Copper), kMostStock);
    EXPECT_EQ(scene->Stock(EntityType::Iron), kMostStock);

    // A cycle takes its ingredients, and taking the item out gives them back, at the top.
    scene->alloys.Place(0, EntityType::Steel);
    scene->engine.Step(0.5f);
    ASSERT_TRUE(scene->alloys.ItemIn(0)->IsMining());
    EXPECT_EQ(scene->Stock(EntityType::Iron), kMostStock - 2);
    scene->SetStock(EntityType::Iron, kMostStock);  // the mines went on meanwhile
    scene->alloys.ItemIn(0)->ResetFromOutside();
    EXPECT_EQ(scene->Stock(EntityType::Iron), kMostStock);
    EXPECT_EQ(scene->Stock(EntityType::Carbon), kMostStock);
}

}  // namespace
}  // namespace game
