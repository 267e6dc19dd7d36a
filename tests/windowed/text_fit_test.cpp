/*
 * Tests how text is fitted to a box, with plain functions in place of a font. RenderFitted is
 * given one callback that measures a text at a size and one that renders it; it tries sizes, or
 * numbers of lines for a log, through the first and calls the second once with the result. Fitting
 * records both kinds of call, so the tests can check the choice as well as its cost. The fake
 * sizes are simple arithmetic, which makes each expected number easy to work out by hand.
 */
#include "platform/draw/text_fit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace engine {
namespace {

// Text as wide as ten pixels a letter per size step of its longest line and as tall as its size a line.
TextSize FakeSize(const std::string& text, int size) {
    int lines = 1;
    std::size_t longest = 0;
    std::size_t start = 0;
    // Each pass takes one line, and the last one ends at the end of the text. For "one\nthree" at
    // size 10 the longest line has 5 letters, giving 50 by 20. A trailing newline counts as one
    // more, empty line.
    for (std::size_t end = text.find('\n');; end = text.find('\n', start)) {
        longest = std::max(longest, (end == std::string::npos ? text.size() : end) - start);
        if (end == std::string::npos) {
            break;
        }
        ++lines;
        start = end + 1;
    }
    return {static_cast<int>(longest) * size, lines * size};
}

struct FakeRender {
    std::string text;
    int pixelSize = 0;
};

// Use a new one for each fit: the counts add up over calls.
struct Fitting {
    int measured = 0;
    std::vector<FakeRender> rendered;

    FakeRender Fit(const std::string& text, int pixelSize, const TextBox& box) {
        return RenderFitted(
            text, pixelSize, box,
            [&](const std::string& shown, int size) {
                ++measured;
                return FakeSize(shown, size);
            },
            [&](const std::string& shown, int size) {
                rendered.push_back({shown, size});
                return rendered.back();
            });
    }
};

TEST(TextFit, TextThatFitsNowhereIsRenderedAtHalfItsSize) {
    const struct Case {
        // The half is rounded down, 33 giving 16, but never goes below 1.
        int pixelSize;
        int half;
    } cases[] = {{32, 16}, {33, 16}, {40, 20}, {3, 1}, {2, 1}, {1, 1}};
    const TextBox nothingFits{1, 1};
    for (const Case& c : cases) {
        Fitting fitting;
        EXPECT_EQ(fitting.Fit("text", c.pixelSize, nothingFits).pixelSize, c.half) << c.pixelSize;
        EXPECT_EQ(fitting.rendered.size(), 1u) << "the trials are measured, not rendered";
    }
}

TEST(TextFit, ShrunkTextTakesTheLargestSizeThatFits) {
    const struct Case {
        int maxHeight;
        // One line is as tall as its size, so the height is the size that fits, down to half of
        // 32. At 15 the text stays at 16 and overflows. The zero width sets no limit.
        int shown;
    } cases[] = {{32, 32}, {31, 31}, {20, 20}, {17, 17}, {16, 16}, {15, 16}};
    for (const Case& c : cases) {
        Fitting fitting;
        EXPECT_EQ(fitting.Fit("text", 32, {0, c.maxHeight}).pixelSize, c.shown) << c.maxHeight;
        EXPECT_EQ(fitting.rendered.size(), 1u);
    }
}

TEST(TextFit, ALogKeepsItsNewestLinesThatFitAndIsRenderedOnce) {
    const TextBox box{0, 20, TextLabel::Overflow::DropOldestLines};  // two lines of size 10
    const struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"one", "one"},
        {"one\ntwo", "one\ntwo"},
        {"one\ntwo\nthree", "two\nthree"},
        {"a\nb\nc\nd\ne\nf\ng\nh\ni\nj\nk\nl", "k\nl"},
        {"\n\nlast", "\nlast"},
    };
    for (const Case& c : cases) {
        Fitting fitting;
        const FakeRender shown = fitting.Fit(c.text, 10, box);
        EXPECT_EQ(shown.text, c.shown) << c.text;
        EXPECT_EQ(shown.pixelSize, 10) << c.text;
        EXPECT_EQ(fitting.rendered.size(), 1u) << c.text;
        // Heights of 10, 20 and 30 are enough to learn that two lines fit in 20.
        EXPECT_LE(fitting.measured, 3) << "measured up to the first line that does not fit: " << c.text;
    }
    Fitting tooTall;
    EXPECT_EQ(tooTall.Fit("old\nnewest", 10, {0, 5, TextLabel::Overflow::DropOldestLines}).text, "newest")
        << "the newest line shows even when it does not fit";
}

TEST(TextFit, TextNoBoxCouldShowIsCutBeforeItIsMeasured) {
    const TextBox box{100, 40};
    const std::size_t most = MostVisibleCharacters(20, box);
    const std::string name(50'000, 'W');
    Fitting fitting;
    EXPECT_EQ(fitting.Fit(name, 20, box).text.size(), most);
    // Together with the next check this keeps the cut between 160 and 499 characters: four rows of
    // size 10, each with 40 glyphs 2.5 wide.
    EXPECT_LT(most, 500u);
    // Never fewer than could show at half the size: rows of that size, glyphs a quarter of it wide.
    EXPECT_GE(most, static_cast<std::size_t>((40 / 10) * (100 * 4 / 10)));
    const TextBox log{100, 40, TextLabel::Overflow::DropOldestLines};
    EXPECT_LT(MostVisibleCharacters(20, log), most) << "a log is never drawn smaller";

    // Counted in whole characters, from the start, or from the end for a log.
    const std::string accents = std::string(most - 1, 'a') + "\xC3\xA9" + "tail";
    // The accented letter is character number most but takes two bytes, so a cut counted in bytes
    // would split it.
    EXPECT_EQ(VisiblePart(accents, 20, box), std::string(most - 1, 'a') + "\xC3\xA9");
    const std::size_t mostInLog = MostVisibleCharacters(20, log);
    const std::string older = "old\xC3\xA9" + std::string(mostInLog - 1, 'b');
    // A log is cut from the front, so "old" goes and the accented letter is the first one kept.
    EXPECT_EQ(VisiblePart(older, 20, log), "\xC3\xA9" + std::string(mostInLog - 1, 'b'));
    EXPECT_EQ(VisiblePart("short", 20, log), "short");
    EXPECT_EQ(VisiblePart(name, 20, {100, 0}).size(), name.size()) << "a text with no box is not fitted";
}

// Wraps as the backends do: words greedily onto lines of at most wrapWidth, a word wider than that
// broken inside; each letter half as wide as the size, each line as tall as it.
TextSize WrapWords(const std::string& text, int size, int wrapWidth) {
    // At least 1, since size 1 would give 0 and the next line divides by it.
    const int letter = std::max(1, size / 2);
    // At least one letter a line, or the loop that breaks words would never end.
    const int perLine = std::max(1, wrapWidth / letter);
    int lines = 1;
    int used = 0;
    int widest = 0;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        int word = static_cast<int>(end - at);
        // The 1 is the space before the word. "Programming Language" at 15 letters a line needs 11
        // + 1 + 8 = 20, so the second word starts a new line.
        if (used > 0 && used + 1 + word > perLine) {
            ++lines;
            used = 0;
        }
        used += used > 0 ? 1 : 0;
        // Reached only with an empty line, as the check above has moved on a word that doesn't fit
        // behind others. "Microelectronics" has 16 letters: at 15 a line, one is left for the
        // second line.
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
    return {widest * letter, lines * size};
}

TEST(TextFit, ALongNameIsShrunkUntilItBreaksBetweenWordsRatherThanInsideOne) {
    const struct Case {
        const char* text;
        int shown;  // a line takes 300 / (size / 2) letters: 15 at 40, 16 at 37, 23 at 27
    } cases[] = {{"Microelectronics", 37}, {"Programming Language", 40}, {"Electroencephalography", 27}};
    for (const Case& c : cases) {
        int renders = 0;
        // Two lines at size 40 are 80 tall and fit in 120, so height alone would never shrink
        // these texts; only the broken word does.
        const TextBox box{300, 120};
        const int shown = RenderFitted(
            c.text, 40, box,
            [&](const std::string& text, int size) { return WrapWords(text, size, box.wrapWidth); },
            [&](const std::string&, int size) {
                ++renders;
                return size;
            });
        EXPECT_EQ(shown, c.shown) << c.text;
        EXPECT_EQ(renders, 1) << c.text;
    }
}

}  // namespace
}  // namespace engine
