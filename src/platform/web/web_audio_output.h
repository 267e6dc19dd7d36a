#pragma once

// Sound through the page's Web Audio context, one buffer source per sounding AudioSource.
//  [x] each clip made into an audio buffer once; volume by a gain node, pitch as the playback rate
//  [x] every Play restarts the sound; pause and stop follow the source, unpausing starts again where the
//      source's clock stands
//  [x] silent until the page's first touch unlocks audio, then what should be sounding starts where it
//      would be by then (the music); the page suspends the context while it is hidden

#include <unordered_map>
#include <vector>

#include "engine/audio.h"

namespace engine::web {

class WebAudioOutput final : public AudioOutput {
  public:
    ~WebAudioOutput() override;

    void Update(const std::vector<AudioSource*>& sources) override;
    void Forget(const AudioSource& source) override;

  private:
    struct Voice {
        std::uint64_t playCount = 0;
        int voice = 0;  // 0: not sounding
    };

    int ClipBuffer(const AudioClipRef& clip);
    void Start(const AudioSource& source, Voice& voice);
    static void Silence(Voice& voice);

    std::unordered_map<const AudioSource*, Voice> voices_;
    std::unordered_map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, int>> buffers_;
};

}  // namespace engine::web
