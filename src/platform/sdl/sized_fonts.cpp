/*
 * Hands out the label font by weight and pixel size, opening it on first request and keeping it in
 * a small list. Each request advances a use counter that is stamped on the font returned, and a
 * full list closes the font with the lowest stamp.
 */
#include "platform/sdl/sized_fonts.h"

#include <algorithm>

namespace engine::sdl {

namespace {

constexpr int kFirstSize = 32;

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::filesystem::path BoldSibling(const std::filesystem::path& regular) {
    // For example DejaVuSans.ttf gives DejaVuSans-Bold.ttf in the same folder.
    const std::filesystem::path bold =
        regular.parent_path() / (regular.stem().string() + "-Bold" + regular.extension().string());
    return IsFile(bold) ? bold : std::filesystem::path();
}

}  // namespace

SizedFonts::SizedFonts(const std::filesystem::path& regular) : regular_(regular) {
    if (regular.empty()) {
        return;
    }
    bold_ = BoldSibling(regular);
    // This first opening also tests the file: if it fails the list stays empty, and At returns
    // null from then on.
    if (TTF_Font* font = Open(false, kFirstSize); font != nullptr) {
        fonts_.push_back({false, kFirstSize, font, uses_});
    }
}

SizedFonts::~SizedFonts() {
    for (const Sized& sized : fonts_) {
        TTF_CloseFont(sized.font);
    }
}

TTF_Font* SizedFonts::At(bool bold, int pixelSize) {
    if (fonts_.empty()) {
        return nullptr;
    }
    ++uses_;
    const auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const Sized& sized) {
        return sized.bold == bold && sized.pixelSize == pixelSize;
    });
    if (found != fonts_.end()) {
        found->lastUsed = uses_;
        return found->font;
    }
    TTF_Font* font = Open(bold, pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    // Makes room only once the new font is open, so a failed opening costs no cached one. The font
    // closed here may have been handed out earlier, so callers must not keep the pointer across
    // calls.
    if (fonts_.size() >= kMaxFonts) {
        const auto oldest =
            std::min_element(fonts_.begin(), fonts_.end(),
                             [](const Sized& a, const Sized& b) { return a.lastUsed < b.lastUsed; });
        TTF_CloseFont(oldest->font);
        fonts_.erase(oldest);
    }
    fonts_.push_back({bold, pixelSize, font, uses_});
    return font;
}

TTF_Font* SizedFonts::Open(bool bold, int pixelSize) {
    const std::filesystem::path& path = bold && !bold_.empty() ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFont(path.string().c_str(), pixelSize);
    if (font == nullptr) {
        return nullptr;
    }
    ++openCount_;
    if (bold && bold_.empty()) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    return font;
}

}  // namespace engine::sdl
