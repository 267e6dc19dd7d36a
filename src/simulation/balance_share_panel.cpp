#include "simulation/balance_share_panel.h"

#include <algorithm>
#include <array>
#include <string>

#include "simulation/balance_shares.h"
#include "simulation/pixel_font.h"

namespace game {

namespace {

constexpr int kTextScale = 2;
constexpr float kGap = 2;  // between columns, so that the hours stay apart

constexpr std::array<engine::Color, 4> kKindColors = {
    engine::Color{0.55f, 0.42f, 0.3f, 1},  // ores
    engine::Color{0.42f, 0.6f, 0.8f, 1},   // alloys
    engine::Color{0.92f, 0.7f, 0.2f, 1},   // components
    engine::Color{0.7f, 0.3f, 0.62f, 1},   // products
};
constexpr engine::Color kInk{0.2f, 0.2f, 0.22f, 1};

float X(const SharePanelPlace& place, double hour) {
    return place.left + static_cast<float>(hour / place.hours) * (place.right - place.left);
}

void DrawLegend(art::Painter& painter, const SharePanelPlace& place) {
    float x = place.left;
    const float y = place.top - 30;
    PixelFont::Draw(painter, x, y, "SALES BY KIND, EACH HOUR:", kTextScale, kInk);
    x += PixelFont::Width("SALES BY KIND, EACH HOUR:", kTextScale) + 20;
    for (std::size_t kind = 0; kind < kKindColors.size(); ++kind) {
        painter.RoundedRect(x, y, 14, 14, 2, kKindColors[kind]);
        const std::string name = kSoldKindNames[kind];
        PixelFont::Draw(painter, x + 22, y, name, kTextScale, kKindColors[kind]);
        x += 22 + PixelFont::Width(name, kTextScale) + 24;
    }
}

}  // namespace

void DrawSharePanel(art::Painter& painter, const BalanceRecord& record, const SharePanelPlace& place) {
    const float height = place.bottom - place.top;
    for (const HourShares& hour : SharesByHour(record)) {
        const float x0 = X(place, hour.hour) + kGap;
        const float x1 =
            std::max(x0 + 1, X(place, std::min<double>(hour.hour + 1, record.seconds / 3600)) - kGap);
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
    PixelFont::Draw(painter, place.left - 12 - PixelFont::Width("HALF", kTextScale), half - 7, "HALF",
                    kTextScale, kInk);
    painter.Line({place.left, place.bottom}, {place.right, place.bottom}, 2, kInk);
    DrawLegend(painter, place);
}

}  // namespace game
