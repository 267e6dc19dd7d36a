/*
 * Encodes RGBA pixels as a PNG in memory and optionally writes it to disk. Each row is filtered to
 * make its bytes small and repetitive, the filtered rows are compressed into one deflate block
 * inside a zlib wrapper, and the result is framed in checksummed chunks. WritePng checks the
 * dimensions and buffer size before calling EncodePng, which relies on them being right.
 */
#include "platform/png_writer.h"

#include <array>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/log.h"

namespace engine {

namespace {

// [SECTION] Checksums

std::uint32_t Crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0) {
    // Built on the first call and shared afterwards: each entry is the effect of one byte on the
    // reflected CRC-32 polynomial.
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[n] = c;
        }
        return t;
    }();
    // Inverted on entry and again on return, so an earlier result passed as crc continues that
    // checksum.
    crc = ~crc;
    for (std::uint8_t b : bytes) {
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    }
    return ~crc;
}

std::uint32_t Adler32(std::span<const std::uint8_t> bytes) {
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (std::uint8_t byte : bytes) {
        // Reducing at every byte keeps both sums below 65521, so each fits its 16-bit half of the
        // result.
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

// [SECTION] Deflate with the fixed Huffman code

class BitWriter {
  public:
    explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void Bits(std::uint32_t value, int count) {
        for (int i = 0; i < count; ++i) {
            // Plain values fill a byte from its lowest bit up: one bit of 1 and then two bits of
            // value 1 leave 3 in the accumulator.
            acc_ |= ((value >> i) & 1u) << filled_;
            if (++filled_ == 8) {
                out_.push_back(static_cast<std::uint8_t>(acc_));
                acc_ = 0;
                filled_ = 0;
            }
        }
    }
    // Huffman codes go most significant bit first.
    void Code(std::uint32_t code, int length) {
        for (int i = length - 1; i >= 0; --i) {
            Bits((code >> i) & 1u, 1);
        }
    }
    // Pads the last partial byte with zero bits. It belongs at the very end, since padding between
    // symbols would be read as data.
    void Flush() {
        if (filled_ > 0) {
            out_.push_back(static_cast<std::uint8_t>(acc_));
            acc_ = 0;
            filled_ = 0;
        }
    }

  private:
    std::vector<std::uint8_t>& out_;
    std::uint32_t acc_ = 0;
    int filled_ = 0;
};

// The fixed code has four ranges: literals 0 to 143 take 8 bits and 144 to 255 take 9, while 256
// to 279 take 7 and the rest 8. Literal 65 becomes 0x71 in 8 bits, and the end mark 256 becomes
// seven zero bits.
void Symbol(BitWriter& bits, int symbol) {
    if (symbol < 144) {
        bits.Code(0x30 + symbol, 8);
    } else if (symbol < 256) {
        bits.Code(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
        bits.Code(symbol - 256, 7);
    } else {
        bits.Code(0xC0 + symbol - 280, 8);
    }
}

constexpr std::array<int, 29> kLengthBase{3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                          31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase{1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                            33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                            1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra{0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Needs a length of 3 to 258 and a distance of 1 to 32768; anything smaller would run off the
// front of the tables. Length 20 at distance 100 gives symbol 269 with 1 in two extra bits, then
// distance code 13 with 3 in five extra bits.
void Match(BitWriter& bits, int length, int distance) {
    // Searched from the top so that 258 gets its own code, although 227 plus five extra bits could
    // reach it too.
    int code = 28;
    while (kLengthBase[code] > length) {
        --code;
    }
    Symbol(bits, 257 + code);
    bits.Bits(length - kLengthBase[code], kLengthExtra[code]);
    int dcode = 29;
    while (kDistanceBase[dcode] > distance) {
        --dcode;
    }
    bits.Code(dcode, 5);
    bits.Bits(distance - kDistanceBase[dcode], kDistanceExtra[dcode]);
}

// One fixed-Huffman block; matches come from a hash of the next three bytes with short chains.
void Deflate(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out) {
    constexpr int kWindow = 32768;
    constexpr int kMinMatch = 3;
    constexpr int kMaxMatch = 258;
    constexpr int kHashBits = 15;
    constexpr int kChainLimit = 16;
    std::vector<int> head(1 << kHashBits, -1);
    std::vector<int> previous(kWindow, -1);  // a ring: older entries are out of reach anyway
    auto hash = [&](std::size_t i) {
        // Reads three bytes, so callers first check that that many are left.
        const std::uint32_t v = data[i] | (data[i + 1] << 8) | (data[i + 2] << 16);
        return static_cast<int>((v * 2654435761u) >> (32 - kHashBits));
    };
    auto insert = [&](std::size_t i) {
        if (i + kMinMatch <= data.size()) {
            const int h = hash(i);
            // The old head is linked before it is replaced, making each chain run from newest to
            // oldest.
            previous[i % kWindow] = head[h];
            head[h] = static_cast<int>(i);
        }
    };

    BitWriter bits(out);
    bits.Bits(1, 1);  // the final block
    bits.Bits(1, 2);  // fixed Huffman
    std::size_t i = 0;
    while (i < data.size()) {
        int bestLength = 0;
        int bestDistance = 0;
        if (i + kMinMatch <= data.size()) {
            const int limit = static_cast<int>(std::min<std::size_t>(kMaxMatch, data.size() - i));
            int candidate = head[hash(i)];
            for (int chain = 0; candidate >= 0 && chain < kChainLimit; ++chain) {
                const int distance = static_cast<int>(i) - candidate;
                // Older candidates in the chain are farther still, so the search can end here.
                if (distance > kWindow) {
                    break;
                }
                int length = 0;
                // The match may run past i into the bytes it is describing. That is valid, as a
                // decoder copies byte by byte: a long run of one value becomes a match at distance
                // 1.
                while (length < limit && data[candidate + length] == data[i + length]) {
                    ++length;
                }
                // Only a longer match replaces the best, so ties keep the nearest one, whose
                // distance takes no more bits.
                if (length > bestLength) {
                    bestLength = length;
                    bestDistance = distance;
                    if (length == limit) {
                        break;
                    }
                }
                candidate = previous[static_cast<std::size_t>(candidate) % kWindow];
            }
        }
        if (bestLength >= kMinMatch) {
            Match(bits, bestLength, bestDistance);
            // Positions inside the match are entered too, so later matches can start at them.
            for (int k = 0; k < bestLength; ++k) {
                insert(i + k);
            }
            i += bestLength;
        } else {
            Symbol(bits, data[i]);
            insert(i);
            ++i;
        }
    }
    // The end mark is required even when there was no data.
    Symbol(bits, 256);
    bits.Flush();
}

// [SECTION] Rows and chunks

int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    // Ties must go to a, then b, then c, because the decoder repeats the same choice. With a 10, b
    // 20 and c 12, p is 18 and b is nearest.
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

// Each row gets the filter whose output has the smallest sum of magnitudes, the usual cheap guess.
std::vector<std::uint8_t> FilterRows(int width, int height, std::span<const std::uint8_t> rgba) {
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> filtered;
    filtered.reserve((stride + 1) * static_cast<std::size_t>(height));
    std::vector<std::uint8_t> candidate(stride);
    std::vector<std::uint8_t> best(stride);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba.data() + stride * static_cast<std::size_t>(y);
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        long bestScore = -1;
        int bestFilter = 0;
        for (int filter = 0; filter < 5; ++filter) {
            long score = 0;
            for (std::size_t x = 0; x < stride; ++x) {
                // Neighbours are unfiltered bytes, one pixel (four bytes) to the left and one row
                // up; those outside the picture count as 0.
                const int a = x >= 4 ? row[x - 4] : 0;
                const int b = up != nullptr ? up[x] : 0;
                const int c = x >= 4 && up != nullptr ? up[x - 4] : 0;
                // The position in this array is the filter number stored in the file, so the order
                // is fixed.
                const int predictions[5] = {0, a, b, (a + b) / 2, Paeth(a, b, c)};
                // The difference wraps modulo 256, which the decoder undoes by adding with the
                // same wrap.
                candidate[x] = static_cast<std::uint8_t>(row[x] - predictions[filter]);
                // Bytes are weighed as signed: 250 stands for -6 and costs 6.
                score += candidate[x] < 128 ? candidate[x] : 256 - candidate[x];
            }
            if (bestScore < 0 || score < bestScore) {
                bestScore = score;
                bestFilter = filter;
                // The buffer swapped out is wholly overwritten by the next filter, so its old
                // contents don't matter.
                best.swap(candidate);
            }
        }
        filtered.push_back(static_cast<std::uint8_t>(bestFilter));
        filtered.insert(filtered.end(), best.begin(), best.end());
    }
    return filtered;
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void Chunk(std::vector<std::uint8_t>& png, const char type[4], std::span<const std::uint8_t> body) {
    PutU32(png, static_cast<std::uint32_t>(body.size()));
    // Taken after the length, since the checksum covers only the type and the body.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    PutU32(png, Crc32(std::span(png).subspan(start)));
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive filters, no interlace
    Chunk(png, "IHDR", header);

    const std::vector<std::uint8_t> rows = FilterRows(width, height, rgba);
    // The zlib header announces deflate with a 32 KB window, matching the reach of Deflate's
    // matches.
    std::vector<std::uint8_t> zlib{0x78, 0x01};
    Deflate(rows, zlib);
    // The checksum is of the filtered rows before compression, which is what a decoder has after
    // inflating.
    PutU32(zlib, Adler32(rows));
    Chunk(png, "IDAT", zlib);
    Chunk(png, "IEND", {});
    return png;
}

bool WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba) {
    // Sizes are widened before multiplying, so large dimensions don't overflow int.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        Log::Error("PNG not written: the picture has no pixels or the wrong number of them");
        return false;
    }
    const std::vector<std::uint8_t> png = EncodePng(width, height, rgba);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // A file that could not be opened ends up here as well, because the write then fails.
    if (!file) {
        Log::Error("PNG not written to " + path.string());
        return false;
    }
    return true;
}

}  // namespace engine
