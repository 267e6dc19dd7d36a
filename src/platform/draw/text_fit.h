#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
// The longest words of a text (by their letters), which are the ones a narrow box could break.
inline std::vector<std::string> LongestWords(const std::string& text, std::size_t count) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = text.find_first_not_of(" \n", at);
        if (start == std::string::npos) {
            break;
        }
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    words.resize(std::min(words.size(), count));
    return words;
}

template <class Render, class Release>
auto RenderFitted(const std::string& text, int pixelSize, const TextBox& box, Render&& render,
                  Release&& release) {
    const auto fits = [&](const auto& rendered) {
        return box.maxHeight <= 0 ||
               (rendered.height <= box.maxHeight && (box.wrapWidth <= 0 || rendered.width <= box.wrapWidth));
    };
    // Wrapping breaks a word wider than the box inside it ("Microelectronic" over "s"): a size at which
    // one of the longest words alone takes more than the one line of its first letter is too big.
    const std::vector<std::string> longest =
        box.wrapWidth > 0 && box.maxHeight > 0 ? LongestWords(text, 2) : std::vector<std::string>{};
    const auto wordsWhole = [&](const auto& rendered, int size) {
        // A broken word fills its line to within a letter of the edge; text that stops short of it
        // broke none, which spares most labels the trial renders.
        if (rendered.width + size <= box.wrapWidth) {
            return true;
        }
        for (const std::string& word : longest) {
            auto whole = render(word, size);
            std::size_t letterBytes = 1;  // the whole first code point of UTF-8
            while (letterBytes < word.size() &&
                   (static_cast<unsigned char>(word[letterBytes]) & 0xC0) == 0x80) {
                ++letterBytes;
            }
            auto letter = render(word.substr(0, letterBytes), size);
            const bool broken = whole.height > letter.height;
            release(whole);
            release(letter);
            if (broken) {
                return false;
            }
        }
        return true;
    };
    auto rendered = render(text, pixelSize);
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
    if (fits(rendered) && wordsWhole(rendered, pixelSize)) {
        return rendered;
    }
    release(rendered);
    int fitting = std::max(1, pixelSize / 2);
    int tooBig = pixelSize;
    std::optional<decltype(rendered)> best;  // the trial at `fitting`, once one fits
    while (tooBig - fitting > 1) {
        const int middle = (fitting + tooBig) / 2;
        auto trial = render(text, middle);
        if (!fits(trial) || !wordsWhole(trial, middle)) {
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
