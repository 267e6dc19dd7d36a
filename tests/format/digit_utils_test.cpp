/*
 * Checks the texts made for money and durations, the zero padding of clock parts and the cap on
 * time away. Tables pair inputs with expected results, and the main currency table is run twice,
 * the second time under a locale with a decimal comma, to show that the texts do not depend on it.
 */
#include "format/digit_utils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <locale>
#include <span>
#include <string>

#include "engine/log.h"

namespace game {

namespace {

struct CurrencyCase {
    double value;
    const char* twoDigits;
    const char* oneDigit;
};

// The unit is chosen before rounding, so 999.99 becomes 1000 rather than 1k, and 999999 becomes
// 1000k. Trailing zeros are dropped, trillions are the largest unit and keep two decimals even in
// the short form, and negative amounts are not shortened.
constexpr CurrencyCase kCurrencyCases[] = {
    {0, "0", "0"},
    {0.123, "0.12", "0.1"},
    {999.456, "999.46", "999.5"},
    {999.99, "999.99", "1000"},
    {1000, "1k", "1k"},
    {1234, "1.23k", "1.2k"},
    {999999, "1000k", "1000k"},
    {1500000, "1.5m", "1.5m"},
    {12345678, "12.35m", "12.3m"},
    {2000000000, "2b", "2b"},
    {3456000000000, "3.46t", "3.46t"},
    {7500000000000000, "7500t", "7500t"},
    {-5000, "-5000", "-5000"},
};

void ExpectCurrencyTexts(std::span<const CurrencyCase> cases) {
    for (const auto& c : cases) {
        EXPECT_EQ(DigitUtils::Convert2Currency(c.value, false), c.twoDigits) << c.value;
        EXPECT_EQ(DigitUtils::Convert2Currency(c.value, true), c.oneDigit) << c.value;
    }
}

}  // namespace

TEST(Convert2Currency, ShortensByMagnitude) {
    ExpectCurrencyTexts(kCurrencyCases);
}

// The positive inputs are exact in binary, so their halfway cases are true ties: 0.125 goes to
// 0.12 and 0.375 to 0.38, each to the even digit. A negative value that rounds to zero must also
// lose its sign.
TEST(Convert2Currency, ExactHalfwayValuesRoundToEvenAndTinyNegativesShowZero) {
    const CurrencyCase cases[] = {
        {0.125, "0.12", "0.1"},  {0.375, "0.38", "0.4"}, {1250, "1.25k", "1.2k"},
        {1750, "1.75k", "1.8k"}, {-0.001, "0", "0"},
    };
    ExpectCurrencyTexts(cases);
}

TEST(Convert2Currency, IgnoresACommaDecimalGlobalLocale) {
    const char* const names[] = {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8", "nl_NL.UTF-8"};
    // Copied into a string because a later setlocale call may overwrite the text it returns.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    const char* installed = nullptr;
    for (const char* name : names) {
        if (std::setlocale(LC_ALL, name) != nullptr && std::string(std::localeconv()->decimal_point) == ",") {
            installed = name;
            break;
        }
    }
    if (installed == nullptr) {
        // The loop can leave a locale without a decimal comma set, so the old one is put back here
        // too.
        std::setlocale(LC_ALL, previousC.c_str());
        GTEST_SKIP() << "no comma-decimal locale installed";
    }
    // This also sets the C locale, as the new locale has a name; restoring the C one last keeps
    // the saved setting.
    const std::locale previous = std::locale::global(std::locale(installed));
    ExpectCurrencyTexts(kCurrencyCases);
    std::locale::global(previous);
    std::setlocale(LC_ALL, previousC.c_str());
}

struct DurationCase {
    float totalSeconds;
    const char* words;  // nullptr: no text
    ClockFields clock;
};

TEST(DurationFormats, WordsAndClockFields) {
    // Fractions are cut, so 59.6 gives 59s. Seconds appear beside hours only when there are
    // minutes: 3605 is 1h, but 7322 is 2h 2m 2s. With days, the hours are shown even at zero. The
    // clock fields leave days out, so 86401 gives 00, 00, 01.
    const DurationCase cases[] = {
        {0, "0s", {"00", "00", "00"}},           {59.6f, "59s", {"00", "00", "59"}},
        {60, "1m", {"00", "01", "00"}},          {125, "2m 5s", {"00", "02", "05"}},
        {3605, "1h", {"01", "00", "05"}},        {3660, "1h 1m", {"01", "01", "00"}},
        {7322, "2h 2m 2s", {"02", "02", "02"}},  {86401, "1d 0h", {"00", "00", "01"}},
        {86460, "1d 0h 1m", {"00", "01", "00"}}, {191229, "2d 5h 7m 9s", {"05", "07", "09"}},
        {90000, "1d 1h", {"01", "00", "00"}},    {-5, nullptr, {"00", "00", "0-5"}},
    };
    for (const auto& c : cases) {
        const auto words = DigitUtils::ConvertSeconds(c.totalSeconds);
        // Tested first, as comparing text with a null pointer would read through it.
        if (c.words == nullptr) {
            EXPECT_EQ(words, std::nullopt) << c.totalSeconds;
        } else {
            EXPECT_EQ(words, c.words) << c.totalSeconds;
        }
        EXPECT_EQ(DigitUtils::ConvertCleanSeconds(c.totalSeconds), c.clock) << c.totalSeconds;
    }
}

TEST(DurationFormats, NegativeSecondsAreLoggedAsWrong) {
    // Emptied so that an entry from an earlier test cannot satisfy the check.
    engine::Log::Clear();
    EXPECT_EQ(DigitUtils::ConvertSeconds(-5), std::nullopt);
    EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Info, " Wrong params totalseconds: -5"));
}

TEST(DurationFormats, UnsplittableSecondsGiveNoTextAndZeroFields) {
    const float inputs[] = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                            -std::numeric_limits<float>::infinity(), 1e30f};
    for (float input : inputs) {
        engine::Log::Clear();
        EXPECT_EQ(DigitUtils::ConvertSeconds(input), std::nullopt) << input;
        EXPECT_EQ(DigitUtils::ConvertCleanSeconds(input), (ClockFields{"00", "00", "00"})) << input;
        EXPECT_FALSE(engine::Log::Entries().empty()) << input;
    }
}

TEST(AppendZero, PadsSingleDigits) {
    const std::pair<int, const char*> cases[] = {{0, "00"},  {7, "07"},  {9, "09"},
                                                 {10, "10"}, {59, "59"}, {-5, "0-5"}};
    for (const auto& [part, text] : cases) {
        EXPECT_EQ(DigitUtils::appendZero(part), text) << part;
    }
}

TEST(DecreaseTime, CapsTimeAwayAtFiveMinutes) {
    EXPECT_EQ(DigitUtils::MAX_TIME_AWAY_SECONDS, 300.0f);
    // The cap works on the upper side alone: 7200 becomes 300, while -3 passes unchanged.
    const std::pair<float, float> cases[] = {{42, 42}, {300, 300}, {7200, 300}, {-3, -3}};
    for (const auto& [input, credited] : cases) {
        EXPECT_EQ(DigitUtils::DecreaseTime(input), credited) << input;
    }
    EXPECT_EQ(DigitUtils::DecreaseTime(std::numeric_limits<float>::quiet_NaN()), 0.0f);
}

}  // namespace game
