#include "simulation/balance_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/png_writer.h"
#include "scene/art/painter.h"
#include "simulation/balance_share_panel.h"
#include "simulation/pixel_font.h"

namespace game {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 980;
constexpr float kLeft = 110;
constexpr float kRight = kWidth - 90;
constexpr float kTop = 110;
constexpr float kBottom = 640;
// The shares of the sales, below the hours' labels.
constexpr float kSharesTop = 760;
constexpr float kSharesBottom = kHeight - 30;
constexpr int kTextScale = 2;

constexpr engine::Color kBackground{0.98f, 0.98f, 0.96f, 1};
constexpr engine::Color kGrid{0.85f, 0.85f, 0.82f, 1};
constexpr engine::Color kInk{0.2f, 0.2f, 0.22f, 1};
constexpr engine::Color kMoney{0.16f, 0.38f, 0.72f, 1};
constexpr engine::Color kOpened{0.86f, 0.45f, 0.1f, 1};
constexpr engine::Color kLevel{0.3f, 0.62f, 0.3f, 1};

// A power of ten as the game writes money: 100, 1K, 10M.
std::string Decade(int exponent) {
    static constexpr std::array<const char*, 5> kSuffixes = {"", "K", "M", "B", "T"};
    const auto group = static_cast<std::size_t>(std::min(exponent / 3, 4));
    return "1" + std::string(static_cast<std::size_t>(exponent) - group * 3, '0') + kSuffixes[group];
}

// Where game time and values fall on the picture.
struct Axes {
    double hours = 1;
    int lowDecade = 0;
    int highDecade = 1;
    int entities = 1;

    float X(double seconds) const {
        return kLeft + static_cast<float>(seconds / 3600 / hours) * (kRight - kLeft);
    }
    float MoneyY(double money) const {
        const double decade = std::log10(std::max(money, 1.0));
        const double t = (std::clamp(decade, double(lowDecade), double(highDecade)) - lowDecade) /
                         (highDecade - lowDecade);
        return kBottom - static_cast<float>(t) * (kBottom - kTop);
    }
    float OpenedY(int opened) const {
        return kBottom - static_cast<float>(opened) / static_cast<float>(entities) * (kBottom - kTop);
    }
};

Axes AxesFor(const BalanceRecord& record) {
    Axes axes;
    axes.hours = std::max(1.0, std::ceil(record.seconds / 3600));
    double least = 0;
    double most = 1;
    for (const BalanceSample& sample : record.samples) {
        if (sample.made > 0) {
            least = least > 0 ? std::min(least, sample.made) : sample.made;
        }
        most = std::max(most, sample.made);
    }
    axes.lowDecade = std::max(0, static_cast<int>(std::floor(std::log10(std::max(least, 1.0)))));
    axes.highDecade = std::max(axes.lowDecade + 1, static_cast<int>(std::ceil(std::log10(most))));
    axes.entities = std::max(1, record.entityCount);
    return axes;
}

void DrawGrid(art::Painter& painter, const Axes& axes) {
    const int hourStep = axes.hours > 16 ? 2 : 1;
    for (int hour = 0; hour <= static_cast<int>(axes.hours); hour += hourStep) {
        const float x = axes.X(hour * 3600.0);
        painter.Line({x, kTop}, {x, kBottom}, 1, kGrid);
        const std::string label = std::to_string(hour);
        PixelFont::Draw(painter, x - PixelFont::Width(label, kTextScale) / 2, kBottom + 12, label, kTextScale,
                        kInk);
    }
    for (int decade = axes.lowDecade; decade <= axes.highDecade; ++decade) {
        const float y = axes.MoneyY(std::pow(10.0, decade));
        painter.Line({kLeft, y}, {kRight, y}, 1, kGrid);
        const std::string label = Decade(decade);
        PixelFont::Draw(painter, kLeft - 12 - PixelFont::Width(label, kTextScale), y - 7, label, kTextScale,
                        kMoney);
    }
    for (int opened = 0; opened <= axes.entities; opened += 20) {
        PixelFont::Draw(painter, kRight + 12, axes.OpenedY(opened) - 7, std::to_string(opened), kTextScale,
                        kOpened);
    }
    painter.Line({kLeft, kBottom}, {kRight, kBottom}, 2, kInk);
    painter.Line({kLeft, kTop}, {kLeft, kBottom}, 2, kInk);
    painter.Line({kRight, kTop}, {kRight, kBottom}, 2, kInk);
}

void DrawLevels(art::Painter& painter, const Axes& axes, const BalanceRecord& record) {
    for (const BalanceLevel& level : record.levels) {
        if (level.level <= 1) {
            continue;
        }
        const float x = axes.X(level.seconds);
        painter.Line({x, kTop}, {x, kBottom}, 2, kLevel);
        const std::string label = "L" + std::to_string(level.level);
        PixelFont::Draw(painter, x - PixelFont::Width(label, kTextScale) / 2, kTop - 22, label, kTextScale,
                        kLevel);
    }
}

void DrawSeries(art::Painter& painter, const Axes& axes, const BalanceRecord& record) {
    for (std::size_t i = 1; i < record.samples.size(); ++i) {
        const BalanceSample& from = record.samples[i - 1];
        const BalanceSample& to = record.samples[i];
        if (from.made > 0) {
            painter.Line({axes.X(from.seconds), axes.MoneyY(from.made)},
                         {axes.X(to.seconds), axes.MoneyY(to.made)}, 3, kMoney);
        }
    }
    // What is open changes in steps, at the moments things open.
    int opened = 0;
    double since = 0;
    for (const BalanceUnlock& unlock : record.unlocks) {
        const float y = axes.OpenedY(opened);
        painter.Line({axes.X(since), y}, {axes.X(unlock.seconds), y}, 3, kOpened);
        painter.Line({axes.X(unlock.seconds), y}, {axes.X(unlock.seconds), axes.OpenedY(opened + 1)}, 3,
                     kOpened);
        ++opened;
        since = unlock.seconds;
    }
    painter.Line({axes.X(since), axes.OpenedY(opened)}, {axes.X(record.seconds), axes.OpenedY(opened)}, 3,
                 kOpened);
}

void DrawCaptions(art::Painter& painter) {
    PixelFont::Draw(painter, kLeft, 20, "A SIMULATED GAME, PLAYED GREEDILY", 3, kInk);
    painter.RoundedRect(kLeft, 58, 14, 14, 2, kMoney);
    PixelFont::Draw(painter, kLeft + 22, 58, "MONEY MADE (LOG)", kTextScale, kMoney);
    painter.RoundedRect(kLeft + 300, 58, 14, 14, 2, kOpened);
    PixelFont::Draw(painter, kLeft + 322, 58, "ENTITIES OPEN", kTextScale, kOpened);
    painter.RoundedRect(kLeft + 540, 58, 14, 14, 2, kLevel);
    PixelFont::Draw(painter, kLeft + 562, 58, "GAME LEVEL REACHED", kTextScale, kLevel);
    const std::string axis = "HOURS OF PLAY";
    PixelFont::Draw(painter, (kLeft + kRight - PixelFont::Width(axis, kTextScale)) / 2, kBottom + 44, axis,
                    kTextScale, kInk);
}

}  // namespace

engine::PictureRef DrawBalanceChart(const BalanceRecord& record) {
    art::Painter painter(kWidth, kHeight);
    painter.Fill(kBackground);
    const Axes axes = AxesFor(record);
    DrawGrid(painter, axes);
    DrawLevels(painter, axes, record);
    DrawSeries(painter, axes, record);
    DrawCaptions(painter);
    DrawSharePanel(
        painter, record,
        {.left = kLeft, .right = kRight, .top = kSharesTop, .bottom = kSharesBottom, .hours = axes.hours});
    return painter.Finish("balance chart");
}

bool WriteBalanceChart(const BalanceRecord& record, const std::filesystem::path& path) {
    const engine::PictureRef chart = DrawBalanceChart(record);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(chart->pixels.size() * 4);
    for (std::uint32_t pixel : chart->pixels) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            rgba.push_back(static_cast<std::uint8_t>(pixel >> shift));
        }
    }
    if (!engine::WritePng(path, chart->width, chart->height, rgba)) {
        engine::Log::Error("balance chart: " + path.string() + " could not be written");
        return false;
    }
    return true;
}

}  // namespace game
