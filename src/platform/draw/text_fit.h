#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/graphic.h"

namespace engine {

// A box text must fit in, in pixels; maxHeight <= 0 lets it be any size.
struct TextBox {
    int wrapWidth = 0;
    int maxHeight = 0;
    TextLabel::Overflow overflow = TextLabel::Overflow::Shrink;
    friend bool operator==(const TextBox&, const TextBox&) = default;
};

// What a text takes, wrapped to its box's width, in pixels.
struct TextSize {
    int width = 0;
    int height = 0;
};

// The most characters a box can show at the smallest size its text is drawn at (half the size, a log
// its size): lines are at least that size tall and glyphs at least a quarter of it wide. Text beyond
// it could never be seen, so it is not measured or rendered: a name of fifty thousand letters costs
// what a box of text does.
std::size_t MostVisibleCharacters(int pixelSize, const TextBox& box);

// The part of the text that can be seen: its start, or for a log its end, cut at a whole character.
std::string_view VisiblePart(const std::string& text, int pixelSize, const TextBox& box);

// The longest words of a text (by their letters), which are the ones a narrow box could break.
std::vector<std::string> LongestWords(const std::string& text, std::size_t count);

// The word's first character, whole.
std::string FirstLetter(const std::string& word);

// Renders text so that it fits its box: a log leaves out its oldest lines (the newest are the ones worth
// reading), anything else is drawn at the largest size that fits, between half its size and its size
// (the smallest when none does) and breaking no word inside ("Microelectronic" over "s"). The fit is found by
// measuring alone, `measure(text, pixelSize)` giving a TextSize, and the text is rendered once, by
// `render(text, pixelSize)`. RenderedTextCache calls this once per new key, so the backends only measure and
// render.
template <class Measure, class Render>
auto RenderFitted(const std::string& text, int pixelSize, const TextBox& box, Measure&& measure,
                  Render&& render) {
    if (box.maxHeight <= 0) {
        return render(text, pixelSize);
    }
    const auto fits = [&](const std::string& shown, int size) {
        const TextSize taken = measure(shown, size);
        return taken.height <= box.maxHeight && (box.wrapWidth <= 0 || taken.width <= box.wrapWidth);
    };
    const std::string visible(VisiblePart(text, pixelSize, box));
    if (box.overflow == TextLabel::Overflow::DropOldestLines) {
        // The newest line always shows; older ones join it while they fit.
        std::size_t start = visible.rfind('\n');
        start = start == std::string::npos ? 0 : start + 1;
        while (start > 0) {
            const std::size_t older = start >= 2 ? visible.rfind('\n', start - 2) : std::string::npos;
            const std::size_t tried = older == std::string::npos ? 0 : older + 1;
            if (!fits(visible.substr(tried), pixelSize)) {
                break;
            }
            start = tried;
        }
        return render(visible.substr(start), pixelSize);
    }
    // Wrapping breaks a word wider than the box inside it: a size at which one of the longest words
    // alone takes more than the one line of its first letter, or more than the width, is too big.
    const std::vector<std::string> longest =
        box.wrapWidth > 0 ? LongestWords(visible, 2) : std::vector<std::string>{};
    const auto wordsWhole = [&](int size) {
        return std::all_of(longest.begin(), longest.end(), [&](const std::string& word) {
            const TextSize whole = measure(word, size);
            return whole.width <= box.wrapWidth && whole.height <= measure(FirstLetter(word), size).height;
        });
    };
    const auto fitsWhole = [&](int size) { return fits(visible, size) && wordsWhole(size); };
    if (fitsWhole(pixelSize)) {
        return render(visible, pixelSize);
    }
    int fitting = std::max(1, pixelSize / 2);
    int tooBig = pixelSize;
    while (tooBig - fitting > 1) {
        const int middle = (fitting + tooBig) / 2;
        (fitsWhole(middle) ? fitting : tooBig) = middle;
    }
    return render(visible, fitting);
}

}  // namespace engine
