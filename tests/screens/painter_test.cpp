/*
 * Draws shapes on a small canvas and reads single pixels back, then goes through the finished
 * control pictures to see that each exists and is not nearly empty.
 */
#include <gtest/gtest.h>

#include "screens/art/control_art.h"
#include "screens/art/painter.h"

namespace game::art {
namespace {

// Pixels lie row by row with alpha in the lowest byte; x and y must be inside the picture, as
// nothing checks them here.
std::uint8_t Alpha(const engine::Picture& picture, int x, int y) {
    return static_cast<std::uint8_t>(picture.pixels[static_cast<std::size_t>(y * picture.width + x)] & 0xff);
}

TEST(Painter, ShapesCoverTheirInsideAndLeaveTheRestClear) {
    Painter painter(32, 32);
    painter.Circle(16, 16, 10.25f, engine::Color::Red());
    painter.RoundedRect(0, 0, 8, 8, 3, engine::Color::Green());
    const auto picture = painter.Finish("test");
    EXPECT_EQ(Alpha(*picture, 16, 16), 255);
    EXPECT_EQ(Alpha(*picture, 30, 30), 0);
    EXPECT_EQ(Alpha(*picture, 0, 0), 0);  // the rounded corner is cut away
    EXPECT_EQ(Alpha(*picture, 4, 4), 255);
    // The centre pixel, row 16 of 32 and column 16: red fills the top byte and alpha the lowest.
    EXPECT_EQ(picture->pixels[16 * 32 + 16], 0xff0000ffu);
    // The rim is at 16 + 10.25 = 26.25, within pixel 26, so its alpha must be neither 0 nor 255.
    const std::uint8_t edge = Alpha(*picture, 26, 16);  // on the circle's rim: partly covered
    EXPECT_GT(edge, 0);
    EXPECT_LT(edge, 255);
}

TEST(ControlArt, EveryControlPictureHasPixelsToShow) {
    const ControlArt& art = Controls();
    for (const auto& picture :
         {art.panel,     art.pill,         art.circle,         art.triangle, art.glow,
          art.speaker,   art.speakerOff,   art.note,           art.noteOff,  art.lightning,
          art.coins,     art.tune,         art.reel,           art.cross,    art.plus,
          art.minus,     art.lock,         art.pickaxe,        art.scales,   art.splash,
          art.ingot,     art.nut,          art.crate,          art.map,      art.arrowUp,
          art.swap,      art.upgradeReady, art.upgradeBlocked, art.nodeGlow, art.nodeDone,
          art.background}) {
        ASSERT_NE(picture, nullptr);
        int opaque = 0;
        for (std::uint32_t pixel : picture->pixels) {
            // Counts pixels more than half opaque, so a faint haze alone does not pass.
            opaque += (pixel & 0xff) > 128 ? 1 : 0;
        }
        // More than a twentieth must count: a 64 by 64 picture needs over 204 such pixels.
        EXPECT_GT(opaque, picture->width * picture->height / 20) << picture->name;
    }
    EXPECT_EQ(art.panel->border[0], 22);
}

}  // namespace
}  // namespace game::art
