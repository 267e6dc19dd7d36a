/*
 * Owns an in-memory RGBA surface, a software renderer that draws into it and one start of SDL_ttf,
 * so a test can draw and then read single pixels back.
 */
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cstdint>

#include "engine/math.h"
#include "platform/draw/viewport.h"

namespace testing_support {

// A software renderer drawing into a surface, so drawing is tested without a display.
class SoftwareTarget {
  public:
    SoftwareTarget(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        TTF_Init();
    }
    ~SoftwareTarget() {
        // The renderer draws into the surface, so it goes first.
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
        TTF_Quit();
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    SDL_Renderer* Renderer() const { return renderer_; }
    engine::Viewport Fit(engine::Vec2 design) const {
        return engine::Viewport::Fit(design,
                                     {static_cast<float>(surface_->w), static_cast<float>(surface_->h)});
    }
    // The colour at a pixel as r, g, b.
    std::array<int, 3> At(int x, int y) const {
        Uint8 rgba[4] = {};
        const SDL_Rect one{x, y, 1, 1};
        // The last argument is the bytes per row: one pixel of four bytes.
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, rgba, 4);
        return {rgba[0], rgba[1], rgba[2]};
    }
    std::array<int, 3> AtDesign(engine::Vec2 design, engine::Vec2 point) const {
        const engine::Vec2 p = Fit(design).ToPixels(point);
        return At(static_cast<int>(p.x), static_cast<int>(p.y));
    }

  private:
    // Must stay declared before renderer_: members are initialised in declaration order, and the
    // renderer is created from this surface.
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

}  // namespace testing_support
