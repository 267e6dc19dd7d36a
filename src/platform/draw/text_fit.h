#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/widgets/graphic.h"

namespace engine {

// A box text must fit in, in pixels; maxHeight <= 0 lets it be any size.
struct TextBox {
    int wrapWidth = 0;
    int maxHeight = 0;
    TextLabel::Overflow overflow = TextLabel::Overflow::Shrink;
};

// Renders text so that it fits its box: a log leaves out its oldest lines (the newest are the ones worth
// reading), anything else is drawn at the largest size that fits, between half its size and its size
// (the smallest when none does). `render(text, pixelSize)` gives a render with width and height, and
// `release` frees one that is not kept. RenderedTextCache calls this once per new key, so the backends
// only render.
template <class Render, class Release>
auto RenderFitted(const std::string& text, int pixelSize, const TextBox& box, Render&& render,
                  Release&& release) {
    const auto fits = [&](const auto& rendered) {
        return box.maxHeight <= 0 ||
               (rendered.height <= box.maxHeight && (box.wrapWidth <= 0 || rendered.width <= box.wrapWidth));
    };
    auto rendered = render(text, pixelSize);
    if (fits(rendered)) {
        return rendered;
    }
    if (box.overflow == TextLabel::Overflow::DropOldestLines) {
        std::string shown = text;
        for (std::size_t cut = shown.find('\n'); !fits(rendered) && cut != std::string::npos;
             cut = shown.find('\n')) {
            shown.erase(0, cut + 1);
            release(rendered);
            rendered = render(shown, pixelSize);
        }
        return rendered;
    }
    release(rendered);
    int fitting = std::max(1, pixelSize / 2);
    int tooBig = pixelSize;
    std::optional<decltype(rendered)> best;  // the trial at `fitting`, once one fits
    while (tooBig - fitting > 1) {
        const int middle = (fitting + tooBig) / 2;
        auto trial = render(text, middle);
        if (!fits(trial)) {
            tooBig = middle;
            release(trial);
            continue;
        }
        fitting = middle;
        if (best) {
            release(*best);
        }
        best = trial;
    }
    // The smallest size is never tried, so when nothing fits it is rendered here.
    return best ? *best : render(text, fitting);
}

}  // namespace engine
