#pragma once

#include "engine/behaviour.h"

namespace game {

// Destroys its own object once the given seconds have passed since it was made.
class DestroyAfterSeconds : public engine::Behaviour {
  public:
    explicit DestroyAfterSeconds(float seconds = 0) : seconds(seconds) {}

    float seconds;

    void OnCreate() override { StartRoutine(DestroyLater()); }

  private:
    engine::Routine DestroyLater();
};

}  // namespace game
