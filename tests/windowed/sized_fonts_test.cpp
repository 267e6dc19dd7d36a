#include "platform/sdl/sized_fonts.h"

#include <gtest/gtest.h>

#include "platform/sdl/text_cache.h"
#include "software_target.h"

namespace engine::sdl {
namespace {

struct SizedFontsTest : testing::Test {
    testing_support::SoftwareTarget target{8, 8};  // starts SDL_ttf
    SizedFonts fonts{FindDefaultFont()};
};

// Labels of three looks drawn in turn, as a screen's are: each look's font is opened once and kept, so
// no font changes its size (which would throw its glyphs away).
TEST_F(SizedFontsTest, OpensEachWeightAndSizeOnce) {
    ASSERT_TRUE(fonts.HasFont()) << "fonts-dejavu-core is installed by scripts/deps.sh";
    const std::size_t first = fonts.OpenCount();
    TTF_Font* small = fonts.At(false, 20);
    TTF_Font* large = fonts.At(false, 30);
    TTF_Font* bold = fonts.At(true, 20);
    for (int round = 0; round < 5; ++round) {
        EXPECT_EQ(fonts.At(false, 20), small);
        EXPECT_EQ(fonts.At(false, 30), large);
        EXPECT_EQ(fonts.At(true, 20), bold);
    }
    EXPECT_EQ(fonts.OpenCount(), first + 3);
    EXPECT_NE(small, large);
    EXPECT_NE(small, bold);
    EXPECT_EQ(TTF_FontHeight(fonts.At(false, 20)), TTF_FontHeight(small));
    EXPECT_GT(TTF_FontHeight(large), TTF_FontHeight(small));
}

TEST_F(SizedFontsTest, KeepsAFewOpenTheMostRecentlyUsed) {
    ASSERT_TRUE(fonts.HasFont());
    TTF_Font* kept = fonts.At(false, 24);
    for (int size = 10; size < 40; ++size) {
        fonts.At(true, size);
        EXPECT_EQ(fonts.At(false, 24), kept) << "in use all along";
    }
    EXPECT_EQ(fonts.FontCount(), SizedFonts::kMaxFonts);
}

TEST(SizedFonts, WithoutAFileHasNoFont) {
    testing_support::SoftwareTarget target(8, 8);
    SizedFonts fonts("/nonexistent/font.ttf");
    EXPECT_FALSE(fonts.HasFont());
    EXPECT_EQ(fonts.At(false, 20), nullptr);
}

}  // namespace
}  // namespace engine::sdl
