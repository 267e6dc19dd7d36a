#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

namespace testing_support {

struct DecodedPng {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint32_t Pixel(int x, int y) const;  // 0xRRGGBBAA
};

// Reads back what the game's screenshot writer makes: 8-bit RGBA, stored or fixed-Huffman deflate
// blocks, any row filters; checksums are checked. Anything else gives nothing.
std::optional<DecodedPng> DecodePng(std::span<const std::uint8_t> file);
std::optional<DecodedPng> ReadPng(const std::filesystem::path& path);

}  // namespace testing_support
