#include "format/digit_utils.h"

#include <charconv>
#include <cmath>
#include <string_view>

#include "engine/log.h"

namespace game {

namespace {

constexpr std::string_view kWrongParams = " Wrong params totalseconds: ";

// std::to_chars ignores every locale, so a comma-decimal device still shows "1.5k".
std::string FormatDecimals(double value, int maxDecimals) {
    // Wide enough for the largest double written out in full.
    char buffer[400];
    // to_chars rounds the exact binary value; an exact tie goes to the even digit.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, maxDecimals).ptr;
    std::string text(buffer, end);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    // A tiny negative amount rounds to nothing; "-0" on a label would read as a debt.
    if (text == "-0") {
        text = "0";
    }
    return text;
}

std::string FormatFloat(float value) {
    char buffer[32];
    return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

struct DurationParts {
    std::int64_t days;
    std::int32_t hours;
    std::int32_t minutes;
    std::int32_t seconds;
};

// Parts truncate toward zero, so a negative duration has negative parts.
std::optional<DurationParts> SplitDuration(float totalSeconds) {
    const double milliseconds = static_cast<double>(totalSeconds) * 1000.0;
    // NaN, infinities and durations past the 64-bit millisecond range cannot be split.
    if (!(std::abs(milliseconds) < 9.0e18)) {
        engine::Log::Info(std::string(kWrongParams) + FormatFloat(totalSeconds));
        return std::nullopt;
    }
    const std::int64_t ms = std::llround(milliseconds);
    return DurationParts{
        ms / 86'400'000,
        static_cast<std::int32_t>(ms / 3'600'000 % 24),
        static_cast<std::int32_t>(ms / 60'000 % 60),
        static_cast<std::int32_t>(ms / 1000 % 60),
    };
}

}  // namespace

std::string DigitUtils::Convert2Currency(double value, bool oneDigitAfterPoint) {
    const int decimals = oneDigitAfterPoint ? 1 : 2;
    // Negative values stay unshortened; a NaN fails every test and falls through.
    if (value < 1e3) {
        return FormatDecimals(value, decimals);
    }
    if (value < 1e6) {
        return FormatDecimals(value / 1e3, decimals) + "k";
    }
    if (value < 1e9) {
        return FormatDecimals(value / 1e6, decimals) + "m";
    }
    if (value < 1e12) {
        return FormatDecimals(value / 1e9, decimals) + "b";
    }
    if (value >= 1e12) {
        return FormatDecimals(value / 1e12, 2) + "t";
    }
    return FormatDecimals(value, 2);
}

std::optional<std::string> DigitUtils::ConvertSeconds(float totalSeconds) {
    const auto parts = SplitDuration(totalSeconds);
    if (!parts) {
        return std::nullopt;
    }
    const auto [d, h, m, s] = *parts;
    const auto word = [](std::int64_t number, const char* unit) { return std::to_string(number) + unit; };
    if (d < 1 && h < 1) {
        if (m >= 1) {
            return s == 0 ? word(m, "m") : word(m, "m ") + word(s, "s");
        }
        if (s >= 0) {
            return word(s, "s");
        }
        engine::Log::Info(std::string(kWrongParams) + FormatFloat(totalSeconds));
        return std::nullopt;
    }
    // Once days are shown the hours always follow; seconds only appear next to a non-zero minutes part.
    std::string text = d >= 1 ? word(d, "d ") + word(h, "h") : word(h, "h");
    if (m != 0) {
        text += " " + word(m, "m");
        if (s != 0) {
            text += " " + word(s, "s");
        }
    }
    return text;
}

ClockFields DigitUtils::ConvertCleanSeconds(float totalSeconds) {
    const auto parts = SplitDuration(totalSeconds).value_or(DurationParts{0, 0, 0, 0});
    return {appendZero(parts.hours), appendZero(parts.minutes), appendZero(parts.seconds)};
}

std::string DigitUtils::appendZero(std::int32_t partOfTime) {
    if (partOfTime == 0) {
        return "00";
    }
    if (partOfTime > 9) {
        return std::to_string(partOfTime);
    }
    return "0" + std::to_string(partOfTime);
}

float DigitUtils::DecreaseTime(float totalSeconds) {
    // A NaN span would slip past every "at most" test downstream, so it credits nothing.
    if (std::isnan(totalSeconds)) {
        return 0.0f;
    }
    return totalSeconds < MAX_TIME_AWAY_SECONDS ? totalSeconds : MAX_TIME_AWAY_SECONDS;
}

}  // namespace game
