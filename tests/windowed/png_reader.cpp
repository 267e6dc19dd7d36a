/*
 * Decodes PNG files for the tests without an image library. ReadPng loads the bytes and DecodePng
 * walks the chunks, checking each checksum and gathering the IDAT data until IEND. Inflate then
 * unpacks that data into filtered rows, and Unfilter turns the rows into plain RGBA that Pixel
 * reads. It handles 8-bit RGBA without interlacing, in stored or fixed Huffman blocks. Whatever
 * falls outside that, or fails a check, ends in an empty result rather than a partial image.
 */
#include "png_reader.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace testing_support {

namespace {

// Works bit by bit without a table, which is slower but short. The register starts with all bits
// set and is inverted at the end, as PNG checksums require.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k) {
            crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
    }
    return ~crc;
}

// Reads four bytes with the highest first. There is no bounds check, so the caller must know that
// at + 3 is inside the span.
std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | bytes[at + 3];
}

// Reads a deflate stream from the lowest bit of each byte upwards. The position is counted in
// bits, so one number serves both for single bits and for whole bytes.
class BitReader {
  public:
    explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}
    // The first bit read becomes the lowest bit of value. Reading past the end returns false, with
    // value partly filled. A count of 0 succeeds and gives 0, which codes without extra bits rely
    // on.
    bool Bits(int count, std::uint32_t& value) {
        value = 0;
        for (int i = 0; i < count; ++i) {
            if (position_ >= data_.size() * 8) {
                return false;
            }
            value |= ((data_[position_ / 8] >> (position_ % 8)) & 1u) << i;
            ++position_;
        }
        return true;
    }
    // Rounds up to the next byte: position 11 becomes 16, while 16 stays as it is.
    void AlignToByte() { position_ = (position_ + 7) / 8 * 8; }
    std::size_t BytePosition() const { return position_ / 8; }
    void SkipBytes(std::size_t count) { position_ += count * 8; }

  private:
    std::span<const std::uint8_t> data_;
    std::size_t position_ = 0;
};

// The fixed literal/length code, read one bit at a time, most significant first.
bool FixedSymbol(BitReader& bits, int& symbol) {
    std::uint32_t code = 0;
    for (int length = 1; length <= 9; ++length) {
        std::uint32_t bit = 0;
        if (!bits.Bits(1, bit)) {
            return false;
        }
        // Huffman codes arrive highest bit first, unlike the numbers that Bits puts together, so
        // the code grows from the right. The length has to be tested along with the value, because
        // the same value at another length is a different code.
        code = (code << 1) | bit;
        // The seven-bit codes 0 to 0x17 are symbols 256 to 279: the end of the block and the
        // shorter lengths.
        if (length == 7 && code <= 0x17) {
            symbol = static_cast<int>(256 + code);
            return true;
        }
        if (length == 8 && code >= 0x30 && code <= 0xBF) {
            symbol = static_cast<int>(code - 0x30);
            return true;
        }
        if (length == 8 && code >= 0xC0 && code <= 0xC7) {
            symbol = static_cast<int>(280 + code - 0xC0);
            return true;
        }
        // The nine-bit codes hold the literals from 144 up, so 0x190 is 144 and 0x1FF is 255.
        if (length == 9 && code >= 0x190) {
            symbol = static_cast<int>(144 + code - 0x190);
            return true;
        }
    }
    return false;
}

// Indexed by symbol - 257. The length is the base plus the value of the extra bits: symbol 266 is
// index 9, with base 13 and one extra bit, so it means 13 or 14.
constexpr int kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr int kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// The same scheme for distances, indexed by the distance code: code 4 has base 5 and one extra
// bit, so it means 5 or 6.
constexpr int kDistanceBase[30] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr int kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Unpacks a zlib stream by appending to out, which must be empty at the start: back references and
// the final checksum both take the whole vector as this stream's output.
bool Inflate(std::span<const std::uint8_t> zlib, std::vector<std::uint8_t>& out) {
    // Six bytes are the two of the header and the four of the checksum. The low half of the first
    // byte must name deflate, and the two header bytes, taken as one number, must divide by 31.
    if (zlib.size() < 6 || (zlib[0] & 0x0F) != 8 || ((zlib[0] << 8) | zlib[1]) % 31 != 0) {
        return false;
    }
    // Leaves out the header and the checksum, so the reader sees just the compressed blocks.
    BitReader bits(zlib.subspan(2, zlib.size() - 6));
    for (std::uint32_t final = 0; final == 0;) {
        std::uint32_t type = 0;
        if (!bits.Bits(1, final) || !bits.Bits(2, type)) {
            return false;
        }
        if (type == 0) {
            bits.AlignToByte();
            // Starts at the same byte as the reader's data, so BytePosition can index it directly.
            const auto body = zlib.subspan(2);
            const std::size_t at = bits.BytePosition();
            if (at + 4 > body.size()) {
                return false;
            }
            // The length is stored low byte first, unlike the numbers that U32 reads. Four bytes
            // come before the data: the length and its complement.
            const std::size_t length = body[at] | (body[at + 1] << 8);
            if (at + 4 + length > body.size()) {
                return false;
            }
            out.insert(out.end(), body.begin() + static_cast<std::ptrdiff_t>(at + 4),
                       body.begin() + static_cast<std::ptrdiff_t>(at + 4 + length));
            bits.SkipBytes(4 + length);
            continue;
        }
        if (type != 1) {
            return false;  // dynamic Huffman blocks: the writer makes none
        }
        for (int symbol = 0;;) {
            if (!FixedSymbol(bits, symbol)) {
                return false;
            }
            if (symbol < 256) {
                out.push_back(static_cast<std::uint8_t>(symbol));
                continue;
            }
            if (symbol == 256) {
                break;
            }
            std::uint32_t extra = 0;
            std::uint32_t distanceCode = 0;
            const int code = symbol - 257;
            // Symbols 286 and 287 have codes but no length, so they are refused before the tables
            // are indexed.
            if (code >= 29 || !bits.Bits(kLengthExtra[code], extra)) {
                return false;
            }
            const std::size_t length = kLengthBase[code] + extra;
            std::uint32_t reversed = 0;
            if (!bits.Bits(5, reversed)) {
                return false;
            }
            // Distance codes also come highest bit first, but Bits put the first bit lowest, so
            // the five bits are turned round. Bits 0,0,0,0,1 are read as 16 and become code 1.
            for (int i = 0; i < 5; ++i) {
                distanceCode |= ((reversed >> i) & 1u) << (4 - i);
            }
            if (distanceCode >= 30 || !bits.Bits(kDistanceExtra[distanceCode], extra)) {
                return false;
            }
            const std::size_t distance = kDistanceBase[distanceCode] + extra;
            // A reference may not reach back before the start of the output.
            if (distance > out.size()) {
                return false;
            }
            // Copies byte by byte because the source may overlap what is being written. With
            // distance 1 and length 5, the last byte is repeated five times, each copy reading the
            // one before.
            for (std::size_t i = 0; i < length; ++i) {
                out.push_back(out[out.size() - distance]);
            }
        }
    }
    // The Adler-32 sum of the output, compared with the last four bytes of the stream.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : out) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return U32(zlib, zlib.size() - 4) == ((b << 16) | a);
}

// Picks the neighbour closest to a + b - c, and ties go to a, then b. For 10, 20 and 15 the
// estimate is 15, so c wins.
int Paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    return pa <= pb && pa <= pc ? a : (pb <= pc ? b : c);
}

bool Unfilter(const std::vector<std::uint8_t>& rows, DecodedPng& png) {
    const std::size_t stride = static_cast<std::size_t>(png.width) * 4;
    // Each row has one filter byte in front of its pixels. A 2 by 2 image has a stride of 8 and so
    // needs 18 bytes.
    if (rows.size() != (stride + 1) * static_cast<std::size_t>(png.height)) {
        return false;
    }
    png.rgba.assign(stride * static_cast<std::size_t>(png.height), 0);
    for (std::size_t y = 0; y < static_cast<std::size_t>(png.height); ++y) {
        const std::uint8_t filter = rows[y * (stride + 1)];
        const std::uint8_t* in = &rows[y * (stride + 1) + 1];
        std::uint8_t* row = &png.rgba[y * stride];
        // Points into the output, where the row above is already restored. The filters predict
        // from restored bytes, so rows must be handled from top to bottom.
        const std::uint8_t* up = y > 0 ? row - stride : nullptr;
        for (std::size_t x = 0; x < stride; ++x) {
            // The left neighbour is the same channel of the previous pixel, four bytes back.
            // Neighbours outside the image count as 0.
            const int a = x >= 4 ? row[x - 4] : 0;
            const int b = up != nullptr ? up[x] : 0;
            const int c = x >= 4 && up != nullptr ? up[x - 4] : 0;
            int prediction = 0;
            switch (filter) {
                case 0:
                    prediction = 0;
                    break;
                case 1:
                    prediction = a;
                    break;
                case 2:
                    prediction = b;
                    break;
                case 3:
                    prediction = (a + b) / 2;
                    break;
                case 4:
                    prediction = Paeth(a, b, c);
                    break;
                default:
                    return false;
            }
            // The sum wraps at 256, as the filters need: 200 + 100 is stored as 44.
            row[x] = static_cast<std::uint8_t>(in[x] + prediction);
        }
    }
    return true;
}

}  // namespace

// Packs a pixel as 0xRRGGBBAA. The coordinates are not checked, so they must lie inside the image.
std::uint32_t DecodedPng::Pixel(int x, int y) const {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
    return (std::uint32_t{rgba[at]} << 24) | (std::uint32_t{rgba[at + 1]} << 16) |
           (std::uint32_t{rgba[at + 2]} << 8) | rgba[at + 3];
}

std::optional<DecodedPng> DecodePng(std::span<const std::uint8_t> file) {
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (file.size() < 8 || !std::equal(kSignature, kSignature + 8, file.begin())) {
        return std::nullopt;
    }
    DecodedPng png;
    std::vector<std::uint8_t> zlib;
    // A chunk is at least 12 bytes: length, type and checksum, four each.
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const std::uint32_t length = U32(file, at);
        // The length is checked first, so the checksum is not taken over bytes past the end. It
        // covers the type as well as the data, hence length + 4.
        if (at + 12 + length > file.size() ||
            Crc32(file.subspan(at + 4, length + 4)) != U32(file, at + 8 + length)) {
            return std::nullopt;
        }
        const std::string type(file.begin() + static_cast<std::ptrdiff_t>(at + 4),
                               file.begin() + static_cast<std::ptrdiff_t>(at + 8));
        const auto body = file.subspan(at + 8, length);
        if (type == "IHDR") {
            // Testing the length first makes the other indexes valid. The rest asks for 8 bits per
            // channel, RGBA and no interlacing, the layout that Unfilter assumes.
            if (length != 13 || body[8] != 8 || body[9] != 6 || body[12] != 0) {
                return std::nullopt;
            }
            png.width = static_cast<int>(U32(body, 0));
            png.height = static_cast<int>(U32(body, 4));
        } else if (type == "IDAT") {
            // The compressed stream may be split over several chunks, so the pieces are joined and
            // unpacked once IEND is reached.
            zlib.insert(zlib.end(), body.begin(), body.end());
        } else if (type == "IEND") {
            std::vector<std::uint8_t> rows;
            if (png.width <= 0 || png.height <= 0 || !Inflate(zlib, rows) || !Unfilter(rows, png)) {
                return std::nullopt;
            }
            return png;
        }
        at += 12 + length;
    }
    // The chunks ran out before an IEND, so the file is cut short.
    return std::nullopt;
}

std::optional<DecodedPng> ReadPng(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened gives no bytes, and DecodePng then refuses it for lacking a
    // signature.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    return DecodePng(bytes);
}

}  // namespace testing_support
