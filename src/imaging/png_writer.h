#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/widgets/picture.h"

namespace engine {

// 8-bit RGBA pixels, row by row from the top, as a PNG file's bytes (libpng does the encoding); empty
// when the pixels do not match the size or libpng refuses them.
std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba);
// False (with a log line) when the pixels do not match the size or the file cannot be written.
bool WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba);
// The same for a picture the game's code drew.
bool WritePng(const std::filesystem::path& path, const Picture& picture);

}  // namespace engine
