#include "format/shown_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace game {
namespace {

TEST(ShownText, MakesTheTextAgainOnlyWhenTheValueChanges) {
    ShownText<float> shown;
    int made = 0;
    const auto make = [&made](float value) {
        ++made;
        return std::to_string(static_cast<int>(value));
    };
    EXPECT_EQ(shown.Of(3, make), "3");
    EXPECT_EQ(shown.Of(3, make), "3");
    EXPECT_EQ(made, 1);
    EXPECT_EQ(shown.Of(4, make), "4");
    EXPECT_EQ(shown.Of(3, make), "3");
    EXPECT_EQ(made, 3);
    // A value equal to nothing, not even itself, is never taken for the last one.
    shown.Of(NAN, make);
    shown.Of(NAN, make);
    EXPECT_EQ(made, 5);
}

}  // namespace
}  // namespace game
