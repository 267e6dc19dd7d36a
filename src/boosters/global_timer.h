#pragma once

#include "engine/behaviour.h"

namespace game {

// The two booster countdowns and their durations. The countdowns belong to the class: they exist once
// per run, start idle, are never saved, and run down only while frames run with a GlobalTimer shown.
class GlobalTimer : public engine::Behaviour {
  public:
    static constexpr float HOUR = 3600;
    static constexpr float MIN_3 = 180;
    static constexpr float MIN_5 = 300;
    static constexpr float MIN_10 = 600;
    static constexpr float MIN_13 = 780;
    static constexpr float MIN_15 = 900;
    static constexpr float MIN_25 = 1500;
    static constexpr float MIN_30 = 1800;
    static constexpr float MIN_45 = 2700;

    // Seconds left of the time booster; production is boosted while it is above 0.
    static inline float ostalosVremeni = 0;
    // Seconds left of the money booster's cooldown.
    static inline float ostalosVremeniMoneyBoost = 0;

    // What the one timer of the scene stretches each countdown by (see OnUpdate).
    static constexpr float COUNTDOWN_STRETCH = 2;

    // The time booster's countdown granted at a game level; 0 for a level that grants none.
    static float TimeBoostSeconds(int level);
    // How long a countdown's value lasts in frame time: what the player's clock says it has left.
    static float LastsOnTheClock(float countdown) { return countdown * COUNTDOWN_STRETCH; }
    // How long the player sees the time booster run at a game level, in frame time.
    static float TimeBoostLasts(int level) { return LastsOnTheClock(TimeBoostSeconds(level)); }
    // A new grant replaces what is left rather than adding to it.
    static void StartTimeBoost();
    static void StartBoostMoneyTimer();
    static float ReturnTime() { return ostalosVremeni; }
    static float ReturnTimeBooster() { return ostalosVremeniMoneyBoost; }

    // Each timer takes half the frame time off, so with the one timer of the scene the durations above
    // last twice as long in frame time; the booster texts and balance are tuned to that.
    void OnUpdate() override;
};

}  // namespace game
