/*
 * Keeps each source's playing state and clock without regard to any output, and runs a clip's
 * making to its end when asked. Play, Pause and Stop set the state that Advance then moves on
 * frame by frame.
 */
#include "engine/audio.h"

#include "engine/engine.h"

namespace engine {

AudioClipRef MakeNow(ClipMaking& making) {
    while (!making.MakeMore()) {
    }
    return making.Take();
}

AudioClipRef AudioSource::GetSound() const {
    if (clip == nullptr || !clip->makeSamples) {
        return clip;
    }
    // A source whose clip was changed since the last hand-over gets null here rather than the old
    // clip's sound.
    return madeFrom_ == clip ? made_ : nullptr;
}

void AudioSource::SetMadeSound(AudioClipRef madeFrom, AudioClipRef made) {
    madeFrom_ = std::move(madeFrom);
    made_ = std::move(made);
}

// Without a clip the source stays stopped, yet the play count still rises.
void AudioSource::Play() {
    playing_ = clip != nullptr;
    paused_ = false;
    time_ = 0;
    ++playCount_;
}

void AudioSource::Pause() {
    if (playing_) {
        paused_ = true;
    }
}

void AudioSource::UnPause() {
    paused_ = false;
}

void AudioSource::Stop() {
    playing_ = false;
    paused_ = false;
    time_ = 0;
}

void AudioSource::OnCreate() {
    Engine::Current().RegisterAudioSource(*this);
    if (playOnCreate) {
        Play();
    }
}

void AudioSource::OnDestroy() {
    if (Engine* engine = Engine::TryCurrent()) {
        engine->UnregisterAudioSource(*this);
    }
}

void AudioSource::Advance(float deltaTime) {
    if (!IsPlaying() || clip == nullptr) {
        return;
    }
    // Pitch scales the clock: a 2-second clip at pitch 2 ends after 1 second.
    time_ += deltaTime * pitch;
    if (time_ >= clip->lengthSeconds) {
        // A looping clip of zero length stops instead, since the subtraction below would never
        // end.
        if (loop && clip->lengthSeconds > 0) {
            // One long frame can span several rounds: at 2.5 in a 1-second clip, two rounds come
            // off and 0.5 is left.
            while (time_ >= clip->lengthSeconds) {
                time_ -= clip->lengthSeconds;
            }
        } else {
            Stop();
        }
    }
}

}  // namespace engine
