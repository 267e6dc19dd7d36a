/*
 * Turns raw RGBA bytes or a drawn picture into PNG data in memory, and optionally into a file. A
 * picture is first unpacked to bytes, then takes the same path as raw bytes: size check, encoding
 * in memory, writing. Nothing is opened on disk until the encoding has succeeded.
 */
#include "imaging/png_writer.h"

#include <png.h>

#include <fstream>
#include <string>

#include "engine/log.h"

namespace engine {

namespace {

// Both sides are widened before multiplying, so a large picture does not overflow int. A 2 × 3
// picture needs exactly 24 bytes.
bool FitsTheSize(int width, int height, std::span<const std::uint8_t> rgba) {
    return width > 0 && height > 0 &&
           rgba.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

}  // namespace

std::vector<std::uint8_t> EncodePng(int width, int height, std::span<const std::uint8_t> rgba) {
    if (!FitsTheSize(width, height, rgba)) {
        return {};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A buffer the largest possible encoding fits, so one pass writes it; then cut to what was written.
    std::vector<std::uint8_t> png(PNG_IMAGE_PNG_SIZE_MAX(image));
    png_alloc_size_t size = png.size();
    // On entry size is the buffer's capacity, on success the number of bytes written. The row
    // stride of 0 tells libpng that rows follow each other without padding.
    if (png_image_write_to_memory(&image, png.data(), &size, 0, rgba.data(), 0, nullptr) == 0) {
        Log::Error(std::string("PNG not encoded: ") + image.message);
        return {};
    }
    png.resize(size);
    return png;
}

bool WritePng(const std::filesystem::path& path, int width, int height, std::span<const std::uint8_t> rgba) {
    // EncodePng makes the same check but returns empty without a log line, so the mismatch is
    // reported here.
    if (!FitsTheSize(width, height, rgba)) {
        Log::Error("PNG not written: the picture has no pixels or the wrong number of them");
        return false;
    }
    const std::vector<std::uint8_t> png = EncodePng(width, height, rgba);
    if (png.empty()) {
        return false;
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!file) {
        Log::Error("PNG not written to " + path.string());
        return false;
    }
    return true;
}

bool WritePng(const std::filesystem::path& path, const Picture& picture) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(picture.pixels.size() * 4);
    for (const std::uint32_t pixel : picture.pixels) {
        // The highest byte goes first: 0x11223344 becomes 11, 22, 33, 44, with 0x11 read as red
        // and 0x44 as alpha.
        for (int shift = 24; shift >= 0; shift -= 8) {
            rgba.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
    }
    return WritePng(path, picture.width, picture.height, rgba);
}

}  // namespace engine
