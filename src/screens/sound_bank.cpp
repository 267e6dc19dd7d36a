/*
 * Keeps the interface sounds and music tracks in one function-local static.
 */
#include "screens/sound_bank.h"

#include "audio/clip_synth.h"

namespace game {

const SoundBank& GameSounds() {
    static const SoundBank bank{SynthesizeInterfaceSounds(), MusicTracks()};
    return bank;
}

}  // namespace game
