#include "imaging/icon_font.h"

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/log.h"

namespace engine {

struct IconFont::Face {
    std::vector<unsigned char> bytes;
    stbtt_fontinfo info{};
};

namespace {

// Where Debian and other systems put the font; the first that loads is used.
constexpr const char* kMaterialIconsPlaces[] = {
    "/usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf",
    "/usr/share/fonts/TTF/MaterialIcons-Regular.ttf",
    "/usr/local/share/fonts/MaterialIcons-Regular.ttf",
};

// A font file larger than this is not an icon font we know.
constexpr std::uintmax_t kMostFontBytes = 16u << 20;

}  // namespace

IconFont::IconFont(std::unique_ptr<Face> face) : face_(std::move(face)) {}
IconFont::~IconFont() = default;

std::unique_ptr<IconFont> IconFont::Load(const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size == 0 || size > kMostFontBytes) {
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    std::ifstream in(path, std::ios::binary);
    face->bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (face->bytes.size() != size ||
        stbtt_InitFont(&face->info, face->bytes.data(), stbtt_GetFontOffsetForIndex(face->bytes.data(), 0)) ==
            0) {
        return nullptr;
    }
    return std::unique_ptr<IconFont>(new IconFont(std::move(face)));
}

const IconFont* IconFont::Shared() {
    static const std::unique_ptr<IconFont> shared = [] {
        for (const char* place : kMaterialIconsPlaces) {
            if (auto font = Load(place)) {
                return font;
            }
        }
        Log::Warning(
            "Icon font not found (Debian package fonts-material-design-icons-iconfont): pictures "
            "are drawn without their symbols");
        return std::unique_ptr<IconFont>();
    }();
    return shared.get();
}

bool IconFont::HasGlyph(std::uint32_t codePoint) const {
    return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint)) != 0;
}

std::vector<float> IconFont::Render(std::uint32_t codePoint, int size) const {
    const int glyph = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codePoint));
    if (glyph == 0 || size <= 0) {
        return {};
    }
    // Icon fonts draw each glyph in an em box from the baseline up: scale the box to the square.
    const float scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(size));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&face_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    const int width = x1 - x0;
    const int height = y1 - y0;
    std::vector<float> square(static_cast<std::size_t>(size * size), 0.0f);
    if (width <= 0 || height <= 0) {
        return square;
    }
    std::vector<unsigned char> bitmap(static_cast<std::size_t>(width * height));
    stbtt_MakeGlyphBitmap(&face_->info, bitmap.data(), width, height, width, scale, scale, glyph);
    // The em box's top is one em above the baseline; the box's y0 is measured from the baseline.
    const int top = size + y0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int sx = x + x0;
            const int sy = y + top;
            if (sx >= 0 && sy >= 0 && sx < size && sy < size) {
                square[static_cast<std::size_t>(sy * size + sx)] =
                    static_cast<float>(bitmap[static_cast<std::size_t>(y * width + x)]) / 255.0f;
            }
        }
    }
    return square;
}

}  // namespace engine
