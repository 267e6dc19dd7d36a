#pragma once

// Text labels rendered by SDL2_ttf and kept as textures.
//  [x] UTF-8 text in one font file: DejaVu Sans, looked for at start, or the one --font names
//  [x] a font for each weight and size (platform/sdl/sized_fonts.h), so glyphs stay rasterized
//  [x] lines wrapped to a width and aligned left, centre or right; newlines kept
//  [x] text too big for its box shrunk until it fits, down to half its size, or a log's oldest lines
//      left out (platform/draw/text_fit.h)
//  [x] kept as RenderedTextCache keeps them (platform/draw/rendered_text_cache.h)
//  [ ] rich text, outlines, shadows, font fallback for missing glyphs

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <string>

#include "platform/draw/rendered_text_cache.h"
#include "platform/sdl/sized_fonts.h"

namespace engine::sdl {

// The first usable DejaVu Sans among the usual install places, or empty.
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
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFont() const { return fonts_.HasFont(); }
    // White text, to be tinted when drawn. A box's wrapWidth <= 0 breaks lines only at newlines; its
    // maxHeight > 0 makes the text fit the box as its overflow says.
    Rendered Get(const std::string& text, int pixelSize, bool bold, TextLabel::Align align,
                 const TextBox& box);
    // Called once a frame: ages the entries and frees the stale ones.
    void EndFrame() { cache_.EndFrame(); }

    std::size_t RenderCount() const { return cache_.RenderCount(); }
    std::size_t EntryCount() const { return cache_.EntryCount(); }

  private:
    // The key's font at this size, or null when SDL_ttf cannot open it.
    TTF_Font* FontAt(const TextKey& key, int pixelSize);
    // What the key's look of this text at this size takes, wrapped, without rendering it.
    TextSize MeasureAt(const TextKey& key, const std::string& text, int pixelSize);
    // The key's look with this text at this size, wrapped; no texture when SDL_ttf fails.
    Rendered RenderAt(const TextKey& key, const std::string& text, int pixelSize);

    SDL_Renderer* renderer_;
    SizedFonts fonts_;
    RenderedTextCache<Rendered> cache_;
};

}  // namespace engine::sdl
