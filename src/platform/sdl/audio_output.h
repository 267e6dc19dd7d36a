#pragma once

// Sound through SDL2_mixer, one mixer channel per sounding AudioSource.
//  [x] the clip's samples at the source's volume, once or looped
//  [x] pitch by resampling the clip as it starts; a pitch changed while sounding applies at the next Play
//  [x] every Play restarts the sound; pause, unpause and stop follow the source
//  [x] everything held while the game is in the background
//  [x] no audio device: Open says so once in the log and the game runs silent
//  [x] a long clip at pitch 1 (the music) streamed as the mixer's one music stream, straight from its
//      samples; a second one at the same time gets a chunk like a short sound
//  [x] a clip made when played sounds once it is made, from where its source's clock stands then, and
//      falls silent when its source lets it go (paused, stopped or given another clip)
//  [ ] positional sound, effects

#include <SDL_mixer.h>

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/audio.h"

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
    void SetBackground(bool background) override;

    // The mixer channel a source sounds on, or -1.
    int ChannelOf(const AudioSource& source) const;
    // Frames a source sounds with at the device's rate (from where it started), 0 when silent.
    std::size_t FramesOf(const AudioSource& source) const;
    // Whether a source sounds as the mixer's music stream rather than on a channel.
    bool IsStreamed(const AudioSource& source) const;
    int DeviceRate() const { return rate_; }

  private:
    struct Voice {
        int channel = -1;
        std::uint64_t playCount = 0;
        std::weak_ptr<const AudioClip> sound;  // what was last started, sounding or ended
        std::size_t from = 0;                  // the sample it started at
        bool paused = false;
        std::vector<Sint16> samples;  // the chunk points into these
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;  // instead of a channel and a chunk
    };

    SdlAudioOutput(int rate, int channels, int mixChannels)
        : rate_(rate), channels_(channels), owners_(static_cast<std::size_t>(mixChannels), nullptr) {}
    // A restarted sound starts at its beginning, one that joins late where its source's clock stands.
    void Start(const AudioSource& source, Voice& voice, const AudioClipRef& sound, bool restarted);
    bool StartStream(const AudioSource& source, Voice& voice, const AudioClipRef& sound, std::size_t from);
    void Hold(const Voice& voice, bool held);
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
