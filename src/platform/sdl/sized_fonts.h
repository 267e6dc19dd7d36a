#pragma once

// The label font opened once for each weight and pixel size text is set at.
//  [x] bold from the font's bold sibling file when there is one, else emboldened by SDL2_ttf
//  [x] at most kMaxFonts open, the least recently used closed first
// Setting an SDL_ttf font's size throws away every glyph it has rasterized, so one font shared by
// labels of several sizes rasterized its glyphs again for each text and each measure of it.

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine::sdl {

class SizedFonts {
  public:
    static constexpr std::size_t kMaxFonts = 12;

    // Needs TTF_Init done. An empty path, or one SDL_ttf cannot open, gives no fonts.
    explicit SizedFonts(const std::filesystem::path& regular);
    ~SizedFonts();
    SizedFonts(const SizedFonts&) = delete;
    SizedFonts& operator=(const SizedFonts&) = delete;

    bool HasFont() const { return !fonts_.empty(); }
    // The font of this weight at this size, or null when it cannot be opened.
    TTF_Font* At(bool bold, int pixelSize);
    // How many times a font was opened, the first one included, and how many are open now.
    std::size_t OpenCount() const { return openCount_; }
    std::size_t FontCount() const { return fonts_.size(); }

  private:
    struct Sized {
        bool bold = false;
        int pixelSize = 0;
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };

    TTF_Font* Open(bool bold, int pixelSize);

    std::filesystem::path regular_;
    std::filesystem::path bold_;  // empty: the regular file emboldened
    std::vector<Sized> fonts_;
    std::uint64_t uses_ = 0;
    std::size_t openCount_ = 0;
};

}  // namespace engine::sdl
