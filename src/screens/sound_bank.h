#pragma once

#include <vector>

#include "engine/audio.h"

namespace game {

// The game's synthesized sounds, made once per run whichever thread asks first; a second asker waits
// for the first. The music's tracks are made only when played.
struct SoundBank {
    std::vector<engine::AudioClipRef> interface;
    std::vector<engine::AudioClipRef> music;
};

const SoundBank& GameSounds();

}  // namespace game
