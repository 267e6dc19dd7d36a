#pragma once

#include <SDL_ttf.h>

#include <filesystem>

#include "imaging/text_raster.h"

namespace engine::sdl {

// Lines of text set by SDL2_ttf with no window or renderer, for pictures drawn off screen.
class TtfTextRaster final : public TextRaster {
  public:
    // A font that cannot be opened is logged once; every line is then empty.
    explicit TtfTextRaster(const std::filesystem::path& fontPath);
    ~TtfTextRaster() override;
    TtfTextRaster(const TtfTextRaster&) = delete;
    TtfTextRaster& operator=(const TtfTextRaster&) = delete;

    bool HasFont() const { return font_ != nullptr; }
    TextMask Render(std::string_view utf8, int pixelSize) override;

  private:
    bool ttfStarted_ = false;
    TTF_Font* font_ = nullptr;
};

}  // namespace engine::sdl
