#include "platform/sdl/ttf_text_raster.h"

#include <SDL.h>

#include <string>

#include "engine/log.h"

namespace engine::sdl {

namespace {

constexpr int kMaxPixelSize = 512;

}  // namespace

TtfTextRaster::TtfTextRaster(const std::filesystem::path& fontPath) {
    // SDL2_ttf counts its starts, so this does not end the text of a window that started it too.
    ttfStarted_ = TTF_Init() == 0;
    if (!ttfStarted_) {
        Log::Error(std::string("SDL2_ttf could not start: ") + TTF_GetError());
        return;
    }
    if (fontPath.empty() || (font_ = TTF_OpenFont(fontPath.string().c_str(), 16)) == nullptr) {
        Log::Error("No font to set text in" +
                   (fontPath.empty() ? std::string() : " at " + fontPath.string()));
    }
}

TtfTextRaster::~TtfTextRaster() {
    if (font_ != nullptr) {
        TTF_CloseFont(font_);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

TextMask TtfTextRaster::Render(std::string_view utf8, int pixelSize) {
    if (font_ == nullptr || utf8.empty() || pixelSize <= 0 || pixelSize > kMaxPixelSize ||
        TTF_SetFontSize(font_, pixelSize) != 0) {
        return {};
    }
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(font_, std::string(utf8).c_str(), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) {
        return {};
    }
    // In RGBA32 the bytes of a pixel lie in that order on any machine, so the ink is every fourth one.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (rgba == nullptr) {
        return {};
    }
    TextMask mask{rgba->w, rgba->h, {}};
    mask.coverage.reserve(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height));
    SDL_LockSurface(rgba);
    for (int y = 0; y < mask.height; ++y) {
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < mask.width; ++x) {
            mask.coverage.push_back(row[x * 4 + 3]);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return mask;
}

}  // namespace engine::sdl
