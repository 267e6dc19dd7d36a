#pragma once

// Sound through the page's Web Audio context, one buffer source per sounding AudioSource.
//  [x] each clip made into an audio buffer once; volume by a gain node, pitch as the playback rate
//  [x] every Play restarts the sound; pause and stop follow the source, unpausing starts again where the
//      source's clock stands
//  [x] silent until the page's first touch unlocks audio, then what should be sounding starts where it
//      would be by then (the music); the page suspends the context while it is hidden
//  [x] clips made when played are made only once audio is unlocked, and join where their source's
//      clock stands once made; a clip's buffer is let go with the clip

#include <unordered_map>
#include <vector>

#include "engine/audio.h"

namespace engine::web {

class WebAudioOutput final : public AudioOutput {
  public:
    ~WebAudioOutput() override;

    void Update(const std::vector<AudioSource*>& sources) override;
    void Forget(const AudioSource& source) override;
    bool NeedsSamples() const override;

  private:
    struct Voice {
        std::uint64_t playCount = 0;
        int voice = 0;  // 0: not sounding
    };

    int ClipBuffer(const AudioClipRef& clip);
    // A restarted sound starts at its beginning, one that joins late where its source's clock stands.
    void Start(const AudioSource& source, Voice& voice, bool restarted);
    static void Silence(Voice& voice);
    // The page's buffers of clips that are gone (a track no longer played) are let go.
    void ForgetGoneClips();

    std::unordered_map<const AudioSource*, Voice> voices_;
    std::unordered_map<const AudioClip*, std::pair<std::weak_ptr<const AudioClip>, int>> buffers_;
};

}  // namespace engine::web
