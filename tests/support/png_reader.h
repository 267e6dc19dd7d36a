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

// Any PNG file as 8-bit RGBA, through libpng; nothing when libpng finds it damaged.
std::optional<DecodedPng> DecodePng(std::span<const std::uint8_t> file);
std::optional<DecodedPng> ReadPng(const std::filesystem::path& path);

}  // namespace testing_support
