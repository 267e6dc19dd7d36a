#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace engine {

// A PNG encoder small enough to keep here, so screenshots and charts need no image library. It writes 8-bit
// RGBA, picks a filter per row and compresses with fixed-Huffman deflate, which shrinks flat interface
// pictures well.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);
// False (with a log line) when the pixels do not match the size or the file cannot be written.
bool WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba);

}  // namespace engine
