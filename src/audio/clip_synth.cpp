#include "audio/clip_synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

namespace game {

namespace {

constexpr const char* kMusicPrefix = "music_";

constexpr double kTwoPi = 6.283185307179586;
constexpr double kPeak = 0.8;        // of full scale, leaving headroom for the mixer
constexpr double kEdgeFade = 0.005;  // seconds faded at both ends so nothing clicks

enum class Wave { Sine, Triangle, Soft, Noise };

// A point on the unit circle, turned by plain multiplies (std::complex's checks for infinities cost
// more than the turn itself).
struct Turn {
    double cos = 1;
    double sin = 0;

    Turn operator*(const Turn& other) const {
        return {cos * other.cos - sin * other.sin, cos * other.sin + sin * other.cos};
    }
};

// One note's waveform, sample by sample; the phase advances before each sample. A sine held at one
// pitch turns by a multiply a sample instead of calling sin: the music has millions of samples to make
// while the game starts.
class Voice {
  public:
    Voice(Wave wave, double cyclesPerSample, double glidePerSample)
        : wave_(wave),
          increment_(cyclesPerSample),
          glide_(glidePerSample),
          turns_(glidePerSample == 1.0 && (wave == Wave::Sine || wave == Wave::Soft)),
          step_{std::cos(kTwoPi * cyclesPerSample), std::sin(kTwoPi * cyclesPerSample)} {}

    double Next(std::uint32_t& noise) {
        if (turns_) {
            at_ = at_ * step_;
            if (wave_ == Wave::Sine) {
                return at_.sin;
            }
            const Turn twice = at_ * at_;
            const Turn thrice = twice * at_;
            return at_.sin + thrice.sin / 3 + (thrice * twice).sin / 5;
        }
        phase_ += increment_;
        increment_ *= glide_;
        const double p = phase_ - std::floor(phase_);
        switch (wave_) {
            case Wave::Sine:
                return std::sin(kTwoPi * p);
            case Wave::Triangle:
                return 4 * std::abs(p - 0.5) - 1;
            case Wave::Soft:  // a square wave's first harmonics: reedy but not harsh
                return std::sin(kTwoPi * p) + std::sin(3 * kTwoPi * p) / 3 + std::sin(5 * kTwoPi * p) / 5;
            case Wave::Noise:
                noise = noise * 1664525u + 1013904223u;
                return static_cast<double>(noise >> 8) / 8388608.0 - 1;
        }
        return 0;
    }

  private:
    Wave wave_;
    double phase_ = 0;
    double increment_;
    double glide_;
    bool turns_;
    Turn step_;
    Turn at_;
};

// The notes of a sound in the order they are mixed, and its length.
class Score {
  public:
    explicit Score(double seconds) : seconds_(seconds) {}

    double Seconds() const { return seconds_; }

    // A note with a short attack and an exponential decay with time constant `decay` (0: held).
    void Note(double start, double duration, double frequency, double amplitude, Wave wave, double decay = 0,
              double attack = 0.004, double endFrequency = 0) {
        notes_.push_back({start, duration, frequency, amplitude, wave, decay, attack, endFrequency});
    }

    struct Played {
        double start;
        double duration;
        double frequency;
        double amplitude;
        Wave wave;
        double decay;
        double attack;
        double endFrequency;
    };
    const std::vector<Played>& Notes() const { return notes_; }

  private:
    double seconds_;
    std::vector<Played> notes_;
};

std::size_t SampleCount(double seconds, int rate) {
    return static_cast<std::size_t>(seconds * rate);
}

float LengthOf(std::size_t samples, int rate) {
    return static_cast<float>(static_cast<double>(samples) / rate);
}

// A score mixed into a clip a stretch of samples at a time, twice: once to find its loudness, then
// again to make its 16-bit samples at that level. Only one stretch of floats is held, not the whole
// mix, and a minute of music can be made in pieces between frames. Each sample sums the notes in the
// score's order, and each note's voice runs on from stretch to stretch, so the samples are those of
// one mix of the whole.
class Mixdown final : public engine::ClipMaking {
  public:
    Mixdown(std::string name, Score score, int rate)
        : name_(std::move(name)),
          score_(std::move(score)),
          rate_(rate),
          size_(SampleCount(score_.Seconds(), rate)) {}

    bool MakeMore() override {
        if (stage_ == Stage::Done) {
            return true;
        }
        if (at_ == 0) {
            Begin();
        }
        const std::size_t end = std::min(size_, at_ + kSamplesAPiece);
        MixStretch(at_, end);
        if (stage_ == Stage::Level) {
            for (std::size_t i = at_; i < end; ++i) {
                peak_ = std::max(peak_, std::abs(static_cast<double>(stretch_[i - at_])));
            }
        } else {
            const double gain = peak_ > 0 ? kPeak * 32767.0 / peak_ : 0;
            for (std::size_t i = at_; i < end; ++i) {
                // Halves away from zero, as lround does, without its call per sample.
                const double scaled = stretch_[i - at_] * gain;
                clip_->samples[i] = static_cast<std::int16_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
            }
        }
        at_ = end;
        if (at_ == size_) {
            at_ = 0;
            stage_ = stage_ == Stage::Level ? Stage::Convert : Stage::Done;
        }
        if (stage_ == Stage::Done) {
            stretch_ = {};
            playing_ = {};
        }
        return stage_ == Stage::Done;
    }

    engine::AudioClipRef Take() override { return std::move(clip_); }

  private:
    enum class Stage { Level, Convert, Done };
    static constexpr std::size_t kSamplesAPiece = std::size_t{1} << 15;

    // A note's place and its voice, where the last stretch left them.
    struct Playing {
        std::size_t first;
        std::size_t count;
        double attackPerSample;
        double releasePerSample;
        double end;
        double decayStep;
        double decayGain;
        Voice voice;
        std::uint32_t noise;  // the noise generator's state where this note's noise begins
        std::size_t done = 0;
    };

    // Every note at its start; the noise runs through the noise notes in the score's order.
    void Begin() {
        if (stage_ == Stage::Convert) {
            auto clip = std::make_shared<engine::AudioClip>();
            clip->name = name_;
            clip->sampleRate = rate_;
            clip->samples.resize(size_);
            clip->lengthSeconds = LengthOf(size_, rate_);
            clip_ = std::move(clip);
        }
        playing_.clear();
        std::uint32_t noise = 22222;
        for (const Score::Played& note : score_.Notes()) {
            const auto first = static_cast<std::size_t>(std::max(0.0, note.start) * rate_);
            const auto count = static_cast<std::size_t>(note.duration * rate_);
            const double release = std::min(0.02, note.duration / 4);
            // The glide and the decay as factors per sample, so that the loop takes no power or exponential.
            const double glide = note.endFrequency > 0 ? std::pow(note.endFrequency / note.frequency,
                                                                  1.0 / (note.duration * rate_))
                                                       : 1.0;
            const double decayStep = note.decay > 0 ? std::exp(-1.0 / (note.decay * rate_)) : 1.0;
            playing_.push_back({first, count, 1.0 / (note.attack * rate_), 1.0 / (release * rate_),
                                note.duration * rate_, decayStep, note.amplitude,
                                Voice(note.wave, note.frequency / rate_, glide), noise});
            if (note.wave == Wave::Noise) {
                const std::size_t heard = first < size_ ? std::min(count, size_ - first) : 0;
                for (std::size_t i = 0; i < heard; ++i) {
                    noise = noise * 1664525u + 1013904223u;
                }
            }
        }
        stretch_.assign(kSamplesAPiece, 0.0f);
    }

    void MixStretch(std::size_t from, std::size_t to) {
        std::fill(stretch_.begin(), stretch_.end(), 0.0f);
        for (Playing& note : playing_) {
            for (std::size_t i = note.done; i < note.count && note.first + i < to; ++i) {
                const auto at = static_cast<double>(i);
                const double envelope = std::min(1.0, at * note.attackPerSample) *
                                        std::min(1.0, (note.end - at) * note.releasePerSample);
                stretch_[note.first + i - from] +=
                    static_cast<float>(envelope * note.decayGain * note.voice.Next(note.noise));
                note.decayGain *= note.decayStep;
                note.done = i + 1;
            }
        }
        // Faded at both ends so nothing clicks.
        const std::size_t fade = static_cast<std::size_t>(kEdgeFade * rate_);
        for (std::size_t i = from; i < to; ++i) {
            if (i < fade) {
                stretch_[i - from] *= static_cast<float>(static_cast<double>(i) / static_cast<double>(fade));
            }
            if (size_ - 1 - i < fade) {
                const std::size_t back = size_ - 1 - i;
                stretch_[i - from] *=
                    static_cast<float>(static_cast<double>(back) / static_cast<double>(fade));
            }
        }
    }

    std::string name_;
    Score score_;
    int rate_;
    std::size_t size_;
    Stage stage_ = Stage::Level;
    std::size_t at_ = 0;  // the next stretch's first sample
    std::vector<Playing> playing_;
    std::vector<float> stretch_;
    double peak_ = 0;
    std::shared_ptr<engine::AudioClip> clip_;
};

engine::AudioClipRef Made(std::string name, Score score, int rate) {
    Mixdown mixdown(std::move(name), std::move(score), rate);
    return engine::MakeNow(mixdown);
}

double Midi(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

// [SECTION] Interface sounds

engine::AudioClipRef Click(int rate) {
    Score score(0.06);
    score.Note(0, 0.06, 1800, 0.6, Wave::Sine, 0.012, 0.001);
    score.Note(0, 0.06, 900, 0.4, Wave::Sine, 0.015, 0.001);
    score.Note(0, 0.01, 0, 0.15, Wave::Noise, 0.003, 0.001);
    return Made("click", std::move(score), rate);
}

engine::AudioClipRef Money(int rate) {
    Score score(0.4);
    score.Note(0, 0.09, Midi(83), 0.5, Wave::Soft, 0.2);
    score.Note(0.08, 0.32, Midi(88), 0.5, Wave::Soft, 0.12);
    score.Note(0.08, 0.32, Midi(100), 0.15, Wave::Sine, 0.08);
    return Made("money", std::move(score), rate);
}

engine::AudioClipRef Open(int rate) {
    Score score(0.4);
    const std::array<int, 3> notes{72, 76, 79};
    for (std::size_t i = 0; i < notes.size(); ++i) {
        score.Note(0.07 * static_cast<double>(i), 0.4 - 0.07 * static_cast<double>(i), Midi(notes[i]), 0.45,
                   Wave::Triangle, 0.1);
    }
    return Made("open", std::move(score), rate);
}

engine::AudioClipRef Block(int rate) {
    Score score(0.26);
    score.Note(0, 0.1, 170, 0.5, Wave::Soft, 0.08);
    score.Note(0.13, 0.12, 150, 0.5, Wave::Soft, 0.08);
    return Made("block", std::move(score), rate);
}

engine::AudioClipRef Upgrade(int rate) {
    Score score(0.55);
    score.Note(0, 0.3, 440, 0.4, Wave::Triangle, 0, 0.01, 1320);
    score.Note(0.28, 0.27, Midi(84), 0.45, Wave::Sine, 0.09);
    score.Note(0.28, 0.27, Midi(91), 0.2, Wave::Sine, 0.07);
    return Made("upgrade", std::move(score), rate);
}

engine::AudioClipRef Close(int rate) {
    Score score(0.2);
    score.Note(0, 0.08, Midi(79), 0.45, Wave::Triangle, 0.05);
    score.Note(0.07, 0.13, Midi(72), 0.45, Wave::Triangle, 0.05);
    return Made("close", std::move(score), rate);
}

// [SECTION] Music

struct Style {
    int bpm;
    int root;                   // the key's tonic, as a MIDI note
    std::array<int, 4> chords;  // scale degrees 0..6, one chord a bar
    bool minor;
};

constexpr std::array<Style, 3> kStyles{{
    {112, 60, {0, 4, 5, 3}, false},  // I V vi IV
    {96, 57, {0, 5, 2, 6}, true},    // i VI III VII
    {120, 62, {0, 5, 3, 4}, false},  // I vi IV V
}};

int ScaleNote(const Style& style, int degree) {
    static constexpr std::array<int, 7> kMajor{0, 2, 4, 5, 7, 9, 11};
    static constexpr std::array<int, 7> kMinor{0, 2, 3, 5, 7, 8, 10};
    const auto& scale = style.minor ? kMinor : kMajor;
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    return style.root + 12 * octave + scale[static_cast<std::size_t>(degree - 7 * octave)];
}

const Style& StyleOf(int index) {
    return kStyles[static_cast<std::size_t>(index) % kStyles.size()];
}

int Bars(const Style& style) {
    return style.bpm / 4;  // about a minute whatever the tempo
}

double MusicSeconds(const Style& style) {
    return Bars(style) * 4 * (60.0 / style.bpm) + 1.5;
}

Score MusicScore(int index) {
    const Style& style = StyleOf(index);
    const double beat = 60.0 / style.bpm;
    const int bars = Bars(style);
    Score score(MusicSeconds(style));
    std::uint32_t random = 977u + 7919u * static_cast<std::uint32_t>(index);
    auto next = [&random](int range) {
        random = random * 1103515245u + 12345u;
        return static_cast<int>((random >> 16) % static_cast<std::uint32_t>(range));
    };

    int melody = 7;  // a scale degree, wandering by steps
    for (int bar = 0; bar < bars; ++bar) {
        const double start = bar * 4 * beat;
        const int chord = style.chords[static_cast<std::size_t>(bar % 4)];
        const bool intro = bar < 2;
        const bool outro = bar >= bars - 2;
        for (int voice = 0; voice < 3; ++voice) {  // the pad: the chord held through the bar
            score.Note(start, 4 * beat, Midi(ScaleNote(style, chord + 2 * voice)), 0.06, Wave::Sine, 0, 0.3);
        }
        for (int step = 0; step < 8; ++step) {  // an arpeggio in eighths
            const int tone =
                chord + 2 * std::array<int, 4>{0, 1, 2, 1}[static_cast<std::size_t>(step % 4)] + 7;
            score.Note(start + step * beat / 2, beat / 2, Midi(ScaleNote(style, tone)), 0.07, Wave::Triangle,
                       0.15);
        }
        if (intro) {
            continue;
        }
        score.Note(start, 2 * beat, Midi(ScaleNote(style, chord - 14)), 0.22, Wave::Triangle, 0.6);
        score.Note(start + 2 * beat, 2 * beat, Midi(ScaleNote(style, chord - 14)), 0.2, Wave::Triangle, 0.6);
        for (int b = 0; b < 4 && !outro; ++b) {
            const double at = start + b * beat;
            if (b % 2 == 0) {
                score.Note(at, 0.18, 110, 0.35, Wave::Sine, 0.06, 0.002, 45);  // kick
            } else {
                score.Note(at, 0.12, 0, 0.08, Wave::Noise, 0.04, 0.001);  // snare
            }
            score.Note(at + beat / 2, 0.04, 0, 0.03, Wave::Noise, 0.012, 0.001);  // hat
        }
        if (bar >= 4 && !outro) {
            for (int b = 0; b < 4; ++b) {
                if (next(5) == 0) {
                    continue;  // a rest now and then
                }
                melody = std::clamp(melody + next(5) - 2, chord + 4, chord + 11);
                score.Note(start + b * beat, beat * 0.9, Midi(ScaleNote(style, melody)), 0.12, Wave::Soft,
                           0.35, 0.01);
            }
        }
    }
    return score;
}

}  // namespace

std::vector<engine::AudioClipRef> SynthesizeInterfaceSounds(int sampleRate) {
    return {Click(sampleRate), Money(sampleRate),   Open(sampleRate),
            Block(sampleRate), Upgrade(sampleRate), Close(sampleRate)};
}

std::vector<engine::AudioClipRef> MusicTracks(int count, int sampleRate) {
    std::vector<engine::AudioClipRef> tracks;
    for (int i = 0; i < count; ++i) {
        auto track = std::make_shared<engine::AudioClip>();
        track->name = kMusicPrefix + std::to_string(i);
        track->sampleRate = sampleRate;
        track->lengthSeconds = LengthOf(SampleCount(MusicSeconds(StyleOf(i)), sampleRate), sampleRate);
        track->makeSamples = [i, sampleRate, name = track->name] {
            return std::make_unique<Mixdown>(name, MusicScore(i), sampleRate);
        };
        tracks.push_back(std::move(track));
    }
    return tracks;
}

std::string NowPlayingText(const engine::AudioClip& clip) {
    // One title a style; a repeated style keeps its title.
    static constexpr const char* kTitles[] = {"Morning Shift", "Furnace Glow", "Night Foundry"};
    static_assert(std::size(kTitles) == kStyles.size());
    constexpr std::string_view kPrefix = kMusicPrefix;
    const std::string_view name = clip.name;
    if (name.substr(0, kPrefix.size()) != kPrefix) {
        return clip.name;
    }
    int index = 0;
    for (const char digit : name.substr(kPrefix.size())) {
        if (digit < '0' || digit > '9') {
            return clip.name;
        }
        index = (index * 10 + (digit - '0')) % std::size(kTitles);
    }
    return std::string("Now playing: ") + kTitles[index];
}

engine::AudioClipRef FindClip(const std::vector<engine::AudioClipRef>& clips, std::string_view name) {
    for (const auto& clip : clips) {
        if (clip != nullptr && clip->name == name) {
            return clip;
        }
    }
    return nullptr;
}

}  // namespace game
