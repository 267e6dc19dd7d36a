/*
 * Brings the page's voices in line with the engine's audio sources at each Update. Update compares
 * a source's play count with the one kept in voices_ to tell a new Play from a sound already
 * running; Start begins a voice on the clip's page buffer, made on first use, and Silence ends
 * one. Each Update ends by letting go the buffers of clips that are gone. Entries are keyed by the
 * source's address, and Forget drops them.
 */
#include "platform/web/web_audio_output.h"

#include <algorithm>
#include <cmath>

#include "platform/web/browser_calls.h"

namespace engine::web {

WebAudioOutput::~WebAudioOutput() {
    for (auto& [source, voice] : voices_) {
        Silence(voice);
    }
}

void WebAudioOutput::Silence(Voice& voice) {
    if (voice.voice != 0) {
        industry_audio_stop(voice.voice);
        voice.voice = 0;
    }
}

int WebAudioOutput::ClipBuffer(const AudioClipRef& clip) {
    auto found = buffers_.find(clip.get());
    // The map is keyed by address, and a new clip can land where a freed one stood, so the weak
    // pointer must still lead to this very clip before its buffer is reused.
    if (found == buffers_.end() || found->second.first.lock() != clip) {
        const int buffer = industry_audio_clip(clip->samples.data(), static_cast<int>(clip->samples.size()),
                                               clip->sampleRate);
        found = buffers_.insert_or_assign(clip.get(), std::make_pair(std::weak_ptr(clip), buffer)).first;
    }
    return found->second.second;
}

void WebAudioOutput::Start(const AudioSource& source, Voice& voice, bool restarted) {
    Silence(voice);
    const AudioClipRef clip = source.GetSound();
    if (clip == nullptr || clip->samples.empty() || clip->sampleRate <= 0) {
        return;
    }
    const float length = static_cast<float>(clip->samples.size()) / static_cast<float>(clip->sampleRate);
    // A sound played now starts at its beginning; one that joins late (audio unlocked by the first
    // touch, a clip made when played) where the source's clock stands, which counts the clip's own
    // seconds.
    float offset = restarted ? 0.0f : source.GetTime();
    // With a clip of 10 seconds and the clock at 23, a loop joins at 3, while an unlooped sound is
    // already over and starts nothing.
    if (source.loop) {
        offset = std::fmod(offset, length);
    } else if (offset >= length) {
        return;
    }
    voice.voice = industry_audio_play(ClipBuffer(clip), std::clamp(source.volume, 0.0f, 1.0f),
                                      std::max(source.pitch, 0.01f), source.loop ? 1 : 0, offset);
}

void WebAudioOutput::Update(const std::vector<AudioSource*>& sources) {
    const bool ready = industry_audio_ready() != 0;
    for (const AudioSource* source : sources) {
        const bool wanted = source->IsPlaying();
        auto found = voices_.find(source);
        if (found == voices_.end()) {
            // A paused source gets an entry too, so its play count is known when it resumes and it
            // joins at its clock instead of counting as restarted.
            if (!wanted && !source->IsPaused()) {
                continue;
            }
            found = voices_.emplace(source, Voice{}).first;
        }
        Voice& voice = found->second;
        const bool restarted = voice.playCount != source->GetPlayCount();
        // The count is taken even while audio is locked. When audio unlocks later the counts
        // agree, so the sound joins at its clock rather than at zero.
        voice.playCount = source->GetPlayCount();
        if (!wanted) {
            Silence(voice);
            continue;
        }
        if (ready && (restarted || voice.voice == 0)) {
            Start(*source, voice, restarted);
        }
        if (voice.voice != 0) {
            industry_audio_volume(voice.voice, std::clamp(source->volume, 0.0f, 1.0f));
        }
    }
    ForgetGoneClips();
}

bool WebAudioOutput::NeedsSamples() const {
    return industry_audio_ready() != 0;
}

void WebAudioOutput::ForgetGoneClips() {
    std::erase_if(buffers_, [](const auto& item) {
        if (!item.second.first.expired()) {
            return false;
        }
        industry_audio_forget_clip(item.second.second);
        return true;
    });
}

void WebAudioOutput::Forget(const AudioSource& source) {
    if (auto found = voices_.find(&source); found != voices_.end()) {
        Silence(found->second);
        voices_.erase(found);
    }
}

}  // namespace engine::web
