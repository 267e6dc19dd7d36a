#include "platform/draw/text_fit.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
