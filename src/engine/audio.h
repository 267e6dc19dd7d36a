#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/behaviour.h"

namespace engine {

// A sound made by the game's own code: mono 16-bit samples.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<std::int16_t> samples;
    float lengthSeconds = 0;  // kept apart from samples so a silent run needs none
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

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
};

class SilentAudioOutput : public AudioOutput {
  public:
    void Update(const std::vector<AudioSource*>&) override {}
    void Forget(const AudioSource&) override {}
};

}  // namespace engine
