/*
 * Builds a new game's record; fields not set here keep their defaults.
 */
#include "persistence/user_data.h"

namespace game {

UserData GetStartingUserData() {
    UserData data;
    data.money = kStartingMoney;
    data.dateTimeOfPause = engine::DateTime::Now();
    return data;
}

}  // namespace game
