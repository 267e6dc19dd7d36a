#include "platform/sdl/text_cache.h"

#include <array>

#include "engine/files/shipped_files.h"
#include "engine/log.h"

namespace engine::sdl {

namespace {

constexpr int kOpenSize = 32;

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

std::filesystem::path BoldSibling(const std::filesystem::path& regular) {
    const std::filesystem::path bold =
        regular.parent_path() / (regular.stem().string() + "-Bold" + regular.extension().string());
    return IsFile(bold) ? bold : std::filesystem::path();
}

int WrappedAlign(TextLabel::Align align) {
    switch (align) {
        case TextLabel::Align::Left:
            return TTF_WRAPPED_ALIGN_LEFT;
        case TextLabel::Align::Center:
            return TTF_WRAPPED_ALIGN_CENTER;
        case TextLabel::Align::Right:
            return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_CENTER;
}

}  // namespace

std::filesystem::path FindDefaultFont() {
    if (std::filesystem::path shipped = FindShippedFile("fonts/DejaVuSans.ttf"); IsFile(shipped)) {
        return shipped;
    }
    static const std::array<const char*, 4> candidates{
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
        "/usr/share/fonts/dejavu/DejaVuSans.ttf",
        "/usr/local/share/fonts/DejaVuSans.ttf",
    };
    for (const char* candidate : candidates) {
        if (IsFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontPath)
    : renderer_(renderer), cache_([](Rendered& rendered) {
          if (rendered.texture != nullptr) {
              SDL_DestroyTexture(rendered.texture);
          }
      }) {
    if (fontPath.empty() || (regular_ = TTF_OpenFont(fontPath.string().c_str(), kOpenSize)) == nullptr) {
        Log::Error("No font for text labels" +
                   (fontPath.empty() ? std::string() : " at " + fontPath.string()) +
                   "; labels are not drawn (--font PATH names one)");
        return;
    }
    const std::filesystem::path boldPath = BoldSibling(fontPath);
    bold_ = TTF_OpenFont((boldPath.empty() ? fontPath : boldPath).string().c_str(), kOpenSize);
    if (bold_ != nullptr && boldPath.empty()) {
        TTF_SetFontStyle(bold_, TTF_STYLE_BOLD);
    }
}

TextCache::~TextCache() {
    if (bold_ != nullptr) {
        TTF_CloseFont(bold_);
    }
    if (regular_ != nullptr) {
        TTF_CloseFont(regular_);
    }
}

TextCache::Rendered TextCache::Get(const std::string& text, int pixelSize, bool bold, TextLabel::Align align,
                                   const TextBox& box) {
    if (regular_ == nullptr) {
        return {};
    }
    return cache_.Get(text, pixelSize, bold, align, box,
                      [this](const TextKey& k, const std::string& s, int p) { return RenderAt(k, s, p); });
}

TextCache::Rendered TextCache::RenderAt(const TextKey& key, const std::string& text, int pixelSize) {
    TTF_Font* font = key.bold && bold_ != nullptr ? bold_ : regular_;
    if (TTF_SetFontSize(font, pixelSize) != 0) {
        return {};
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, key.wrapWidth);
    if (surface == nullptr) {
        return {};  // an entry without a texture still spares the next frame the attempt
    }
    Rendered rendered{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (rendered.texture != nullptr) {
        SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    }
    return rendered;
}

}  // namespace engine::sdl
