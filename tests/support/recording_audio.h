#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"

namespace testing_support {

// An audio output that hears what a loud one would: after each frame, the sound of every playing
// source. It holds each sound only until the next frame, as an output holds a sounding voice.
class RecordingAudioOutput : public engine::AudioOutput {
  public:
    void Update(const std::vector<engine::AudioSource*>& sources) override {
        heard.clear();
        for (const engine::AudioSource* source : sources) {
            if (engine::AudioClipRef sound = source->IsPlaying() ? source->GetSound() : nullptr) {
                heard.push_back(std::move(sound));
            }
        }
    }
    void Forget(const engine::AudioSource&) override {}

    std::vector<engine::AudioClipRef> heard;
};

// Opens a recording output on the engine and returns it.
inline RecordingAudioOutput& OpenRecordingAudio(engine::Engine& engine) {
    RecordingAudioOutput* opened = nullptr;
    engine.UsePlatform({.openAudio = [&opened]() -> std::unique_ptr<engine::AudioOutput> {
        auto output = std::make_unique<RecordingAudioOutput>();
        opened = output.get();
        return output;
    }});
    engine.OpenAudio();
    return *opened;
}

// Runs a frame, in which the clips played since the last one begin to be made, lets the makings finish
// and runs the frame that hands them to their sources.
inline void FinishMakings(engine::Engine& engine, float frame = 0.05f) {
    engine.Step(frame);
    engine.GetClipMaker().FinishMakings();
    engine.Step(frame);
}

}  // namespace testing_support
