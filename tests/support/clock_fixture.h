#pragma once

#include <cstdint>

#include "engine/date_time.h"
#include "support/booster_fixture.h"

namespace testing_support {

// An afternoon, well clear of midnight, which the pause stamp reserves for time already credited.
inline engine::DateTime Now() {
    return engine::DateTime::FromCivil(2026, 5, 4, 13, 30, 0, engine::DateTimeKind::Local);
}

inline engine::DateTime SecondsBefore(double seconds) {
    const auto ticks = static_cast<std::int64_t>(seconds * engine::DateTime::kTicksPerSecond);
    return engine::DateTime(Now().Ticks() - ticks, engine::DateTimeKind::Local);
}

// Every test starts at Now() on the wall clock, boosters idle, and leaves the system clock back.
class FixedClock : public IdleBoosters {
  protected:
    void SetUp() override {
        IdleBoosters::SetUp();
        SetNow(Now());
    }
    void TearDown() override {
        engine::DateTime::SetNowSource({});
        IdleBoosters::TearDown();
    }
    static void SetNow(engine::DateTime now) {
        engine::DateTime::SetNowSource([now] { return now; });
    }
};

}  // namespace testing_support
