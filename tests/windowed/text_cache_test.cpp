/*
 * Tests the text cache with a real font on a software renderer. Get takes a text, its look and a
 * box, and returns a texture with its size, rendering when that combination is new. RenderCount
 * shows whether a call rendered or reused, and EndFrame marks the passing of frames, after which
 * unused entries are freed. Sizes are compared with one another, not with fixed numbers, so the
 * tests don't depend on the font's exact metrics.
 */
#include "platform/sdl/text_cache.h"

#include <gtest/gtest.h>

#include "engine/log.h"
#include "software_target.h"

namespace engine::sdl {
namespace {

using Align = TextLabel::Align;

// The target comes first because its constructor starts SDL_ttf and creates the renderer that the
// cache is given; it is also destroyed last.
struct TextCacheTest : testing::Test {
    testing_support::SoftwareTarget target{64, 64};
    TextCache cache{target.Renderer(), FindDefaultFont()};
};

TEST_F(TextCacheTest, RendersEachDistinctLookOnce) {
    ASSERT_TRUE(cache.HasFont()) << "fonts-dejavu-core is installed by scripts/deps.sh";
    const auto first = cache.Get("Sell", 32, false, Align::Center, {0});
    ASSERT_NE(first.texture, nullptr);
    EXPECT_GT(first.width, 0);
    EXPECT_EQ(cache.Get("Sell", 32, false, Align::Center, {0}).texture, first.texture);
    const auto bold = cache.Get("Sell", 32, true, Align::Center, {0});
    const auto larger = cache.Get("Sell", 48, false, Align::Center, {0});
    cache.Get("Sell", 32, false, Align::Left, {0});
    const auto narrow = cache.Get("Sell all", 32, false, Align::Center, {40});
    // Five looks: the first, bold, size 48, left-aligned, and the longer text wrapped at 40. The
    // repeated first request adds none.
    EXPECT_EQ(cache.RenderCount(), 5u);
    EXPECT_GT(bold.width, first.width);
    EXPECT_GT(larger.height, first.height);
    EXPECT_GT(narrow.height, first.height) << "wrapped onto two lines";
    // An empty text gives no texture and leaves the render count alone.
    EXPECT_EQ(cache.Get("", 32, false, Align::Center, {0}).texture, nullptr);
    EXPECT_EQ(cache.RenderCount(), 5u);
}

TEST_F(TextCacheTest, FitsTextToItsBoxByShrinkingOrByLeavingOutTheOldestLines) {
    ASSERT_TRUE(cache.HasFont());
    const auto free = cache.Get("Sell", 32, false, Align::Center, {200});
    const auto roomy = cache.Get("Sell", 32, false, Align::Center, {200, 2 * free.height});
    EXPECT_EQ(roomy.height, free.height) << "text that fits keeps its size";

    const auto wrapped = cache.Get("Open assembly line 2", 32, true, Align::Left, {200});
    const auto shrunk = cache.Get("Open assembly line 2", 32, true, Align::Left, {200, free.height});
    // Guards the checks below: unless the text wraps past one line at full size, nothing has to
    // shrink.
    ASSERT_GT(wrapped.height, free.height);
    EXPECT_LE(shrunk.height, free.height);
    EXPECT_LE(shrunk.width, 200);
    EXPECT_GT(shrunk.width, 100) << "no smaller than it needs to be";
    // Size 16 is half of 32, at the same wrap width, so the squeezed text must match it in both
    // directions.
    const auto half = cache.Get("Open assembly line 2", 16, true, Align::Left, {200});
    const auto squeezed = cache.Get("Open assembly line 2", 32, true, Align::Left, {200, 1});
    EXPECT_EQ(squeezed.height, half.height) << "a box nothing fits gets the text at half its size";
    EXPECT_EQ(squeezed.width, half.width);

    const auto newest = cache.Get("three\nfour", 20, false, Align::Left, {0});
    // The box is exactly as tall as the last two lines drawn alone, so "one" and "two" must go
    // while the size stays 20.
    const auto log = cache.Get("one\ntwo\nthree\nfour", 20, false, Align::Left,
                               {0, newest.height, TextLabel::Overflow::DropOldestLines});
    EXPECT_EQ(log.height, newest.height);
    EXPECT_EQ(log.width, newest.width);
}

// The fit is found by measuring and only the fit is rendered, so the measure must be the render's size:
// a box exactly the render's size keeps the text's size, a pixel less shrinks it.
TEST_F(TextCacheTest, MeasuresTextAsItIsRendered) {
    ASSERT_TRUE(cache.HasFont());
    const struct Case {
        const char* text;
        int wrapWidth;
        bool bold;
    } cases[] = {
        {"Sell", 0, false},
        {"Open assembly line 2", 150, true},
        {"the Steel has been produced\nthe Gear has been produced", 160, false},
        {"one\n\nthree", 0, false},
        {"Caf\xC3\xA9 cr\xC3\xA8me br\xC3\xBB" "l\xC3\xA9" "e", 90, true},
    };
    for (const Case& c : cases) {
        const auto free = cache.Get(c.text, 24, c.bold, Align::Left, {c.wrapWidth});
        const int width = c.wrapWidth > 0 ? c.wrapWidth : free.width;
        // A word wider than the wrap width could make the boxed text shrink even at the right
        // height, which would spoil the comparison.
        ASSERT_LE(free.width, width) << c.text << ": its words must fit the width";
        const auto exact = cache.Get(c.text, 24, c.bold, Align::Left, {width, free.height});
        EXPECT_EQ(exact.height, free.height) << c.text;
        EXPECT_EQ(exact.width, free.width) << c.text;
        const auto tighter = cache.Get(c.text, 24, c.bold, Align::Left, {width, free.height - 1});
        EXPECT_LT(tighter.height, free.height) << c.text;
    }
}

TEST_F(TextCacheTest, FreesWhatIsNoLongerShown) {
    cache.Get("kept", 20, false, Align::Center, {0});
    cache.Get("dropped", 20, false, Align::Center, {0});
    for (int frame = 0; frame < 200; ++frame) {
        cache.Get("kept", 20, false, Align::Center, {0});
        cache.EndFrame();
    }
    EXPECT_EQ(cache.EntryCount(), 1u);
    // Uses more distinct texts than the 1024 allowed below, so keeping every one would fail.
    for (int i = 0; i < 1100; ++i) {  // a label counting up every frame
        cache.Get(std::to_string(i), 20, false, Align::Center, {0});
        cache.EndFrame();
    }
    EXPECT_LE(cache.EntryCount(), 1024u);
}

TEST(TextCache, WithoutAFontDrawsNothingAndSaysSo) {
    testing_support::SoftwareTarget target(8, 8);
    // The log is shared by the whole program, so earlier entries would upset the count of one
    // below.
    Log::Clear();
    TextCache cache(target.Renderer(), "/nonexistent/font.ttf");
    EXPECT_FALSE(cache.HasFont());
    EXPECT_EQ(cache.Get("text", 20, false, Align::Center, {0}).texture, nullptr);
    ASSERT_EQ(Log::Entries().size(), 1u);
    EXPECT_NE(Log::Entries()[0].message.find("--font PATH"), std::string::npos);
}

}  // namespace
}  // namespace engine::sdl
