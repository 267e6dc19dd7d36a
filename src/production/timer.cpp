/*
 * Counts timeStart down by frame time, writing what is left as text and the elapsed share as a
 * fill. OnStart takes onePercent from timeStart once, before the countdown alters it. Either
 * display may be absent.
 */
#include "production/timer.h"

#include <charconv>
#include <cstdint>

#include "engine/log.h"
#include "format/rounding.h"

namespace game {

void Timer::OnStart() {
    onePercent = timeStart / 100;
}

void Timer::OnUpdate() {
    // The negated test stops on NaN as well as at zero.
    if (!(timeStart > 0)) {
        return;
    }
    passedTime += DeltaTime();
    timeStart -= DeltaTime();
    if (timeText != nullptr) {
        timeText->text = ConvertSeconds(RoundHalfToEven(timeStart));
    }
    if (progressBar != nullptr) {
        // With a 60 second start onePercent is 0.6, so 30 passed seconds give 0.5.
        progressBar->SetFillAmount(passedTime / onePercent / 100);
    }
}

std::string Timer::ConvertSeconds(float totalSeconds) {
    // Past this many seconds the whole days no longer fit a 64-bit count.
    constexpr float kLongest = 9.0e18f;
    if (!(totalSeconds >= 1 && totalSeconds < kLongest)) {
        char buffer[32];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, totalSeconds).ptr;
        engine::Log::Info(" Wrong params totalseconds: " + std::string(buffer, end));
        return {};
    }
    const auto total = static_cast<std::int64_t>(totalSeconds);
    const std::int64_t days = total / 86400;
    // 3725 seconds become 1 hour, 2 minutes and 5 seconds: 3725 / 60 is 62, and % 60 leaves 2.
    const std::int64_t hours = total / 3600 % 24;
    const std::int64_t minutes = total / 60 % 60;
    const std::int64_t seconds = total % 60;
    std::string text = std::to_string(seconds) + "s";
    if (days >= 1 || hours >= 1 || minutes >= 1) {
        text = std::to_string(minutes) + "m " + text;
    }
    if (days >= 1 || hours >= 1) {
        text = std::to_string(hours) + "h " + text;
    }
    if (days >= 1) {
        text = std::to_string(days) + "d " + text;
    }
    return text;
}

}  // namespace game
