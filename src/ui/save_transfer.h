#pragma once

#include "engine/behaviour.h"

namespace game {

// The settings' two save buttons: a copy of the save for the player to keep, and one taken back.
class SaveTransfer : public engine::Behaviour {
  public:
    // Saves the game as it stands, then hands that save to the player.
    void ClickExport();
    // Asks the player for a save to play in place of this one.
    void ClickImport();
};

}  // namespace game
