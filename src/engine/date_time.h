#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// The numbers are those .NET stores in the top two bits of a serialized date.
enum class DateTimeKind : std::uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A date as .NET keeps it: 100-nanosecond ticks since 0001-01-01 00:00:00 and what clock they are on.
class DateTime {
  public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = 86'400 * kTicksPerSecond;
    // 9999-12-31 23:59:59.9999999, the last tick .NET accepts.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    // The zero date, 0001-01-01 00:00:00, of no kind.
    constexpr DateTime() = default;
    // Ticks outside 0..kMaxTicks are clamped; code reading outside data checks the range first.
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind)
        : ticks_(ticks < 0 ? 0 : (ticks > kMaxTicks ? kMaxTicks : ticks)), kind_(kind) {}

    // A date of the proleptic Gregorian calendar; the year is 1 to 9999.
    static DateTime FromCivil(int year, unsigned month, unsigned day, int hour, int minute, int second,
                              DateTimeKind kind);

    // Local wall-clock time (kind Local), or whatever the source set for tests returns.
    static DateTime Now();
    // Replaces the clock behind Now(); an empty function puts the system clock back.
    static void SetNowSource(std::function<DateTime()> source);
    // Local wall-clock time from the system clock and the local time-zone offset.
    static DateTime SystemNow();

    constexpr std::int64_t Ticks() const { return ticks_; }
    constexpr DateTimeKind Kind() const { return kind_; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TicksOfDay() / (3600 * kTicksPerSecond)); }
    int Minute() const { return static_cast<int>(TicksOfDay() / (60 * kTicksPerSecond) % 60); }
    int Second() const { return static_cast<int>(TicksOfDay() / kTicksPerSecond % 60); }

    // Equal dates have the same ticks and the same kind, so a save keeps both.
    bool operator==(const DateTime&) const = default;

  private:
    constexpr std::int64_t TicksOfDay() const { return ticks_ % kTicksPerDay; }

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// `to` minus `from` in seconds, ignoring the kinds, as .NET subtracts dates.
double SecondsBetween(DateTime from, DateTime to);

}  // namespace engine
