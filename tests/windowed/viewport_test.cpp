/*
 * Checks how a viewport scales the design area to fit a window, centres it, and converts points
 * both ways. The design's y grows upwards and pixel y downwards, so design (0, 1920) maps to the
 * top left.
 */
#include "platform/draw/viewport.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine::sdl {
namespace {

struct FitCase {
    const char* name;
    Vec2 pixels;
    float scale;
    Vec2 offset;
};

// Named in test names and in CTest's list.
void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.name;
}

class ViewportFit : public testing::TestWithParam<FitCase> {};

TEST_P(ViewportFit, ScalesToFitCentresAndMapsBothWays) {
    const FitCase& c = GetParam();
    const Viewport viewport = Viewport::Fit({1080, 1920}, c.pixels);
    EXPECT_FLOAT_EQ(viewport.scale, c.scale);
    EXPECT_NEAR(viewport.offset.x, c.offset.x, 1e-3);
    EXPECT_NEAR(viewport.offset.y, c.offset.y, 1e-3);
    // The design area's top left is the offset; its bottom right the far corner of the fitted area.
    const Vec2 topLeft = viewport.ToPixels({0, 1920});
    EXPECT_NEAR(topLeft.x, c.offset.x, 1e-3);
    EXPECT_NEAR(topLeft.y, c.offset.y, 1e-3);
    const Vec2 bottomRight = viewport.ToPixels({1080, 0});
    // The tolerance is wider here because the larger coordinates carry more float error.
    EXPECT_NEAR(bottomRight.x, c.offset.x + 1080 * c.scale, 1e-2);
    EXPECT_NEAR(bottomRight.y, c.offset.y + 1920 * c.scale, 1e-2);
    const Vec2 back = viewport.ToDesign(viewport.ToPixels({123, 456}));
    EXPECT_NEAR(back.x, 123, 1e-2);
    EXPECT_NEAR(back.y, 456, 1e-2);
}

// The smaller ratio decides the scale. For 900 by 960 it is min(0.83, 0.5) = 0.5; the design is
// then 540 wide, and the spare 360 pixels split into 180 on each side. For 540 by 1200 the spare
// 240 go 120 above and 120 below.
INSTANTIATE_TEST_SUITE_P(Windows, ViewportFit,
                         testing::Values(FitCase{"TheDesignsOwnShape", {540, 960}, 0.5f, {0, 0}},
                                         FitCase{"WideWithBarsAtTheSides", {900, 960}, 0.5f, {180, 0}},
                                         FitCase{"TallWithBarsAboveAndBelow", {540, 1200}, 0.5f, {0, 120}},
                                         FitCase{"HighDpiPixels", {2160, 3840}, 2.0f, {0, 0}}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace engine::sdl
