/*
 * Checks the raster that turns a line of text into a coverage mask without any renderer: the
 * mask's size and ink, refused input, a missing font, and its sharing of SDL_ttf with a live text
 * cache.
 */
#include "platform/sdl/ttf_text_raster.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/sdl/text_cache.h"
#include "software_target.h"
#include "support/log_lines.h"

namespace engine::sdl {
namespace {

TEST(TtfTextRaster, SetsLinesInTheGameFontAtTheSizeAsked) {
    TtfTextRaster raster(FindDefaultFont());
    ASSERT_TRUE(raster.HasFont()) << "fonts-dejavu-core is installed by scripts/deps.sh";
    const TextMask hours = raster.Render("Hours of play", 17);
    ASSERT_FALSE(hours.Empty());
    // One coverage value per pixel, with no padding between rows.
    EXPECT_EQ(hours.coverage.size(), static_cast<std::size_t>(hours.width * hours.height));
    EXPECT_GE(hours.height, 17);
    // Integer arithmetic: 17 * 3 / 2 is 25, so the height may be 17 to 25.
    EXPECT_LE(hours.height, 17 * 3 / 2);
    EXPECT_EQ(*std::max_element(hours.coverage.begin(), hours.coverage.end()), 255)
        << "no stroke fully inked";
    EXPECT_EQ(*std::min_element(hours.coverage.begin(), hours.coverage.end()), 0)
        << "no space between strokes";

    EXPECT_GT(raster.Render("Hours of play", 34).height, hours.height);
    EXPECT_GT(raster.Render("Hours of play, greedily", 17).width, hours.width);
    EXPECT_EQ(raster.Render("Hours of play", 17).coverage, hours.coverage) << "the same line sets the same";
    EXPECT_TRUE(raster.Render("", 17).Empty());
    EXPECT_TRUE(raster.Render("Hours", 0).Empty());
    EXPECT_TRUE(raster.Render("Hours", 100000).Empty()) << "a size beyond reason is refused, not allocated";
}

TEST(TtfTextRaster, WithoutItsFontSaysSoOnceAndSetsNothing) {
    const std::string missing = "/nonexistent/DejaVuSans.ttf";
    TtfTextRaster raster(missing);
    EXPECT_FALSE(raster.HasFont());
    EXPECT_TRUE(raster.Render("Hours", 17).Empty());
    // Both the constructor and Render meet the missing font, yet only one line may be logged.
    EXPECT_EQ(testing_support::CountLogLines("No font to set text in at " + missing), 1);
}

TEST(TtfTextRaster, LeavesTheWindowsTextRunningWhenItGoes) {
    testing_support::SoftwareTarget target{64, 64};
    TextCache cache{target.Renderer(), FindDefaultFont()};
    { TtfTextRaster chart(FindDefaultFont()); }
    EXPECT_NE(cache.Get("Sell", 32, false, TextLabel::Align::Center, {0}).texture, nullptr);
}

}  // namespace
}  // namespace engine::sdl
