/*
 * Turns the state of the game's audio sources into SDL_mixer calls. Update compares each source it
 * is given with the voice kept for it, then starts, silences, holds or re-levels its sound. A
 * voice plays either as a resampled chunk on a mixer channel or as the mixer's one music stream.
 * The channel owners decide who may halt a channel, because a voice can still carry the number of
 * a channel that has passed to another source. Voices are keyed by the source's address, so a
 * source has to be forgotten before that address is used again.
 */
#include "platform/sdl/audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log.h"
#include "platform/sdl/clip_stream.h"

namespace engine::sdl {

namespace {

constexpr int kMixChannels = 32;
// The lower bound keeps the resampling step above zero, since the frame count is divided by it; at
// 0.1 a clip lasts ten times as long.
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;
// Longer clips stream: a minute of music as a chunk would be the whole of it at the device's rate.
constexpr float kStreamSeconds = 10.0f;

// The clip at the device's rate and channel count, sped up or slowed down by pitch.
// The pitch a source plays at, within what the resampling allows.
double Pitch(const AudioSource& source) {
    return static_cast<double>(std::clamp(source.pitch, kMinPitch, kMaxPitch));
}

// From the sample `from` on.
std::vector<Sint16> Resample(const AudioClip& clip, std::size_t from, double pitch, int rate, int channels) {
    // This also leaves at least one sample for the rest, so count - 1 cannot wrap around.
    if (from >= clip.samples.size() || clip.sampleRate <= 0) {
        return {};
    }
    const Sint16* samples = clip.samples.data() + from;
    const std::size_t count = clip.samples.size() - from;
    // Clip samples to advance per output frame: 22050 Hz at pitch 1 on a 44100 Hz device gives
    // 0.5.
    const double step = clip.sampleRate * pitch / rate;
    // The last frame lands at or before the last sample: 5 samples at step 0.5 give 4 / 0.5 + 1 =
    // 9 frames, at positions 0 to 4.
    const auto frames = static_cast<std::size_t>(static_cast<double>(count - 1) / step) + 1;
    std::vector<Sint16> out;
    out.reserve(frames * static_cast<std::size_t>(channels));
    for (std::size_t i = 0; i < frames; ++i) {
        const double at = static_cast<double>(i) * step;
        const auto index = static_cast<std::size_t>(at);
        const double fraction = at - static_cast<double>(index);
        const double a = samples[index];
        // The last sample has no neighbour to blend with, so it stands in for its own.
        const double b = index + 1 < count ? samples[index + 1] : a;
        const auto value = static_cast<Sint16>(std::lround(a + (b - a) * fraction));
        out.insert(out.end(), static_cast<std::size_t>(channels), value);
    }
    return out;
}

// Where a sound that joins late starts: where the source's clock stands (a clip made when played that was
// not ready at its Play). A looped sound starts from its beginning.
std::size_t StartSample(const AudioSource& source, const AudioClip& sound, bool restarted) {
    if (restarted || source.loop) {
        return 0;
    }
    // A clock at 1.5 seconds in a 44100 Hz clip gives sample 66150. A clock past the end gives an
    // index beyond the samples, which makes both the stream and the chunk come out empty, so
    // nothing plays.
    return static_cast<std::size_t>(static_cast<double>(source.GetTime()) * sound.sampleRate);
}

bool SameClip(const std::weak_ptr<const AudioClip>& a, const AudioClipRef& b) {
    // Compares ownership, not addresses: a clip that is gone still differs from a new one placed
    // at the same address. Two empty references count as the same.
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

std::unique_ptr<SdlAudioOutput> SdlAudioOutput::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No audio device (") + SDL_GetError() + "); the game runs silent");
        return nullptr;
    }
    // Mono: every clip is, and a minute of music at the device's rate is half the memory in one channel.
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024) != 0) {
        Log::Warning(std::string("No audio device (") + Mix_GetError() + "); the game runs silent");
        // A successful SDL_InitSubSystem is counted and needs its own quit, so the failures from
        // here on undo it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    // The device may settle on another rate or channel count than was asked for. Resample adapts
    // to both, but it makes Sint16 samples, so another format is refused.
    Mix_QuerySpec(&rate, &format, &channels);
    if (format != AUDIO_S16SYS || rate <= 0 || channels <= 0) {
        Log::Warning("The audio device wants a sample format the game does not make; the game runs silent");
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    const int mixChannels = Mix_AllocateChannels(kMixChannels);
    return std::unique_ptr<SdlAudioOutput>(new SdlAudioOutput(rate, channels, mixChannels));
}

SdlAudioOutput::~SdlAudioOutput() {
    // Chunks and music are freed while the mixer is still open, and before the voices take away
    // the samples the chunks point into.
    for (auto& [source, voice] : voices_) {
        Silence(*source, voice);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL_mixer counts a paused channel as playing, so a held sound is not mistaken for one that
// ended.
bool SdlAudioOutput::Sounding(const AudioSource& source, const Voice& voice) const {
    if (voice.music != nullptr) {
        return Mix_PlayingMusic() != 0;
    }
    return voice.channel >= 0 && owners_[static_cast<std::size_t>(voice.channel)] == &source &&
           Mix_Playing(voice.channel) != 0;
}

// Does nothing to a voice that is already silent. Without the owner check, a voice whose sound
// ended earlier would cut off the source that has the channel now. The samples go last because the
// chunk points into them. The clip and play count stay, so Update does not take an ended sound for
// a new one.
void SdlAudioOutput::Silence(const AudioSource& source, Voice& voice) {
    if (voice.channel >= 0 && owners_[static_cast<std::size_t>(voice.channel)] == &source) {
        Mix_HaltChannel(voice.channel);
        owners_[static_cast<std::size_t>(voice.channel)] = nullptr;
    }
    voice.channel = -1;
    if (voice.music != nullptr) {
        Mix_FreeMusic(voice.music);  // halts it first
        voice.music = nullptr;
    }
    if (voice.chunk != nullptr) {
        Mix_FreeChunk(voice.chunk);  // also halts the chunk wherever it still plays
        voice.chunk = nullptr;
    }
    voice.samples = {};
}

// False leaves the voice unchanged, and Start makes a chunk instead. Start has already silenced
// this voice, so music still playing here is not its own.
bool SdlAudioOutput::StartStream(const AudioSource& source, Voice& voice, const AudioClipRef& sound,
                                 std::size_t from) {
    if (sound->lengthSeconds < kStreamSeconds || Mix_PlayingMusic() != 0) {
        return false;
    }
    SDL_RWops* wav = OpenClipAsWav(sound, Pitch(source), from);
    // The final 1 hands the stream to SDL_mixer, which closes it even when loading fails, so it is
    // not closed here.
    Mix_Music* music = wav != nullptr ? Mix_LoadMUSType_RW(wav, MUS_WAV, 1) : nullptr;
    if (music == nullptr) {
        return false;
    }
    // Music counts plays, so 1 is once; Mix_PlayChannel in Start counts repeats, so there 0 is
    // once.
    if (Mix_PlayMusic(music, source.loop ? -1 : 1) != 0) {
        Mix_FreeMusic(music);
        return false;
    }
    voice.music = music;
    voice.paused = false;
    Hold(voice, background_);
    return true;
}

// Changes the mixer's side only. voice.paused stays the source's own pause, which tells
// SetBackground what to leave held.
void SdlAudioOutput::Hold(const Voice& voice, bool held) {
    if (voice.music != nullptr) {
        held ? Mix_PauseMusic() : Mix_ResumeMusic();
    } else if (voice.channel >= 0) {
        held ? Mix_Pause(voice.channel) : Mix_Resume(voice.channel);
    }
}

// The clip is noted before anything can fail, so a sound that could not start, or was dropped, is
// not tried again at each Update but only once its play count or clip changes.
void SdlAudioOutput::Start(const AudioSource& source, Voice& voice, const AudioClipRef& sound,
                           bool restarted) {
    Silence(source, voice);
    voice.sound = sound;
    const std::size_t from = StartSample(source, *sound, restarted);
    voice.from = from;
    if (StartStream(source, voice, sound, from)) {
        return;
    }
    voice.samples = Resample(*sound, from, Pitch(source), rate_, channels_);
    if (voice.samples.empty()) {
        return;
    }
    // The mixer plays from the vector's own memory, so the samples must not be resized or replaced
    // while the chunk lives. The length is in bytes: 1000 samples are 2000.
    voice.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(voice.samples.data()),
                                    static_cast<Uint32>(voice.samples.size() * sizeof(Sint16)));
    if (voice.chunk == nullptr) {
        voice.samples = {};
        return;
    }
    voice.channel = Mix_PlayChannel(-1, voice.chunk, source.loop ? -1 : 0);
    if (voice.channel < 0 || static_cast<std::size_t>(voice.channel) >= owners_.size()) {
        Silence(source, voice);  // every channel busy: this sound is dropped
        return;
    }
    // Whatever had the channel before has ended: its voice lets go of it without halting this one.
    const AudioSource* previous = std::exchange(owners_[static_cast<std::size_t>(voice.channel)], &source);
    // A channel nobody owned gives null, which has no voice, so nothing is silenced then.
    if (auto found = voices_.find(previous); previous != &source && found != voices_.end()) {
        Silence(*previous, found->second);
    }
    voice.paused = false;
    Hold(voice, background_);
}

void SdlAudioOutput::Update(const std::vector<AudioSource*>& sources) {
    // Channels that ran out are released first, which frees their samples. Their clip stays noted,
    // so the loop below does not start them again.
    for (auto& [source, voice] : voices_) {
        if (voice.channel >= 0 && !Sounding(*source, voice)) {
            Silence(*source, voice);
        }
    }
    for (const AudioSource* source : sources) {
        const bool wanted = source->IsPlaying() || source->IsPaused();
        auto found = voices_.find(source);
        if (found == voices_.end()) {
            if (!wanted) {
                continue;
            }
            found = voices_.emplace(source, Voice{}).first;
        }
        Voice& voice = found->second;
        // The count tells a new Play of the same clip from one that is still sounding or has
        // ended.
        const bool restarted = voice.playCount != source->GetPlayCount();
        voice.playCount = source->GetPlayCount();
        // Not wanted, or a clip made when played that is being made or was let go.
        const AudioClipRef sound = wanted ? source->GetSound() : nullptr;
        // Dropping the clip here means that the same clip coming back later counts as new and
        // starts again, at the clock's position unless it loops.
        if (sound == nullptr) {
            Silence(*source, voice);
            voice.sound.reset();
            continue;
        }
        if (restarted || !SameClip(voice.sound, sound)) {
            Start(*source, voice, sound, restarted);
        }
        if (voice.channel < 0 && voice.music == nullptr) {
            continue;
        }
        // Set at every update, so a change is heard while the sound plays, and a reused channel
        // does not keep the last sound's level. A volume of 0.5 gives 64 of 128.
        const int volume =
            static_cast<int>(std::lround(std::clamp(source->volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
        voice.music != nullptr ? Mix_VolumeMusic(volume) : Mix_Volume(voice.channel, volume);
        if (source->IsPaused() != voice.paused) {
            voice.paused = source->IsPaused();
            // In the background an unpause is only noted; SetBackground resumes the sound on
            // return because the voice is no longer marked paused.
            if (voice.paused || !background_) {
                Hold(voice, voice.paused);
            }
        }
    }
}

void SdlAudioOutput::Forget(const AudioSource& source) {
    if (auto found = voices_.find(&source); found != voices_.end()) {
        Silence(source, found->second);
        voices_.erase(found);
    }
}

void SdlAudioOutput::SetBackground(bool background) {
    if (background == background_) {
        return;
    }
    background_ = background;
    for (auto& [source, voice] : voices_) {
        if (!voice.paused) {
            Hold(voice, background);
        }
    }
}

int SdlAudioOutput::ChannelOf(const AudioSource& source) const {
    auto found = voices_.find(&source);
    return found != voices_.end() ? found->second.channel : -1;
}

std::size_t SdlAudioOutput::FramesOf(const AudioSource& source) const {
    auto found = voices_.find(&source);
    if (found == voices_.end()) {
        return 0;
    }
    const AudioClipRef sound = found->second.sound.lock();
    if (found->second.music != nullptr && sound != nullptr) {
        // A stream has no resampled samples to count, so the length is worked out: 441000 samples
        // at 22050 Hz and pitch 1 make 882000 frames on a 44100 Hz device.
        const auto left = static_cast<double>(sound->samples.size() - found->second.from);
        return static_cast<std::size_t>(std::llround(left * rate_ / (sound->sampleRate * Pitch(source))));
    }
    // The samples hold one value per device channel for each frame, hence the division.
    return found->second.channel >= 0 ? found->second.samples.size() / static_cast<std::size_t>(channels_)
                                      : 0;
}

bool SdlAudioOutput::IsStreamed(const AudioSource& source) const {
    auto found = voices_.find(&source);
    return found != voices_.end() && found->second.music != nullptr;
}

}  // namespace engine::sdl
