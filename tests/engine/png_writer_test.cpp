/*
 * Checks the PNG encoder by decoding what it writes and comparing every byte with the source
 * pixels. The pictures are computed by small functions, so no image files are needed. A second
 * test covers compression, refused sizes and writing to disk.
 */
#include "imaging/png_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <vector>

#include "support/png_reader.h"
#include "support/scratch_folder.h"

namespace engine {
namespace {

// A picture given by a formula: channel returns the byte for column x, row y and channel c, where
// 0 to 2 are the colours and 3 is alpha.
struct PictureCase {
    const char* name;
    int width;
    int height;
    std::uint8_t (*channel)(int x, int y, int c);
};

// Named in test names and in CTest's list.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.name;
}

class PngRoundTrip : public testing::TestWithParam<PictureCase> {};

TEST_P(PngRoundTrip, DecodesToTheSamePixels) {
    const PictureCase& c = GetParam();
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < c.height; ++y) {
        for (int x = 0; x < c.width; ++x) {
            // Row by row, four bytes to a pixel, the layout EncodePng expects and the decoder
            // returns.
            for (int ch = 0; ch < 4; ++ch) {
                rgba.push_back(c.channel(x, y, ch));
            }
        }
    }
    const std::vector<std::uint8_t> png = EncodePng(c.width, c.height, rgba);
    const auto decoded = testing_support::DecodePng(png);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->width, c.width);
    EXPECT_EQ(decoded->height, c.height);
    EXPECT_EQ(decoded->rgba, rgba);
}

// The pictures range from one pixel to noise that hardly compresses. Gradient goes past 255 and
// wraps in the cast. A row of WideStripes is 9000 * 4 = 36000 bytes, longer than the 32768 bytes
// deflate can look back.
INSTANTIATE_TEST_SUITE_P(
    Pictures, PngRoundTrip,
    testing::Values(
        PictureCase{"OnePixel", 1, 1, [](int, int, int c) { return static_cast<std::uint8_t>(40 * c + 7); }},
        PictureCase{"FlatPanel", 300, 200,
                    [](int, int, int c) { return static_cast<std::uint8_t>(c == 3 ? 255 : 30); }},
        PictureCase{"Gradient", 257, 33,
                    [](int x, int y, int c) { return static_cast<std::uint8_t>(x * (c + 1) + y * 3); }},
        PictureCase{"Noise", 97, 61,
                    [](int x, int y, int c) {
                        // Unsigned, so that the products wrap instead of overflowing.
                        const auto h = (static_cast<std::uint32_t>(x) * 73856093u) ^
                                       (static_cast<std::uint32_t>(y) * 19349663u) ^
                                       (static_cast<std::uint32_t>(c) * 83492791u);
                        return static_cast<std::uint8_t>(h >> 7);
                    }},
        PictureCase{
            "WideStripes", 9000, 4,
            [](int x, int y, int c) { return static_cast<std::uint8_t>((x / 7 + y + c) % 3 * 100); }}),
    testing::PrintToStringParamName());

TEST(PngWriter, CompressesFlatPicturesAndRefusesMismatchedPixels) {
    const std::vector<std::uint8_t> flat(1080 * 1920 * 4, 90);
    // The picture is 8294400 bytes, so the file must stay below 82944.
    EXPECT_LT(EncodePng(1080, 1920, flat).size(), flat.size() / 100);
    // One row short: 360 bytes where 10 x 10 pixels need 400.
    EXPECT_TRUE(EncodePng(10, 10, std::vector<std::uint8_t>(10 * 9 * 4)).empty());
    const testing_support::ScratchFolder folder;
    const auto path = folder.Path() / "picture.png";
    EXPECT_FALSE(WritePng(path, 10, 10, std::vector<std::uint8_t>(10 * 9 * 4)));
    // The empty pixel list matches a 0 x 0 size, yet an empty picture is still refused.
    EXPECT_FALSE(WritePng(path, 0, 0, {}));
    // A missing folder is not created; the write reports failure.
    EXPECT_FALSE(
        WritePng(folder.Path() / "no such folder" / "picture.png", 2, 2, std::vector<std::uint8_t>(16, 200)));
    EXPECT_TRUE(WritePng(path, 2, 2, std::vector<std::uint8_t>(16, 200)));
    EXPECT_TRUE(testing_support::ReadPng(path).has_value());
}

}  // namespace
}  // namespace engine
