#include "platform/draw/text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

// A render as wide as ten of its pixels per size step and as tall as its size.
struct FakeRender {
    int pixelSize = 0;
    int width = 0;
    int height = 0;
};

struct Fitting {
    std::vector<int> rendered;  // sizes, in the order asked for
    int released = 0;

    FakeRender Fit(int pixelSize, const TextBox& box) {
        return RenderFitted(
            "text", pixelSize, box,
            [&](const std::string&, int size) {
                rendered.push_back(size);
                return FakeRender{size, 10 * size, size};
            },
            [&](FakeRender&) { ++released; });
    }
};

TEST(TextFit, TextThatFitsNowhereIsRenderedAtHalfItsSize) {
    const struct Case {
        int pixelSize;
        int half;
    } cases[] = {{32, 16}, {33, 16}, {40, 20}, {3, 1}, {2, 1}, {1, 1}};
    const TextBox nothingFits{1, 1};
    for (const Case& c : cases) {
        Fitting fitting;
        const FakeRender shown = fitting.Fit(c.pixelSize, nothingFits);
        EXPECT_EQ(shown.pixelSize, c.half) << c.pixelSize;
        // Every trial but the one shown is given back.
        EXPECT_EQ(fitting.released, static_cast<int>(fitting.rendered.size()) - 1) << c.pixelSize;
    }
}

TEST(TextFit, ShrunkTextTakesTheLargestSizeThatFits) {
    const struct Case {
        int maxHeight;
        int shown;
    } cases[] = {{32, 32}, {31, 31}, {20, 20}, {17, 17}, {16, 16}, {15, 16}};
    for (const Case& c : cases) {
        Fitting fitting;
        EXPECT_EQ(fitting.Fit(32, {0, c.maxHeight}).pixelSize, c.shown) << c.maxHeight;
    }
}

// Wraps as the backends do: words greedily onto lines of at most wrapWidth, a word wider than that
// broken inside; each letter half as wide as the size, each line as tall as it.
FakeRender WrapWords(const std::string& text, int size, int wrapWidth) {
    const int letter = std::max(1, size / 2);
    const int perLine = std::max(1, wrapWidth / letter);
    int lines = 1;
    int used = 0;
    int widest = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        int word = static_cast<int>(end - at);
        if (used > 0 && used + 1 + word > perLine) {
            ++lines;
            used = 0;
        }
        used += used > 0 ? 1 : 0;
        while (used + word > perLine) {  // broken inside the word
            word -= perLine - used;
            widest = perLine;
            ++lines;
            used = 0;
        }
        used += word;
        widest = std::max(widest, used);
        at = end + 1;
    }
    return {size, widest * letter, lines * size};
}

TEST(TextFit, ALongNameIsShrunkUntilItBreaksBetweenWordsRatherThanInsideOne) {
    const struct Case {
        const char* text;
        int shown;  // a line takes 300 / (size / 2) letters: 15 at 40, 16 at 37, 23 at 27
    } cases[] = {{"Microelectronics", 37}, {"Programming Language", 40}, {"Electroencephalography", 27}};
    for (const Case& c : cases) {
        int released = 0;
        int renders = 0;
        const TextBox box{300, 120};
        const FakeRender shown = RenderFitted(
            c.text, 40, box,
            [&](const std::string& text, int size) {
                ++renders;
                return WrapWords(text, size, box.wrapWidth);
            },
            [&](FakeRender&) { ++released; });
        EXPECT_EQ(shown.pixelSize, c.shown) << c.text;
        EXPECT_EQ(released, renders - 1) << c.text;
    }
}

}  // namespace
}  // namespace engine
