#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "platform/log.h"
#include "platform/shipped_files.h"

namespace engine::sdl {

namespace {

constexpr int kMaxPixelSize = 512;
constexpr std::uint64_t kStaleFrames = 120;
constexpr std::uint64_t kSweepEvery = 60;
constexpr std::size_t kMaxEntries = 1024;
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

std::size_t TextCache::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>()(key.text);
    for (const int part : {key.pixelSize, key.bold ? 1 : 0, static_cast<int>(key.align), key.wrapWidth,
                           key.maxHeight, static_cast<int>(key.overflow)}) {
        hash ^= std::hash<int>()(part) + 0x9E3779B9u + (hash << 6) + (hash >> 2);
    }
    return hash;
}

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontPath) : renderer_(renderer) {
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
    for (auto& [key, entry] : entries_) {
        Free(entry);
    }
    if (bold_ != nullptr) {
        TTF_CloseFont(bold_);
    }
    if (regular_ != nullptr) {
        TTF_CloseFont(regular_);
    }
}

void TextCache::Free(Entry& entry) {
    if (entry.rendered.texture != nullptr) {
        SDL_DestroyTexture(entry.rendered.texture);
        entry.rendered.texture = nullptr;
    }
}

template <class Predicate>
void TextCache::FreeWhere(Predicate stale) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (stale(it->second)) {
            Free(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

TextCache::Rendered TextCache::Get(const std::string& text, int pixelSize, bool bold, TextLabel::Align align,
                                   int wrapWidth, int maxHeight, TextLabel::Overflow overflow) {
    if (text.empty() || regular_ == nullptr || pixelSize <= 0) {
        return {};
    }
    Key key{text,
            std::min(pixelSize, kMaxPixelSize),
            bold,
            align,
            std::max(0, wrapWidth),
            std::max(0, maxHeight),
            overflow};
    auto found = entries_.find(key);
    if (found == entries_.end()) {
        Rendered rendered = Render(key);
        found = entries_.emplace(std::move(key), Entry{rendered, frame_}).first;
    }
    found->second.lastUsed = frame_;
    return found->second.rendered;
}

SDL_Surface* TextCache::RenderSurface(const Key& key, const std::string& text, int pixelSize) {
    TTF_Font* font = key.bold && bold_ != nullptr ? bold_ : regular_;
    if (TTF_SetFontSize(font, pixelSize) != 0) {
        return nullptr;
    }
    TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255}, key.wrapWidth);
}

bool TextCache::Fits(const Key& key, const SDL_Surface& surface) const {
    return key.maxHeight <= 0 ||
           (surface.h <= key.maxHeight && (key.wrapWidth <= 0 || surface.w <= key.wrapWidth));
}

TextCache::Rendered TextCache::Render(const Key& key) {
    ++renderCount_;
    std::string text = key.text;
    SDL_Surface* surface = RenderSurface(key, text, key.pixelSize);
    if (surface != nullptr && !Fits(key, *surface)) {
        if (key.overflow == TextLabel::Overflow::DropOldestLines) {
            // The newest lines are the ones worth reading.
            for (std::size_t cut = text.find('\n');
                 surface != nullptr && !Fits(key, *surface) && cut != std::string::npos;
                 cut = text.find('\n')) {
                text.erase(0, cut + 1);
                SDL_FreeSurface(surface);
                surface = RenderSurface(key, text, key.pixelSize);
            }
        } else {
            // The largest size that fits, looked for between half the size and the size; the smallest if
            // none does.
            int fits = std::max(1, key.pixelSize / 2);
            int tooBig = key.pixelSize;
            while (tooBig - fits > 1) {
                const int middle = (fits + tooBig) / 2;
                SDL_Surface* trial = RenderSurface(key, text, middle);
                const bool fitted = trial != nullptr && Fits(key, *trial);
                SDL_FreeSurface(trial);
                (fitted ? fits : tooBig) = middle;
            }
            SDL_FreeSurface(surface);
            surface = RenderSurface(key, text, fits);
        }
    }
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

void TextCache::EndFrame() {
    ++frame_;
    if (frame_ % kSweepEvery != 0 && entries_.size() <= kMaxEntries) {
        return;
    }
    FreeWhere([&](const Entry& entry) { return frame_ - entry.lastUsed > kStaleFrames; });
    if (entries_.size() <= kMaxEntries) {
        return;
    }
    // Still over the ceiling: keep the most recently used.
    std::vector<std::uint64_t> ages;
    for (const auto& [key, entry] : entries_) {
        ages.push_back(entry.lastUsed);
    }
    std::nth_element(ages.begin(), ages.end() - static_cast<std::ptrdiff_t>(kMaxEntries), ages.end());
    const std::uint64_t keepFrom = *(ages.end() - static_cast<std::ptrdiff_t>(kMaxEntries));
    FreeWhere([&](const Entry& entry) { return entry.lastUsed < keepFrom; });
}

}  // namespace engine::sdl
