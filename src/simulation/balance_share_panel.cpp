/*
 * Draws each hour's sales as a column of stacked bars. SharesByHour supplies the shares, X turns
 * hours into positions across the panel, and the panel's height turns a share into a bar's height.
 * The axis and the half line are painted after the columns so that they stay visible over them.
 */
#include "simulation/balance_share_panel.h"

#include <algorithm>
#include <array>
#include <string>

#include "simulation/balance_shares.h"

namespace game {

namespace {

constexpr int kTextSize = 17;
constexpr float kGap = 2;  // between columns, so that the hours stay apart

// Indexed by the same kind number as the shares and kSoldKindNames; the order has to match theirs,
// or bars and legend would disagree.
constexpr std::array<engine::Color, 4> kKindColors = {
    engine::Color{0.55f, 0.42f, 0.3f, 1},  // ores
    engine::Color{0.42f, 0.6f, 0.8f, 1},   // alloys
    engine::Color{0.92f, 0.7f, 0.2f, 1},   // components
    engine::Color{0.7f, 0.3f, 0.62f, 1},   // products
};
constexpr engine::Color kInk{0.2f, 0.2f, 0.22f, 1};

// With left 100, right 1060 and 48 hours, an hour is 20 wide and hour 3 falls at 160. The hours
// must not be zero.
float X(const SharePanelPlace& place, double hour) {
    return place.left + static_cast<float>(hour / place.hours) * (place.right - place.left);
}

void DrawLegend(art::Painter& painter, ChartText& text, const SharePanelPlace& place) {
    float x = place.left;
    const float y = place.top - 30;
    constexpr const char* kTitle = "Sales by kind, each hour:";
    // The drawn width places what follows, so the legend adapts to the font and the names.
    const float titleWidth = text.Draw(painter, kTitle, kTextSize, kInk, {x, y + 7}, {0, 0.5f});
    x += titleWidth + 20;
    for (std::size_t kind = 0; kind < kKindColors.size(); ++kind) {
        painter.RoundedRect(x, y, 14, 14, 2, kKindColors[kind]);
        const std::string name = kSoldKindNames[kind];
        const float width =
            text.Draw(painter, name, kTextSize, kKindColors[kind], {x + 22, y + 7}, {0, 0.5f});
        x += 22 + width + 24;
    }
}

}  // namespace

void DrawSharePanel(art::Painter& painter, ChartText& text, const BalanceRecord& record,
                    const SharePanelPlace& place) {
    const float height = place.bottom - place.top;
    for (const HourShares& hour : SharesByHour(record)) {
        const float x0 = X(place, hour.hour) + kGap;
        // The last column stops where the game did: after 2.5 hours the third one spans 2 to 2.5.
        // It stays at least 1 wide, even when the gaps would use up its width.
        const float x1 =
            std::max(x0 + 1, X(place, std::min<double>(hour.hour + 1, record.seconds / 3600)) - kGap);
        // y grows downwards, so the stack starts at the bottom edge and each bar moves it up by
        // its height.
        float y = place.bottom;
        for (std::size_t kind = 0; kind < hour.shares.size(); ++kind) {
            const float h = static_cast<float>(hour.shares[kind]) * height;
            if (h > 0) {
                painter.RoundedRect(x0, y - h, x1 - x0, h, 0, kKindColors[kind]);
            }
            y -= h;
        }
    }
    const float half = place.bottom - height / 2;
    painter.Line({place.left, half}, {place.right, half}, 2, kInk);
    text.Draw(painter, "half", kTextSize, kInk, {place.left - 12, half}, {1, 0.5f});
    painter.Line({place.left, place.bottom}, {place.right, place.bottom}, 2, kInk);
    DrawLegend(painter, text, place);
}

}  // namespace game
