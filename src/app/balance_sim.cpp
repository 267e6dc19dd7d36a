// Plays a new game of the shipped content headless with the greedy player, prints its pacing and the
// shares of its sales and draws its progress; then plays it again as a player who looks in for five
// minutes every two hours, and prints that player's pacing.
//
//   balance_sim [--chart balance.png] [--frame 0.25] [--wait-frame 1] [--hours 48]

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "content/game_content.h"
#include "engine/log.h"
#include "platform/sdl/text_cache.h"
#include "platform/sdl/ttf_text_raster.h"
#include "simulation/balance_chart.h"
#include "simulation/balance_report.h"
#include "simulation/balance_run.h"

namespace {

constexpr double kMostFrameSeconds = 3600;
constexpr double kMostHours = 24 * 365;

struct Options {
    game::BalanceSettings settings;
    std::string chart = "balance.png";
};

// A number above 0 and at most `most`: an endless run or an endless frame is no run.
std::optional<double> PositiveUpTo(const char* text, double most) {
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end != text && *end == '\0' && value > 0 && value <= most ? std::optional(value) : std::nullopt;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; i += 2) {
        const std::string_view flag = argv[i];
        if (i + 1 >= argc) {
            return std::nullopt;
        }
        const char* value = argv[i + 1];
        std::optional<double> number;
        if (flag == "--chart" && *value != '\0') {
            options.chart = value;
        } else if (flag == "--frame" && (number = PositiveUpTo(value, kMostFrameSeconds))) {
            options.settings.frameSeconds = static_cast<float>(*number);
        } else if (flag == "--wait-frame" && (number = PositiveUpTo(value, kMostFrameSeconds))) {
            options.settings.waitFrameSeconds = static_cast<float>(*number);
        } else if (flag == "--hours" && (number = PositiveUpTo(value, kMostHours))) {
            options.settings.maxSeconds = *number * 3600;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    const std::optional<Options> options = Parse(argc, argv);
    if (!options) {
        std::fprintf(stderr,
                     "usage: balance_sim [--chart FILE.png] [--frame S] [--wait-frame S] [--hours H]\n"
                     "  S: seconds above 0, at most %.0f; H: hours above 0, at most %.0f\n",
                     kMostFrameSeconds, kMostHours);
        return 2;
    }
    const game::GameContentLoad load = game::LoadGameContent(game::ShippedAssetDir());
    if (!load.IsUsable()) {
        std::fputs(game::DescribeFindings(load.findings).c_str(), stderr);
        return 1;
    }
    // The game logs every save; only the player's refusals and the game's own errors matter here.
    engine::Log::SetEcho(false);
    engine::sdl::TtfTextRaster text(engine::sdl::FindDefaultFont());
    const game::BalanceRecord record = game::RunBalance(load.content, options->settings);
    game::BalanceSettings visiting = options->settings;
    visiting.visitEverySeconds = 2 * 3600;
    visiting.visitSeconds = 5 * 60;
    // It plays a twenty-fourth of the time, so it is given as many times longer.
    visiting.maxSeconds = options->settings.maxSeconds * 24;
    const game::BalanceRecord visitor = game::RunBalance(load.content, visiting);
    for (const engine::LogEntry& entry : engine::Log::Entries()) {
        if (entry.level != engine::LogLevel::Info) {
            std::fprintf(stderr, "%s\n", entry.message.c_str());
        }
    }
    std::fputs(game::FormatBalanceReport(record, options->settings).c_str(), stdout);
    std::printf("\n\n");
    std::fputs(game::FormatBalancePacing(visitor, visiting).c_str(), stdout);
    if (!game::WriteBalanceChart(record, text, options->chart)) {
        return 1;
    }
    std::printf("\nchart written to %s\n", options->chart.c_str());
    return record.AllOpen() && visitor.AllOpen() ? 0 : 1;
}
