/*
 * Draws the record of a simulated game as one picture: money made on a logarithmic scale, entities
 * open on a linear one, the levels reached, and a panel of sales shares beneath. The axes are
 * worked out once from the whole record and then passed to the drawing steps, so the series share
 * one time scale. The steps paint over one another in call order, which puts the curves above the
 * grid and the level marks.
 */
#include "simulation/balance_chart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/log.h"
#include "imaging/png_writer.h"
#include "screens/art/painter.h"
#include "simulation/balance_share_panel.h"
#include "simulation/chart_text.h"

namespace game {

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 980;
// The plot area spans 1080 by 530 pixels. Vertical positions grow downwards, so larger values are
// drawn at smaller ones.
constexpr float kLeft = 110;
constexpr float kRight = kWidth - 90;
constexpr float kTop = 110;
constexpr float kBottom = 640;
// The shares of the sales, below the hours' labels.
constexpr float kSharesTop = 760;
constexpr float kSharesBottom = kHeight - 30;
constexpr int kTextSize = 17;
constexpr int kTitleSize = 26;

constexpr engine::Color kBackground{0.98f, 0.98f, 0.96f, 1};
constexpr engine::Color kGrid{0.85f, 0.85f, 0.82f, 1};
constexpr engine::Color kInk{0.2f, 0.2f, 0.22f, 1};
constexpr engine::Color kMoney{0.16f, 0.38f, 0.72f, 1};
constexpr engine::Color kOpened{0.86f, 0.45f, 0.1f, 1};
constexpr engine::Color kLevel{0.3f, 0.62f, 0.3f, 1};

// A power of ten as the game writes money: 100, 1K, 10M.
std::string Decade(int exponent) {
    static constexpr std::array<const char*, 5> kSuffixes = {"", "K", "M", "B", "T"};
    // Expects an exponent of zero or more. For 5 the group is 1, which leaves two zeros and gives
    // "100K"; past the last suffix the zeros pile up, so 15 gives "1000T".
    const auto group = static_cast<std::size_t>(std::min(exponent / 3, 4));
    return "1" + std::string(static_cast<std::size_t>(exponent) - group * 3, '0') + kSuffixes[group];
}

// Where game time and values fall on the picture.
struct Axes {
    double hours = 1;
    int lowDecade = 0;
    int highDecade = 1;
    int entities = 1;

    // With a range of 2 hours, 3600 seconds lies halfway: 110 + 0.5 * 1080 = 650.
    float X(double seconds) const {
        return kLeft + static_cast<float>(seconds / 3600 / hours) * (kRight - kLeft);
    }
    // Amounts below 1 count as 1, since zero has no logarithm, and the rest are held within the
    // axis. With decades 2 to 6, 10000 is decade 4, so t is 0.5 and the result 640 - 265 = 375.
    // The two decades must differ, which `AxesFor` ensures.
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

// Chooses ranges that hold the whole record and keep the divisors in `Axes` above zero, even for
// an empty one. Time is rounded up to full hours, so 5400 seconds gives 2.
Axes AxesFor(const BalanceRecord& record) {
    Axes axes;
    axes.hours = std::max(1.0, std::ceil(record.seconds / 3600));
    double least = 0;
    double most = 1;
    for (const BalanceSample& sample : record.samples) {
        if (sample.made > 0) {
            // Zero means that no positive amount has been seen yet; samples with nothing made are
            // left out because they would drag the axis down to its lowest decade.
            least = least > 0 ? std::min(least, sample.made) : sample.made;
        }
        most = std::max(most, sample.made);
    }
    axes.lowDecade = std::max(0, static_cast<int>(std::floor(std::log10(std::max(least, 1.0)))));
    // Amounts from 350 to 42000 give decades 2 and 5, an axis from 100 to 100K. The lower limit
    // keeps the axis at least one decade long when all amounts are alike.
    axes.highDecade = std::max(axes.lowDecade + 1, static_cast<int>(std::ceil(std::log10(most))));
    axes.entities = std::max(1, record.entityCount);
    return axes;
}

void DrawGrid(art::Painter& painter, ChartText& text, const Axes& axes) {
    // Beyond 16 hours every second hour is marked, which keeps the labels apart.
    const int hourStep = axes.hours > 16 ? 2 : 1;
    for (int hour = 0; hour <= static_cast<int>(axes.hours); hour += hourStep) {
        const float x = axes.X(hour * 3600.0);
        painter.Line({x, kTop}, {x, kBottom}, 1, kGrid);
        text.Draw(painter, std::to_string(hour), kTextSize, kInk, {x, kBottom + 8}, {0.5f, 0});
    }
    for (int decade = axes.lowDecade; decade <= axes.highDecade; ++decade) {
        const float y = axes.MoneyY(std::pow(10.0, decade));
        painter.Line({kLeft, y}, {kRight, y}, 1, kGrid);
        text.Draw(painter, Decade(decade), kTextSize, kMoney, {kLeft - 10, y}, {1, 0.5f});
    }
    // The count has labels on the right but no lines of its own; the horizontal lines belong to
    // the money scale.
    for (int opened = 0; opened <= axes.entities; opened += 20) {
        text.Draw(painter, std::to_string(opened), kTextSize, kOpened, {kRight + 10, axes.OpenedY(opened)},
                  {0, 0.5f});
    }
    // Drawn after the grid so that the frame covers the ends of its lines.
    painter.Line({kLeft, kBottom}, {kRight, kBottom}, 2, kInk);
    painter.Line({kLeft, kTop}, {kLeft, kBottom}, 2, kInk);
    painter.Line({kRight, kTop}, {kRight, kBottom}, 2, kInk);
}

void DrawLevels(art::Painter& painter, ChartText& text, const Axes& axes, const BalanceRecord& record) {
    for (const BalanceLevel& level : record.levels) {
        // The game starts at level 1, so only later levels are marked.
        if (level.level <= 1) {
            continue;
        }
        const float x = axes.X(level.seconds);
        painter.Line({x, kTop}, {x, kBottom}, 2, kLevel);
        text.Draw(painter, "L" + std::to_string(level.level), kTextSize, kLevel, {x, kTop - 4}, {0.5f, 1});
    }
}

void DrawSeries(art::Painter& painter, const Axes& axes, const BalanceRecord& record) {
    // Each segment joins a sample to the one before it, so fewer than two samples draw nothing.
    for (std::size_t i = 1; i < record.samples.size(); ++i) {
        const BalanceSample& from = record.samples[i - 1];
        const BalanceSample& to = record.samples[i];
        // The line begins at the first sample with money made, as zero has no place on a
        // logarithmic scale.
        if (from.made > 0) {
            painter.Line({axes.X(from.seconds), axes.MoneyY(from.made)},
                         {axes.X(to.seconds), axes.MoneyY(to.made)}, 3, kMoney);
        }
    }
    // What is open changes in steps, at the moments things open.
    int opened = 0;
    double since = 0;
    // Relies on the unlocks being in order of time. With unlocks at 600 and 900 seconds the line
    // runs at 0 until 600, rises to 1, runs on until 900 and rises to 2.
    for (const BalanceUnlock& unlock : record.unlocks) {
        const float y = axes.OpenedY(opened);
        painter.Line({axes.X(since), y}, {axes.X(unlock.seconds), y}, 3, kOpened);
        painter.Line({axes.X(unlock.seconds), y}, {axes.X(unlock.seconds), axes.OpenedY(opened + 1)}, 3,
                     kOpened);
        ++opened;
        since = unlock.seconds;
    }
    // Carries the last count on to the end of the record; with no unlocks this is a flat line at
    // zero.
    painter.Line({axes.X(since), axes.OpenedY(opened)}, {axes.X(record.seconds), axes.OpenedY(opened)}, 3,
                 kOpened);
}

void DrawCaptions(art::Painter& painter, ChartText& text) {
    text.Draw(painter, "A simulated game, played greedily", kTitleSize, kInk, {kLeft, 18});
    float x = kLeft;
    for (const auto& [caption, color] :
         {std::pair{"Money made (log)", kMoney}, std::pair{"Entities open", kOpened},
          std::pair{"Game level reached", kLevel}}) {
        painter.RoundedRect(x, 58, 14, 14, 2, color);
        const float width = text.Draw(painter, caption, kTextSize, color, {x + 22, 65}, {0, 0.5f});
        // Moves past the 14 pixel swatch with its gap, the measured text and a space of 40, so a
        // caption of width 150 puts the next one 212 further right.
        x += 22 + width + 40;
    }
    text.Draw(painter, "Hours of play", kTextSize, kInk, {(kLeft + kRight) / 2, kBottom + 36}, {0.5f, 0});
}

}  // namespace

engine::PictureRef DrawBalanceChart(const BalanceRecord& record, engine::TextRaster& raster) {
    art::Painter painter(kWidth, kHeight);
    painter.Fill(kBackground);
    ChartText text(raster);
    const Axes axes = AxesFor(record);
    DrawGrid(painter, text, axes);
    DrawLevels(painter, text, axes, record);
    DrawSeries(painter, axes, record);
    DrawCaptions(painter, text);
    // Receives the same edges and hours as the chart above, so that a given moment can line up in
    // both.
    DrawSharePanel(
        painter, text, record,
        {.left = kLeft, .right = kRight, .top = kSharesTop, .bottom = kSharesBottom, .hours = axes.hours});
    return painter.Finish("balance chart");
}

bool WriteBalanceChart(const BalanceRecord& record, engine::TextRaster& raster,
                       const std::filesystem::path& path) {
    // The temporary picture reference lives until the end of this full expression, so the picture
    // stays valid while it is being written.
    if (!engine::WritePng(path, *DrawBalanceChart(record, raster))) {
        engine::Log::Error("balance chart: " + path.string() + " could not be written");
        return false;
    }
    return true;
}

}  // namespace game
