// A day of play: the balance simulator's greedy player runs the whole game headless for 24 simulated
// hours, with a save after every purchase and sale, restarts, and trips to the background. Throughout,
// no stock goes negative and the money stays a finite number no smaller than zero; every restart brings
// back what the save holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "engine/files/file_system.h"
#include "persistence/cycle_credit.h"
#include "persistence/save_file.h"
#include "simulation/greedy_player.h"
#include "simulation/headless_game.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;
constexpr float kFrameTime = 1.0f;  // a slow phone's frames: the day is about the state, not the look
constexpr double kCheckEvery = 60;
constexpr double kRestartEvery = 2 * kHour;
constexpr double kAwayEvery = 47 * 60;
// Trips away of every kind: short, just under and over the credited cap, and long.
constexpr std::array kAwaySeconds{45.0, 299.0, 301.0, 1800.0};
constexpr float kTimeTolerance = 1e-3f;

UserData SavedRecord(const std::filesystem::path& folder) {
    engine::PosixFileSystem files;
    LoadResult loaded = SaveFile(files, folder.string()).Load();
    EXPECT_EQ(loaded.outcome, LoadOutcome::Loaded);
    return std::move(loaded.data);
}

std::vector<const BaseEntity*> EveryEntity(const Storage& store) {
    std::vector<const BaseEntity*> entities;
    for (const auto* list : {&store.GetAllOre(), &store.GetAllAlloy(), &store.GetAllSimpleProducts(),
                             &store.GetAllSmartProducts(), &store.GetAllInventions()}) {
        for (const engine::SceneObject* object : *list) {
            entities.push_back(object->GetComponent<BaseEntity>());
        }
    }
    return entities;
}

void ExpectSoundState(const Storage& store, double at) {
    const double money = store.GetMoney();
    ASSERT_TRUE(std::isfinite(money) && money >= 0) << "money " << money << " after " << at << " s";
    for (const BaseEntity* entity : EveryEntity(store)) {
        ASSERT_GE(entity->GetCurrentCount(), 0)
            << EntityTypeName(entity->GetEntityType()) << " after " << at << " s";
    }
}

void ExpectTimesNear(const std::vector<float>& live, const std::vector<float>& saved, const char* what) {
    ASSERT_EQ(live.size(), saved.size()) << what;
    for (std::size_t i = 0; i < live.size(); ++i) {
        EXPECT_NEAR(live[i], saved[i], kTimeTolerance) << what << " slot " << i;
    }
}

// One cycle's credit at start-up with no time away: a cycle that had ended when the game quit, but not
// yet delivered (its time at or below zero), is delivered at once, and its clock starts again.
float CreditFinishedCycle(UserData& record, EntityType producer, EntityType product, float remaining) {
    const auto entry = record.entities.find(product);
    const auto cycle = record.entities.find(producer);
    if (entry == record.entities.end() || cycle == record.entities.end() ||
        !IsCreditableCycle(cycle->second.timePerCycle)) {
        return remaining;
    }
    const float timePerCycle = cycle->second.timePerCycle;
    const CycleCredit credit = SplitProgress(DoneOfCycle(timePerCycle, remaining), timePerCycle);
    entry->second.currentCount += static_cast<std::int32_t>(credit.cycles) * entry->second.minedCountPerCycle;
    return timePerCycle - credit.leftover;
}

void CreditLine(UserData& record, const std::vector<EntityType>& types, const std::vector<bool>& producing,
                std::vector<float>& remaining) {
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i] != EntityType::None && producing[i]) {
            remaining[i] = CreditFinishedCycle(record, types[i], types[i], remaining[i]);
        }
    }
}

// The saved record as a start with no time away leaves it.
UserData AsStarted(UserData saved) {
    for (auto& [ore, remaining] : saved.oresFactoryTime) {
        remaining = CreditFinishedCycle(saved, ore, ore, remaining);
    }
    CreditLine(saved, saved.alloyFactEntityType, saved.alloyFactIsMining, saved.alloysRemainingTime);
    CreditLine(saved, saved.simpleProductFactEntityType, saved.simpleProductFactIsMining,
               saved.simpleRemainingTime);
    CreditLine(saved, saved.smartProductFactEntityType, saved.smartProductFactIsMining,
               saved.smartRemainingTime);
    return saved;
}

// What the store holds right after a start, against the record it started from. The production lists
// are read from the live slots the way a save reads them.
void ExpectRestored(Storage& store, const UserData& record) {
    const UserData saved = AsStarted(record);
    EXPECT_EQ(store.GetMoney(), saved.money);
    for (const auto& [type, entry] : saved.entities) {
        const BaseEntity* entity = store.GetEntity(type);
        ASSERT_NE(entity, nullptr) << EntityTypeName(type);
        EXPECT_TRUE(entity->IsOpen()) << EntityTypeName(type);
        EXPECT_EQ(entity->GetCurrentCount(), entry.currentCount) << EntityTypeName(type);
        EXPECT_EQ(entity->GetMinedCountPerCycle(), entry.minedCountPerCycle) << EntityTypeName(type);
        EXPECT_EQ(entity->GetTimePerCycle(), entry.timePerCycle) << EntityTypeName(type);
        EXPECT_EQ(entity->GetTimes(), entry.times) << EntityTypeName(type);
    }
    for (const auto& [type, remaining] : saved.oresFactoryTime) {
        EXPECT_NEAR(store.GetRemainingTimeByType(type), remaining, kTimeTolerance) << EntityTypeName(type);
    }
    const UserData before = store.userData;
    store.SaveDataFromFacories();
    const UserData& live = store.userData;
    EXPECT_EQ(live.alloyFactEntityType, saved.alloyFactEntityType);
    EXPECT_EQ(live.alloyFactIsMining, saved.alloyFactIsMining);
    EXPECT_EQ(live.simpleProductFactEntityType, saved.simpleProductFactEntityType);
    EXPECT_EQ(live.simpleProductFactIsMining, saved.simpleProductFactIsMining);
    EXPECT_EQ(live.smartProductFactEntityType, saved.smartProductFactEntityType);
    EXPECT_EQ(live.smartProductFactIsMining, saved.smartProductFactIsMining);
    ExpectTimesNear(live.alloysRemainingTime, saved.alloysRemainingTime, "alloy line");
    ExpectTimesNear(live.simpleRemainingTime, saved.simpleRemainingTime, "component line");
    ExpectTimesNear(live.smartRemainingTime, saved.smartRemainingTime, "product line");
    store.userData = before;
}

TEST(Soak, ADayOfPlayKeepsTheStateSoundAndEveryRestartRestoresTheSave) {
    const GameContentLoad content = LoadGameContent(ShippedAssetDir());
    ASSERT_TRUE(content.IsUsable());
    testing_support::ScratchFolder folder;
    HeadlessGame game(content.content, {.dataFolder = folder.Path(), .frameTime = kFrameTime});
    // The player looks at a started scene: every behaviour has had its first frame.
    const auto startPlaying = [&] {
        game.Step();
        return GreedyPlayer(game.GetScene(), content.content);
    };
    std::optional<GreedyPlayer> player(startPlaying());

    int purchases = 0;
    double earned = 0;
    int refusals = 0;
    std::size_t trips = 0;
    int restarts = 0;
    double nextCheck = kCheckEvery;
    double nextAway = kAwayEvery;
    double nextRestart = kRestartEvery;
    while (game.SecondsPlayed() < kDay && !HasFailure()) {
        game.Step();
        purchases += player->Step();
        const double played = game.SecondsPlayed();
        if (played >= nextCheck) {
            ExpectSoundState(game.GetStore(), played);
            nextCheck += kCheckEvery;
        }
        if (played >= nextAway) {
            game.GoAway(kAwaySeconds[trips++ % kAwaySeconds.size()]);
            ExpectSoundState(game.GetStore(), played);
            nextAway += kAwayEvery;
        }
        if (played >= nextRestart) {
            earned += player->Earned();
            refusals += player->Refusals();
            player.reset();
            game.Restart(0);
            ExpectRestored(game.GetStore(), SavedRecord(folder.Path()));
            player.emplace(startPlaying());
            ++restarts;
            nextRestart += kRestartEvery;
        }
    }
    earned += player->Earned();
    refusals += player->Refusals();
    EXPECT_EQ(restarts, static_cast<int>(kDay / kRestartEvery));
    // The day must have been played, not watched.
    EXPECT_GT(purchases, 50);
    EXPECT_GT(earned, 1e6);
    EXPECT_EQ(refusals, 0);
    RecordProperty("purchases", purchases);
    RecordProperty("earned", static_cast<int>(std::min(earned, 2e9)));
}

}  // namespace
}  // namespace game
