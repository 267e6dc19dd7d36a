/*
 * Synthesizes the game's sounds once, on the first call, with the interface sounds on a second
 * thread while the caller's makes the music.
 */
#include "scene/sound_bank.h"

#include <future>

#include "audio/clip_synth.h"

namespace game {

const SoundBank& GameSounds() {
    static const SoundBank bank = [] {
        auto interface = std::async(std::launch::async, [] { return SynthesizeInterfaceSounds(); });
        std::vector<engine::AudioClipRef> music = SynthesizeMusicTracks();
        return SoundBank{interface.get(), std::move(music)};
    }();
    return bank;
}

}  // namespace game
