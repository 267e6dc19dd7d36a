/*
 * Decodes PNG data through libpng's simplified API into one packed RGBA buffer, from which single
 * pixels are looked up; files are first read whole into memory.
 */
#include "support/png_reader.h"

#include <png.h>

#include <fstream>
#include <iterator>

namespace testing_support {

std::uint32_t DecodedPng::Pixel(int x, int y) const {
    // Four bytes a pixel, no row padding: at width 3, pixel (1, 2) starts at (2 * 3 + 1) * 4 = 28.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + x) * 4;
    return std::uint32_t{rgba[at]} << 24 | std::uint32_t{rgba[at + 1]} << 16 |
           std::uint32_t{rgba[at + 2]} << 8 | rgba[at + 3];
}

std::optional<DecodedPng> DecodePng(std::span<const std::uint8_t> file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, file.data(), file.size()) == 0) {
        return std::nullopt;
    }
    // Must precede the resize, because PNG_IMAGE_SIZE is computed from the format.
    image.format = PNG_FORMAT_RGBA;
    DecodedPng png;
    png.width = static_cast<int>(image.width);
    png.height = static_cast<int>(image.height);
    png.rgba.resize(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, png.rgba.data(), 0, nullptr) == 0) {
        png_image_free(&image);
        return std::nullopt;
    }
    return png;
}

std::optional<DecodedPng> ReadPng(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    // A file that cannot be opened leaves no bytes, which libpng rejects, so the result is empty
    // too.
    return DecodePng(bytes);
}

}  // namespace testing_support
