/*
 * Checks DateTime, a count of 100-nanosecond ticks from the start of year 1 together with a kind.
 * The tests cover the way from civil fields to ticks and back, the clamping of ticks out of range,
 * differences in seconds, and the clock behind Now. That clock's source and the TZ variable are
 * shared by the whole process, so a test that changes either must put it back before the next one
 * runs.
 */
#include "engine/date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

TEST(DateTime, CivilDatesMatchDotNetTicks) {
    struct Case {
        int year;
        unsigned month, day;
        int hour, minute, second;
        std::int64_t ticks;
    };
    // Ticks as .NET's DateTime(year, month, day, hour, minute, second).Ticks gives them.
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 0},
        {1970, 1, 1, 0, 0, 0, 621'355'968'000'000'000},
        {2000, 2, 29, 12, 30, 15, 630'874'242'150'000'000},
        {9999, 12, 31, 23, 59, 59, DateTime::kMaxTicks - 9'999'999},
    };
    // The leap day case is 730,178 whole days of 864,000,000,000 ticks plus 45,015 seconds of
    // 10,000,000 ticks. The last case is the start of the final second, which lies 9,999,999 ticks
    // before the greatest value.
    for (const auto& c : cases) {
        const DateTime date =
            DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second, DateTimeKind::Local);
        EXPECT_EQ(date.Ticks(), c.ticks) << c.year;
        EXPECT_EQ(date.Kind(), DateTimeKind::Local);
        EXPECT_EQ(date.Year(), c.year);
        EXPECT_EQ(date.Month(), static_cast<int>(c.month));
        EXPECT_EQ(date.Day(), static_cast<int>(c.day));
        EXPECT_EQ(date.Hour(), c.hour);
        EXPECT_EQ(date.Minute(), c.minute);
        EXPECT_EQ(date.Second(), c.second);
    }
}

TEST(DateTime, ZeroDateAndClampedTicks) {
    const DateTime zero;
    EXPECT_EQ(zero.Ticks(), 0);
    EXPECT_EQ(zero.Kind(), DateTimeKind::Unspecified);
    // Ticks below zero become zero and ticks above the greatest value become that value; neither
    // is an error.
    EXPECT_EQ(DateTime(-5, DateTimeKind::Utc).Ticks(), 0);
    EXPECT_EQ(DateTime(DateTime::kMaxTicks + 1, DateTimeKind::Utc).Ticks(), DateTime::kMaxTicks);
    // The kind is part of the value: a save must give back the same kind it was given.
    EXPECT_NE(DateTime(7, DateTimeKind::Utc), DateTime(7, DateTimeKind::Local));
}

TEST(DateTime, SecondsBetweenIgnoresKindsAndKeepsTheSign) {
    const DateTime earlier = DateTime::FromCivil(2024, 3, 1, 23, 59, 0, DateTimeKind::Local);
    const DateTime later = DateTime::FromCivil(2024, 3, 2, 0, 1, 30, DateTimeKind::Utc);
    // One minute to midnight plus 90 seconds after it makes 150. The two kinds differ, and no zone
    // offset is added for that.
    EXPECT_DOUBLE_EQ(SecondsBetween(earlier, later), 150.0);
    EXPECT_DOUBLE_EQ(SecondsBetween(later, earlier), -150.0);
    EXPECT_DOUBLE_EQ(SecondsBetween(DateTime(0, DateTimeKind::Local), DateTime(5, DateTimeKind::Local)),
                     5e-7);
}

TEST(DateTime, NowComesFromTheSourceTestsSet) {
    const DateTime fixed = DateTime::FromCivil(2023, 7, 14, 8, 0, 0, DateTimeKind::Local);
    DateTime::SetNowSource([fixed] { return fixed; });
    EXPECT_EQ(DateTime::Now(), fixed);
    // An empty source brings the system clock back. Without this, later tests would go on seeing
    // the fixed date.
    DateTime::SetNowSource({});
    EXPECT_NE(DateTime::Now(), fixed);
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
}

// Sets the process time zone for one test and puts the old one back.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        // The text is copied because setenv may overwrite or free what getenv points at.
        if (const char* old = std::getenv("TZ")) {
            old_ = old;
        }
        setenv("TZ", zone, 1);
        // The C library takes up the new TZ value here.
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }

  private:
    // Empty when TZ was not set at all, which is not the same as set to an empty text: the
    // destructor then removes the variable.
    std::optional<std::string> old_;
};

TEST(DateTime, SystemNowIsLocalWallClockTime) {
    struct Case {
        const char* zone;
        std::int64_t offsetSeconds;
    };
    // POSIX zone strings count west of Greenwich as positive: "X-5:30" is five and a half hours east.
    const Case cases[] = {{"UTC0", 0}, {"XST-5:30", 19'800}, {"YST8", -28'800}};
    for (const auto& c : cases) {
        // Must live to the end of the loop body, since SystemNow reads the zone that is set when
        // it is called.
        ScopedTimeZone zone(c.zone);
        const auto utcSeconds = std::chrono::duration_cast<std::chrono::seconds>(
                                    std::chrono::system_clock::now().time_since_epoch())
                                    .count();
        const DateTime now = DateTime::SystemNow();
        const double expected = static_cast<double>(utcSeconds + c.offsetSeconds);
        const double got = SecondsBetween(DateTime::FromCivil(1970, 1, 1, 0, 0, 0, DateTimeKind::Local), now);
        // The clock is read twice, so the two may differ slightly. A minute's slack is still far
        // below the smallest nonzero offset, 19,800 seconds, so a wrong zone shows.
        EXPECT_NEAR(got, expected, 60.0) << c.zone;
        EXPECT_EQ(now.Kind(), DateTimeKind::Local);
    }
}

}  // namespace
}  // namespace engine
