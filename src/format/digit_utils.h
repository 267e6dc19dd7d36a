#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// A countdown as the three two-digit fields of a clock face.
struct ClockFields {
    std::string hours;
    std::string minutes;
    std::string seconds;

    bool operator==(const ClockFields&) const = default;
};

// Shared short forms of money, counts and durations, and the cap on credited time away.
// Numbers always use a fixed locale with a point as decimal separator, whatever the device's locale.
class DigitUtils {
  public:
    // However long the game was away, no more than this much production is credited.
    static constexpr float MAX_TIME_AWAY_SECONDS = 300.0f;

    static std::string Convert2Currency(double value, bool oneDigitAfterPoint);
    static std::optional<std::string> ConvertSeconds(float totalSeconds);
    static ClockFields ConvertCleanSeconds(float totalSeconds);
    static std::string appendZero(std::int32_t partOfTime);
    static float DecreaseTime(float totalSeconds);
};

}  // namespace game
