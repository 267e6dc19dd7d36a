/*
 * Converts between calendar dates and 100-nanosecond ticks by way of std::chrono's day count,
 * shifting by a fixed number of days because the two count from different dates. Now() asks a
 * replaceable source first and falls back to the system clock.
 */
#include "engine/date_time.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace engine {

namespace {

// Days from 0001-01-01 to 1970-01-01, where the system clock counts from.
constexpr std::int64_t kDaysBeforeUnixEpoch = 719'162;

// A function-local static is built on first use, so even a call made during static initialisation
// finds it ready.
std::function<DateTime()>& NowSource() {
    static std::function<DateTime()> source;
    return source;
}

std::chrono::year_month_day CivilDate(std::int64_t ticks) {
    // The division drops the time of day. Ticks are clamped to zero or more, so it rounds down:
    // tick 0 gives day -719162, which is 0001-01-01.
    const auto days = std::chrono::days(ticks / DateTime::kTicksPerDay - kDaysBeforeUnixEpoch);
    return std::chrono::year_month_day(std::chrono::sys_days(days));
}

}  // namespace

DateTime DateTime::FromCivil(int year, unsigned month, unsigned day, int hour, int minute, int second,
                             DateTimeKind kind) {
    const std::chrono::sys_days date = std::chrono::year_month_day(
        std::chrono::year(year), std::chrono::month(month), std::chrono::day(day));
    // For 1970-01-02 the chrono count is 1, so this gives 719163 days.
    const std::int64_t days = date.time_since_epoch().count() + kDaysBeforeUnixEpoch;
    const std::int64_t seconds = static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second;
    return DateTime(days * kTicksPerDay + seconds * kTicksPerSecond, kind);
}

DateTime DateTime::Now() {
    const auto& source = NowSource();
    return source ? source() : SystemNow();
}

void DateTime::SetNowSource(std::function<DateTime()> source) {
    NowSource() = std::move(source);
}

DateTime DateTime::SystemNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    const auto now = std::chrono::system_clock::now();
    const std::int64_t utcTicks = std::chrono::duration_cast<Ticks>(now.time_since_epoch()).count();
    // The same reading supplies both the ticks and the zone offset, so the offset is the one in
    // force at that very moment, summer time included.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC, so adding it turns UTC into local time: 3600 one hour
    // east, negative to the west.
    const std::int64_t offsetTicks = static_cast<std::int64_t>(local.tm_gmtoff) * kTicksPerSecond;
    return DateTime(kDaysBeforeUnixEpoch * kTicksPerDay + utcTicks + offsetTicks, DateTimeKind::Local);
}

int DateTime::Year() const {
    return static_cast<int>(CivilDate(ticks_).year());
}

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(CivilDate(ticks_).day()));
}

double SecondsBetween(DateTime from, DateTime to) {
    return static_cast<double>(to.Ticks() - from.Ticks()) / static_cast<double>(DateTime::kTicksPerSecond);
}

}  // namespace engine
