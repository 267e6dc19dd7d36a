// A backend's fingers get the lowest free ids above the mouse's, reused once let go, however many are
// down at once: an input script may put thousands down on one frame.
#include "engine/pointer_feed.h"

#include <gtest/gtest.h>

#include "engine/engine.h"

namespace engine {
namespace {

TEST(PointerFeed, ManyFingersGetTheLowestFreeIdsAndReuseThemOnceLetGo) {
    Engine engine{EngineSettings{.screenSize = {1000, 1000}}};
    PointerFeed feed(engine);
    constexpr int kFingers = 3000;
    const auto down = [&](std::int64_t finger) {
        feed.Finger({7, finger}, PointerFeed::Phase::Down, {1, 1});
    };
    const auto up = [&](std::int64_t finger) { feed.Finger({7, finger}, PointerFeed::Phase::Up, {1, 1}); };
    for (int finger = 0; finger < kFingers; ++finger) {
        down(finger);
    }
    EXPECT_EQ(engine.GetInput().TouchCount(), kFingers);
    EXPECT_TRUE(feed.IsHeld(1));
    EXPECT_TRUE(feed.IsHeld(kFingers));
    EXPECT_FALSE(feed.IsHeld(kFingers + 1));

    // Every other finger lets go (ids 2, 4, ...); new ones take those, lowest first, then go on above.
    for (int finger = 1; finger < kFingers; finger += 2) {
        up(finger);
    }
    EXPECT_FALSE(feed.IsHeld(2));
    for (int finger = kFingers; finger < kFingers + kFingers / 2 + 1; ++finger) {
        down(finger);
    }
    for (int id = 1; id <= kFingers + 1; ++id) {
        EXPECT_TRUE(feed.IsHeld(id)) << id;
    }
    EXPECT_FALSE(feed.IsHeld(kFingers + 2));

    // Letting go of all starts the ids again from the first.
    feed.ReleaseAll();
    down(99999);
    EXPECT_TRUE(feed.IsHeld(1));
    EXPECT_FALSE(feed.IsHeld(2));
}

}  // namespace
}  // namespace engine
