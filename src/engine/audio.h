#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace engine {

struct AudioClip;
using AudioClipRef = std::shared_ptr<const AudioClip>;

// Makes a clip's samples a piece at a time. Pure work: it runs on another thread where there are
// threads, and a few pieces a frame on the game's thread where there are none.
class ClipMaking {
  public:
    virtual ~ClipMaking() = default;
    // Makes one more piece; true once the clip is whole.
    virtual bool MakeMore() = 0;
    // The whole clip, once MakeMore said so.
    virtual AudioClipRef Take() = 0;
};

// A sound made by the game's own code: mono 16-bit samples.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    float lengthSeconds = 0;  // kept apart from samples so a silent run needs none
    // Set on a clip too big to keep made (a minute of music): its own samples stay empty, and a source
    // that plays it sounds a clip made from this while it plays, let go once it plays no more.
    std::function<std::unique_ptr<ClipMaking>()> makeSamples;
};

// Runs a making to its end on this thread.
AudioClipRef MakeNow(ClipMaking& making);

// Plays one clip. The playing state, position, pitch and volume are kept here whatever the output,
// so a silent run behaves like a loud one: a clip ends after its length divided by its pitch.
class AudioSource : public Behaviour {
  public:
    AudioClipRef clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnCreate = false;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    float GetTime() const { return time_; }
    // Bumped by every Play, so an output can tell a restart from a continuation.
    std::uint64_t GetPlayCount() const { return playCount_; }
    // What an output sounds: the clip, or for a clip made when played, the made clip while the source
    // plays it and it is ready (null while it is being made: the source's clock runs all the same, and
    // the sound joins in where the clock stands).
    AudioClipRef GetSound() const;
    // The engine's audio step hands over the made clip of a clip made when played.
    void SetMadeSound(AudioClipRef madeFrom, AudioClipRef made);

    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;
    // Moves the position on by one frame; called by the engine's audio step.
    void Advance(float deltaTime);

  private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0;
    std::uint64_t playCount_ = 0;
    AudioClipRef madeFrom_;
    AudioClipRef made_;
};

// Where sounds go. The engine hands it every live source after each frame.
class AudioOutput {
  public:
    virtual ~AudioOutput() = default;
    virtual void Update(const std::vector<AudioSource*>& sources) = 0;
    virtual void Forget(const AudioSource& source) = 0;
    // The game left the foreground (true) or came back; an output that keeps sounding by itself holds
    // its sounds meanwhile.
    virtual void SetBackground(bool /*background*/) {}
    // Whether the clips made when played are to be made for it now: an output that nobody hears
    // needs none.
    virtual bool NeedsSamples() const { return true; }
};

class SilentAudioOutput : public AudioOutput {
  public:
    void Update(const std::vector<AudioSource*>&) override {}
    bool NeedsSamples() const override { return false; }
    void Forget(const AudioSource&) override {}
};

}  // namespace engine
