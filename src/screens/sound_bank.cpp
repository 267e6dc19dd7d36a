#include "screens/sound_bank.h"

#include "audio/clip_synth.h"
#include "engine/run_aside.h"

namespace game {

const SoundBank& GameSounds() {
    static const SoundBank bank = [] {
        auto interface = engine::RunAside([] { return SynthesizeInterfaceSounds(); });
        std::vector<engine::AudioClipRef> music = SynthesizeMusicTracks();
        return SoundBank{interface.get(), std::move(music)};
    }();
    return bank;
}

}  // namespace game
