#pragma once

// Text labels rendered by SDL2_ttf and kept as textures.
//  [x] UTF-8 text in one font file: DejaVu Sans, looked for at start, or the one --font names
//  [x] bold from the font's bold sibling file when there is one, else emboldened by SDL2_ttf
//  [x] lines wrapped to a width and aligned left, centre or right; newlines kept
//  [x] text too big for its box shrunk until it fits, down to half its size, or a log's oldest lines
//      left out
//  [x] one render per distinct text, pixel size, weight, alignment and width: a label rewritten every
//      frame with the same text only looks its texture up
//  [x] textures unused for a couple of seconds are freed, and the cache has a ceiling
//  [ ] rich text, outlines, shadows, font fallback for missing glyphs

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "platform/ui/graphic.h"

namespace engine::sdl {

// DejaVu Sans: the copy installed with the game, else the first among the system's usual places, or empty.
std::filesystem::path FindDefaultFont();

class TextCache {
  public:
    struct Rendered {
        SDL_Texture* texture = nullptr;  // null: nothing to draw
        int width = 0;                   // pixels
        int height = 0;
    };

    // Needs TTF_Init done. A missing font is logged once and every label then draws nothing.
    TextCache(SDL_Renderer* renderer, const std::filesystem::path& fontPath);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFont() const { return regular_ != nullptr; }
    // White text, to be tinted when drawn. wrapWidth <= 0 breaks lines only at newlines; maxHeight > 0
    // makes the text fit a box wrapWidth by maxHeight pixels as overflow says.
    Rendered Get(const std::string& text, int pixelSize, bool bold, TextLabel::Align align, int wrapWidth,
                 int maxHeight = 0, TextLabel::Overflow overflow = TextLabel::Overflow::Shrink);
    // Called once a frame: ages the entries and frees the stale ones.
    void EndFrame();

    std::size_t RenderCount() const { return renderCount_; }
    std::size_t EntryCount() const { return entries_.size(); }

  private:
    struct Key {
        std::string text;
        int pixelSize;
        bool bold;
        TextLabel::Align align;
        int wrapWidth;
        int maxHeight;
        TextLabel::Overflow overflow;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Rendered rendered;
        std::uint64_t lastUsed = 0;
    };

    Rendered Render(const Key& key);
    // The key's text at a pixel size, wrapped; null when SDL_ttf fails.
    SDL_Surface* RenderSurface(const Key& key, const std::string& text, int pixelSize);
    bool Fits(const Key& key, const SDL_Surface& surface) const;
    void Free(Entry& entry);
    template <class Predicate>
    void FreeWhere(Predicate stale);

    SDL_Renderer* renderer_;
    TTF_Font* regular_ = nullptr;
    TTF_Font* bold_ = nullptr;  // may be the regular font's file with the bold style
    std::unordered_map<Key, Entry, KeyHash> entries_;
    std::uint64_t frame_ = 0;
    std::size_t renderCount_ = 0;
};

}  // namespace engine::sdl
