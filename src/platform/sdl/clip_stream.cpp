/*
 * Presents an audio clip as a WAV file behind SDL's stream interface, without copying its samples.
 * OpenClipAsWav builds the header and a reader and hangs the reader on the stream, whose callbacks
 * then treat header and samples as one run of bytes. The reader shares ownership of the clip, so
 * the samples last until the stream is closed.
 */
#include "platform/sdl/clip_stream.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace engine::sdl {

namespace {

constexpr std::size_t kHeaderBytes = 44;

struct ClipReader {
    AudioClipRef clip;
    std::size_t from = 0;
    std::array<Uint8, kHeaderBytes> header{};
    Sint64 at = 0;

    // Needs from to be within the samples, or the subtraction wraps; OpenClipAsWav checks this
    // before it makes a reader.
    std::size_t SampleCount() const { return clip->samples.size() - from; }
    Sint64 Size() const { return static_cast<Sint64>(kHeaderBytes + SampleCount() * sizeof(std::int16_t)); }
};

// Lowest byte first, whatever the machine's own order: 0xAC44 in two bytes is 44, then AC.
void PutLittle(Uint8* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        at[i] = static_cast<Uint8>(value >> (8 * i));
    }
}

std::array<Uint8, kHeaderBytes> WavHeader(std::size_t sampleCount, std::uint32_t rate) {
    const auto dataBytes = static_cast<std::uint32_t>(sampleCount * sizeof(std::int16_t));
    std::array<Uint8, kHeaderBytes> header{};
    std::memcpy(header.data(), "RIFF", 4);
    // The RIFF size leaves out the 8 bytes up to its own end: 44 - 8 = 36 header bytes, plus the
    // data.
    PutLittle(&header[4], 36 + dataBytes, 4);
    std::memcpy(&header[8], "WAVEfmt ", 8);
    PutLittle(&header[16], 16, 4);  // the format block's size
    PutLittle(&header[20], 1, 2);   // PCM
    PutLittle(&header[22], 1, 2);   // mono
    PutLittle(&header[24], rate, 4);
    PutLittle(&header[28], rate * 2, 4);  // bytes a second
    PutLittle(&header[32], 2, 2);         // bytes a frame
    PutLittle(&header[34], 16, 2);        // bits a sample
    std::memcpy(&header[36], "data", 4);
    PutLittle(&header[40], dataBytes, 4);
    return header;
}

ClipReader& ReaderOf(SDL_RWops* stream) {
    return *static_cast<ClipReader*>(stream->hidden.unknown.data1);
}

Sint64 SizeOf(SDL_RWops* stream) {
    return ReaderOf(stream).Size();
}

Sint64 Seek(SDL_RWops* stream, Sint64 offset, int whence) {
    ClipReader& reader = ReaderOf(stream);
    const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? reader.at : reader.Size();
    const Sint64 to = base + offset;
    // A position past the end is accepted; Read then returns 0.
    if (to < 0) {
        return SDL_SetError("seek before the start of a clip");
    }
    reader.at = to;
    return to;
}

std::size_t Read(SDL_RWops* stream, void* into, std::size_t size, std::size_t count) {
    ClipReader& reader = ReaderOf(stream);
    if (size == 0) {
        return 0;
    }
    const Sint64 wanted = static_cast<Sint64>(size * count);
    // When the position is already past the end, end lies below it: the loop does not run and the
    // count is held at 0.
    const Sint64 end = std::min(reader.at + wanted, reader.Size());
    auto* out = static_cast<Uint8*>(into);
    const auto* samples = reinterpret_cast<const Uint8*>(reader.clip->samples.data() + reader.from);
    constexpr auto header = static_cast<Sint64>(kHeaderBytes);
    for (Sint64 at = reader.at; at < end;) {
        // At most two runs, the rest of the header and then samples. In a long clip, 100 bytes
        // from position 40 are 4 of header and 96 of samples.
        const Sint64 run = at < header ? std::min(end, header) - at : end - at;
        const Uint8* from = at < header ? reader.header.data() + at : samples + (at - header);
        std::memcpy(out, from, static_cast<std::size_t>(run));
        out += run;
        at += run;
    }
    const Sint64 done = std::max<Sint64>(0, end - reader.at);
    reader.at = std::max(reader.at, end);
    return static_cast<std::size_t>(done) / size;
}

std::size_t Write(SDL_RWops*, const void*, std::size_t, std::size_t) {
    return 0;
}

int Close(SDL_RWops* stream) {
    // The reader goes first, because its address is kept in the stream freed next.
    delete &ReaderOf(stream);
    SDL_FreeRW(stream);
    return 0;
}

}  // namespace

SDL_RWops* OpenClipAsWav(AudioClipRef clip, double pitch, std::size_t from) {
    if (SDL_BYTEORDER != SDL_LIL_ENDIAN || clip == nullptr || from >= clip->samples.size()) {
        return nullptr;
    }
    // Pitch changes only the rate in the header, not the samples: 22050 Hz at pitch 1.5 is
    // declared as 33075 Hz.
    const double rate = std::round(clip->sampleRate * pitch);
    // Phrased as a negated range so that a NaN is refused too.
    if (!(rate >= 1 && rate <= 1e6)) {
        return nullptr;
    }
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) {
        return nullptr;
    }
    // The clip is moved into the reader, so the sample count has to come from the reader
    // afterwards.
    auto* reader = new ClipReader{std::move(clip), from};
    reader->header = WavHeader(reader->SampleCount(), static_cast<std::uint32_t>(rate));
    stream->size = SizeOf;
    stream->seek = Seek;
    stream->read = Read;
    stream->write = Write;
    stream->close = Close;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = reader;
    return stream;
}

}  // namespace engine::sdl
