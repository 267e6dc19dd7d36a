#pragma once

#include <cstdint>

namespace game {

// The two rewards a watched video (or, for the time booster, a bought technology) grants.
class BoosterController {
  public:
    // Starts the time booster for the current game level and tells the player.
    static void StartTimeBoost();
    // Pays the money reward of the current game level and starts its cooldown; refused silently while
    // the cooldown is not exactly 0.
    static void StartMoneyBoost();
    // The money reward of a game level, 0 outside 1..5.
    static std::uint64_t CalcMoneyByLevel(int level);
};

}  // namespace game
