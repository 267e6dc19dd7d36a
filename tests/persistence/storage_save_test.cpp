/*
 * Checks what the store writes to its save file and what a later start takes back. A test that
 * needs a restart gives each GameRun its own block, so the first engine is gone before the second
 * one reads the file. Tests that call SaveSerial without a run build a bare engine first, then
 * compare the record with what a run or a second load shows.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/log.h"
#include "persistence/save_serial.h"
#include "support/store_fixture.h"

namespace game {
namespace {

using testing_support::StoreBuilder;

// One run of the game: an engine over the test's data folder and a store with a few templates.
struct GameRun {
    // Declared before the builder, which is constructed from it, so the engine is also destroyed
    // after the builder.
    engine::Engine engine;
    StoreBuilder builder{engine};
    Storage* storage = nullptr;

    // Copper starts open with 3 in stock while Iron and Steel start closed. That gives the tests
    // one entity of each state before a saved record is applied.
    GameRun() {
        builder.Template<Ore>(EntityType::Copper, true).currentCount = 3;
        builder.Template<Ore>(EntityType::Iron);
        builder.Template<Alloy>(EntityType::Steel);
        storage = &builder.BuildAsTheGameDoes();
    }
};

TEST(StorageSave, AFirstStartWritesANewGameAndStartsWithItsMoney) {
    // Emptied first so that lines logged by an earlier run cannot satisfy the checks below.
    engine::Log::Clear();
    GameRun run;
    const std::string path = "./UserData.dat";
    EXPECT_TRUE(engine::Log::Contains("There is no user data!" + path));
    EXPECT_TRUE(engine::Log::Contains("Game data saved!"));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(run.storage->GetMoney(), 150);
    EXPECT_TRUE(run.storage->GetUserData().playMusic);
    EXPECT_TRUE(run.storage->GetUserData().playSoundFx);
}

TEST(StorageSave, AFullSaveComesBackAtTheNextStartAndKeepsEveryEntityOnceOpen) {
    {
        GameRun first;
        BaseEntity& copper = *first.storage->GetEntity(EntityType::Copper);
        copper.currentCount = 42;
        copper.times = 3;
        copper.timePerCycle = 7.5f;
        first.storage->GetEntity(EntityType::Iron)->SetOpen();
        first.storage->money = 321.5;
        first.storage->SaveStorageEntities();
        EXPECT_EQ(first.storage->GetUserData().entities.size(), 2u);  // closed Steel gets no entry
    }
    engine::Log::Clear();
    GameRun second;
    EXPECT_TRUE(engine::Log::Contains("Game data loaded!"));
    EXPECT_EQ(second.storage->GetMoney(), 321.5);
    const BaseEntity& copper = *second.storage->GetEntity(EntityType::Copper);
    EXPECT_EQ(copper.GetCurrentCount(), 42);
    EXPECT_EQ(copper.GetTimes(), 3);
    EXPECT_EQ(copper.GetTimePerCycle(), 7.5f);
    EXPECT_TRUE(second.storage->IsOpen(EntityType::Iron));
    EXPECT_FALSE(second.storage->IsOpen(EntityType::Steel));
    EXPECT_EQ(second.storage->GetUserData().entities.at(EntityType::Copper).remainingTime, 0.0f);
}

TEST(StorageSave, OnlySavedEntriesMarkedOpenAndWithATemplateAreRestored) {
    {
        engine::Engine engine;
        UserData record = SaveSerial::Instance().GetStartingUserData();
        // The values after the type are stock, open flag, amount per cycle, time per cycle, times
        // and remaining time. GPS is open but has no template, so it must stay unknown to the
        // store.
        record.entities[EntityType::GPS] = {EntityType::GPS, 9, true, 1, 1, 0, 0};
        record.entities[EntityType::Iron] = {EntityType::Iron, 5, true, 2, 3, 1, 0};
        // Applying this closed entry would give Steel a stock of 8, 6 times and 2 s per cycle
        // instead of the template's 0, 0 and 10 s.
        record.entities[EntityType::Steel] = {EntityType::Steel, 8, false, 4, 2, 6, 0};
        SaveSerial::Instance().SaveUserData(record);
    }
    GameRun run;
    EXPECT_TRUE(run.storage->IsOpen(EntityType::Iron));
    EXPECT_EQ(run.storage->GetEntity(EntityType::Iron)->GetCurrentCount(), 5);
    EXPECT_EQ(run.storage->GetPrefabByType(EntityType::GPS), nullptr);
    // An entry marked closed leaves its entity as the template made it.
    const BaseEntity& steel = *run.storage->GetEntity(EntityType::Steel);
    EXPECT_FALSE(steel.IsOpen());
    EXPECT_EQ(steel.GetCurrentCount(), 0);
    EXPECT_EQ(steel.GetTimes(), 0);
    EXPECT_EQ(steel.GetTimePerCycle(), 10.0f);
}

TEST(StorageSave, EachLoadIsARecordOfItsOwn) {
    engine::Engine engine;
    SaveSerial& serial = SaveSerial::Instance();
    UserData first = serial.LoadUserData();
    UserData second = serial.LoadUserData();
    // With a shared record this write would turn the second record's 150 into 1.
    first.money = 1;
    EXPECT_EQ(second.money, 150);
    EXPECT_NE(first, second);
}

TEST(StorageSave, StampingThePauseSavesTheWholeRecord) {
    engine::DateTime stamp;
    {
        GameRun run;
        stamp = engine::DateTime::Now();
        // The money is changed without a save of its own, so 77 reaches the next run only if
        // stamping the pause writes the whole record.
        run.storage->money = 77;
        run.storage->SaveDateTimeOfPause(stamp);
        EXPECT_EQ(run.storage->LoadDateTimeOfPause(), stamp);
    }
    GameRun again;
    // The start-up credits the time since the stamp and clears it; the file keeps it until the next save.
    EXPECT_EQ(SaveSerial::Instance().LoadUserData().dateTimeOfPause, stamp);
    EXPECT_EQ(again.storage->LoadDateTimeOfPause(), engine::DateTime());
    EXPECT_EQ(again.storage->GetMoney(), 77);
}

}  // namespace
}  // namespace game
