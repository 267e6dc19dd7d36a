/*
 * Turns label text into textures, measuring and rendering it with fonts from SizedFonts and
 * keeping the results in a cache. Get passes the cache two callbacks, MeasureAt and RenderAt,
 * which both break the text with BreakLines so that measured and drawn lines agree. Without a
 * font, Get returns an empty result and labels are left out.
 */
#include "platform/sdl/text_cache.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/files/shipped_files.h"
#include "engine/log.h"

namespace engine::sdl {

namespace {

bool IsFile(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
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

bool IsContinuationByte(char byte) {
    // UTF-8 bytes after a character's first have the form 10xxxxxx: é is C3 A9, and A9 masked with
    // C0 gives 80.
    return (static_cast<unsigned char>(byte) & 0xC0u) == 0x80u;
}

// Appends a line, a word wider than the width cut into lines of as many characters as fit.
void AppendLine(TTF_Font* font, std::string_view line, int wrapWidth, std::string& broken) {
    int width = 0;
    // A line with a space in it was joined only because it fitted, so just a single word can be
    // too wide here.
    while (line.find(' ') == std::string_view::npos &&
           TTF_SizeUTF8(font, std::string(line).c_str(), &width, nullptr) == 0 && width > wrapWidth) {
        int extent = 0;
        int characters = 0;
        if (TTF_MeasureUTF8(font, std::string(line).c_str(), wrapWidth, &extent, &characters) != 0) {
            break;
        }
        std::size_t cut = 0;
        // The measured count is in characters but the cut is in bytes, so each step passes over a
        // whole UTF-8 character. Taking at least one keeps the loop moving when the width is
        // narrower than a single glyph.
        for (int i = 0; i < std::max(1, characters) && cut < line.size(); ++i) {
            do {
                ++cut;
            } while (cut < line.size() && IsContinuationByte(line[cut]));
        }
        // The whole rest would be taken, so it is left for the append below instead of being
        // followed by an empty line.
        if (cut >= line.size()) {
            break;
        }
        broken += line.substr(0, cut);
        broken += '\n';
        line.remove_prefix(cut);
    }
    broken += line;
}

// Lines broken at the spaces where the next word would pass the width, a word wider than the width cut
// where it must. Measured and rendered alike, so the fit found by measuring is the one rendered.
std::string BreakLines(TTF_Font* font, std::string_view text, int wrapWidth) {
    // No width to keep to: the text's own newlines are its only breaks.
    if (wrapWidth <= 0) {
        return std::string(text);
    }
    std::string broken;
    std::string line;
    bool lineEmpty = true;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        const std::string_view word = text.substr(start, end - start);
        std::string tried = lineEmpty ? std::string(word) : line + ' ' + std::string(word);
        int width = 0;
        // The first word of a line is taken unmeasured, as AppendLine cuts it if need be. With a
        // width of 50, if "aa bb" measures 45 and "aa bb cc" 70, the line "aa bb" is written out
        // and "cc" begins the next.
        if (!lineEmpty && (TTF_SizeUTF8(font, tried.c_str(), &width, nullptr) != 0 || width > wrapWidth)) {
            AppendLine(font, line, wrapWidth, broken);
            broken += '\n';
            line = std::string(word);
        } else {
            line = std::move(tried);
        }
        lineEmpty = false;
        // The text's own newline ends the line however short it is. A newline at the very end
        // leads to one more pass with an empty word, so the result keeps its empty last line.
        if (end == text.size() || text[end] == '\n') {
            AppendLine(font, line, wrapWidth, broken);
            if (end == text.size()) {
                return broken;
            }
            broken += '\n';
            line.clear();
            lineEmpty = true;
        }
        start = end + 1;
    }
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
    // An empty path makes SizedFonts hold no fonts, which the TextCache constructor reports.
    return {};
}

TextCache::TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontPath)
    : renderer_(renderer), fonts_(fontPath), cache_([](Rendered& rendered) {
          if (rendered.texture != nullptr) {
              SDL_DestroyTexture(rendered.texture);
          }
      }) {
    if (!fonts_.HasFont()) {
        Log::Error("No font for text labels" +
                   (fontPath.empty() ? std::string() : " at " + fontPath.string()) +
                   "; labels are not drawn (--font PATH names one)");
    }
}

TextCache::Rendered TextCache::Get(const std::string& text, int pixelSize, bool bold, TextLabel::Align align,
                                   const TextBox& box) {
    if (!fonts_.HasFont()) {
        return {};
    }
    return cache_.Get(
        text, pixelSize, bold, align, box,
        [this](const TextKey& k, const std::string& s, int p) { return MeasureAt(k, s, p); },
        [this](const TextKey& k, const std::string& s, int p) { return RenderAt(k, s, p); });
}

TTF_Font* TextCache::FontAt(const TextKey& key, int pixelSize) {
    // Asked for anew by each measure and render, because opening another size may close a font
    // returned before.
    return fonts_.At(key.bold, pixelSize);
}

TextSize TextCache::MeasureAt(const TextKey& key, const std::string& text, int pixelSize) {
    TTF_Font* font = FontAt(key, pixelSize);
    if (font == nullptr) {
        return {};
    }
    // As SDL_ttf lays out lines broken only at newlines: the widest line, and a line skip for each line
    // after the first.
    const std::string broken = BreakLines(font, text, key.wrapWidth);
    TextSize size;
    int lines = 0;
    std::size_t start = 0;
    // The comparison includes the end, so empty text counts as one line and "a\n" as two.
    while (start <= broken.size()) {
        const std::size_t end = std::min(broken.find('\n', start), broken.size());
        const std::string line = broken.substr(start, end - start);
        int width = 0;
        if (TTF_SizeUTF8(font, line.c_str(), &width, nullptr) == 0) {
            size.width = std::max(size.width, width);
        }
        ++lines;
        start = end + 1;
    }
    // The first line takes the larger of font height and line skip. With height 28, skip 24 and
    // three lines this gives 28 + 2 * 24 = 76.
    size.height =
        std::max(TTF_FontHeight(font), TTF_FontLineSkip(font)) + (lines - 1) * TTF_FontLineSkip(font);
    return size;
}

TextCache::Rendered TextCache::RenderAt(const TextKey& key, const std::string& text, int pixelSize) {
    TTF_Font* font = FontAt(key, pixelSize);
    if (font == nullptr) {
        return {};
    }
    // The alignment is stored on the font, which labels aligned differently share, so it is set
    // before each render.
    TTF_SetFontWrappedAlign(font, WrappedAlign(key.align));
    // Rendered white so that the vertex colour can tint it to the label's colour when drawn. The
    // wrap length of 0 makes SDL_ttf break at newlines only, leaving the lines as BreakLines made
    // them.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, BreakLines(font, text, key.wrapWidth).c_str(),
                                                          SDL_Color{255, 255, 255, 255}, 0);
    if (surface == nullptr) {
        return {};  // an entry without a texture still spares the next frame the attempt
    }
    // The size is copied before the surface is freed, and is kept even if the texture could not be
    // made.
    Rendered rendered{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (rendered.texture != nullptr) {
        SDL_SetTextureBlendMode(rendered.texture, SDL_BLENDMODE_BLEND);
    }
    return rendered;
}

}  // namespace engine::sdl
