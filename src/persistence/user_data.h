#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/entity_type.h"
#include "engine/date_time.h"

namespace game {

// The saved state of one entity.
struct Entity {
    EntityType entityType = EntityType::Copper;
    std::int32_t currentCount = 0;
    bool isOpen = false;  // true in every saved entry
    std::int32_t minedCountPerCycle = 0;
    float timePerCycle = 0;
    std::int32_t times = 0;
    float remainingTime = 0;  // written as 0, never read

    bool operator==(const Entity&) const = default;
};

// All the game state that survives a restart. The fields keep the order they have in the save file.
// Per factory line the three lists are parallel: entry i of each is the i-th open slot.
struct UserData {
    engine::DateTime dateTimeOfPause;  // the zero date: the time away has been credited
    double money = 0;
    std::map<EntityType, Entity> entities;
    bool playSoundFx = true;
    bool playMusic = true;
    bool learnStage0Finished = false;
    bool learnStage1Finished = false;
    bool learnStage2Finished = false;
    bool learnStage3Finished = false;
    bool learnStage4Finished = false;
    bool learnStage5Finished = false;
    std::map<EntityType, float> oresFactoryTime;
    std::vector<float> alloysRemainingTime;  // -1: not producing, 0: empty slot
    std::vector<float> simpleRemainingTime;
    std::vector<float> smartRemainingTime;
    std::vector<EntityType> alloyFactEntityType;  // None: empty slot
    std::vector<bool> alloyFactIsMining;
    std::vector<EntityType> simpleProductFactEntityType;
    std::vector<bool> simpleProductFactIsMining;
    std::vector<EntityType> smartProductFactEntityType;
    std::vector<bool> smartProductFactIsMining;

    bool operator==(const UserData&) const = default;
};

inline constexpr double kStartingMoney = 150;

// The record of a new game: a new record with kStartingMoney and dated now, in local wall-clock time.
UserData GetStartingUserData();

}  // namespace game
