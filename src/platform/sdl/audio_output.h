#pragma once

// Sound through SDL2_mixer, one mixer channel per sounding AudioSource.
//  [x] the clip's samples at the source's volume, once or looped
//  [x] pitch by resampling the clip as it starts; a pitch changed while sounding applies at the next Play
//  [x] every Play restarts the sound; pause, unpause and stop follow the source
//  [x] everything held while the game is in the background
//  [x] no audio device: Open says so once in the log and the game runs silent
//  [ ] positional sound, effects, streaming (clips are short or synthesized whole)

#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio.h"

namespace engine::sdl {

class SdlAudioOutput : public AudioOutput {
  public:
    // Null when there is no audio device; the log tells why.
    static std::unique_ptr<SdlAudioOutput> Open();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    void Update(const std::vector<AudioSource*>& sources) override;
    void Forget(const AudioSource& source) override;
    void SetBackground(bool background);

    // The mixer channel a source sounds on, or -1.
    int ChannelOf(const AudioSource& source) const;
    // Frames of the chunk a source sounds with (at the device's rate), 0 when silent.
    std::size_t FramesOf(const AudioSource& source) const;
    int DeviceRate() const { return rate_; }

  private:
    struct Voice {
        int channel = -1;
        std::uint64_t playCount = 0;
        bool paused = false;
        std::vector<Sint16> samples;  // the chunk points into these
        Mix_Chunk* chunk = nullptr;
    };

    SdlAudioOutput(int rate, int channels, int mixChannels)
        : rate_(rate), channels_(channels), owners_(static_cast<std::size_t>(mixChannels), nullptr) {}
    void Start(const AudioSource& source, Voice& voice);
    void Silence(const AudioSource& source, Voice& voice);
    // Whether the voice's sound is still the one on its channel.
    bool Sounding(const AudioSource& source, const Voice& voice) const;

    int rate_;
    int channels_;
    bool background_ = false;
    std::unordered_map<const AudioSource*, Voice> voices_;
    // Who plays on each mixer channel. The mixer hands a channel whose sound ran out to the next
    // sound at once, even in the middle of an update, so a voice's channel number alone proves nothing.
    std::vector<const AudioSource*> owners_;
};

}  // namespace engine::sdl
