#include "simulation/balance_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/png_reader.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

// Two hours: money made grows tenfold every half hour, ten of twenty entities open, level 2 at 1:30.
BalanceRecord TwoHours() {
    BalanceRecord record;
    record.entityCount = 20;
    record.seconds = 7200;
    for (int i = 0; i <= 4; ++i) {
        const double seconds = i * 1800.0;
        BalanceSample sample;
        sample.seconds = seconds;
        sample.made = std::pow(10.0, 2 + i);
        sample.opened = 2 * i;
        record.samples.push_back(sample);
    }
    for (int i = 0; i < 10; ++i) {
        BalanceUnlock unlock;
        unlock.seconds = i * 700.0;
        record.unlocks.push_back(unlock);
    }
    record.levels = {{0, 1, 0}, {5400, 2, 0}};
    return record;
}

// Sets every line as a solid block, 9 pixels a character and as high as asked, and remembers the lines.
class BlockRaster final : public engine::TextRaster {
  public:
    engine::TextMask Render(std::string_view utf8, int pixelSize) override {
        lines.emplace_back(utf8);
        const int width = 9 * static_cast<int>(utf8.size());
        return {width, pixelSize,
                std::vector<std::uint8_t>(static_cast<std::size_t>(width * pixelSize), 255)};
    }
    std::vector<std::string> lines;
};

// A raster with no font: the chart is drawn without its labels.
class NoFont final : public engine::TextRaster {
  public:
    engine::TextMask Render(std::string_view, int) override { return {}; }
};

std::uint32_t PixelAt(const engine::Picture& picture, int x, int y) {
    return picture.pixels[static_cast<std::size_t>(y * picture.width + x)];
}

// Hue by the largest channel: enough to tell the chart's three colours and its grey grid apart.
char Hue(std::uint32_t rgba) {
    const int r = static_cast<int>(rgba >> 24 & 0xFF), g = static_cast<int>(rgba >> 16 & 0xFF),
              b = static_cast<int>(rgba >> 8 & 0xFF);
    if (std::max({r, g, b}) - std::min({r, g, b}) < 40) {
        return 'n';  // grey or white
    }
    return r >= g && r >= b ? 'r' : (g >= b ? 'g' : 'b');
}

// The middle of the green in one row of the chart, or -1 where there is none.
double GreenColumn(const engine::Picture& chart, int y) {
    double sum = 0;
    int count = 0;
    for (int x = 0; x < chart.width; ++x) {
        if (Hue(PixelAt(chart, x, y)) == 'g') {
            sum += x;
            ++count;
        }
    }
    return count > 0 ? sum / count : -1;
}

// Where the level line crosses the middle of the chart, where nothing else green is drawn.
double LevelColumn(double levelSeconds) {
    BalanceRecord record = TwoHours();
    record.levels[1].seconds = levelSeconds;
    NoFont text;
    const engine::PictureRef chart = DrawBalanceChart(record, text);
    return GreenColumn(*chart, chart->height / 2);
}

TEST(BalanceChart, MarksEachLevelInProportionToItsTimeAndWritesAPng) {
    const double start = LevelColumn(0);
    const double middle = LevelColumn(3600);
    const double end = LevelColumn(7200);
    ASSERT_GE(start, 0);
    EXPECT_LT(start, middle);
    EXPECT_NEAR(middle - start, end - middle, 2.0);

    const BalanceRecord record = TwoHours();
    NoFont text;
    const engine::PictureRef chart = DrawBalanceChart(record, text);
    const testing_support::ScratchFolder folder;
    ASSERT_TRUE(WriteBalanceChart(record, text, folder.Path() / "chart.png"));
    const auto png = testing_support::ReadPng(folder.Path() / "chart.png");
    ASSERT_TRUE(png.has_value());
    ASSERT_EQ(png->width, chart->width);
    ASSERT_EQ(png->height, chart->height);
    EXPECT_EQ(png->Pixel(chart->width / 2, chart->height / 2),
              PixelAt(*chart, chart->width / 2, chart->height / 2));
}

TEST(BalanceChart, LabelsItsHoursDecadesCountsAndLevelsWithTheLevelsOverTheirLines) {
    BlockRaster text;
    BalanceRecord record = TwoHours();
    record.levels[1].seconds = 1800;  // where the money line crosses the level line below the middle
    const engine::PictureRef chart = DrawBalanceChart(record, text);
    for (const char* label : {"0", "1", "2", "100", "1K", "10K", "100K", "1M", "20", "L2", "Hours of play"}) {
        EXPECT_NE(std::find(text.lines.begin(), text.lines.end(), label), text.lines.end()) << label;
    }

    // Up the level line from the middle of the chart to its top end; the label's block is just above.
    const int middle = chart->height / 2;
    const double line = GreenColumn(*chart, middle);
    int top = middle;
    while (top > 0 && Hue(PixelAt(*chart, static_cast<int>(std::lround(line)), top - 1)) == 'g') {
        --top;
    }
    int label = top - 1;
    while (label > 0 && GreenColumn(*chart, label) < 0) {
        --label;
    }
    ASSERT_GT(top - label, 0);
    EXPECT_LT(top - label, 12) << "the label floats far above its line";
    EXPECT_NEAR(GreenColumn(*chart, label), line, 1.5) << "the label is not centred on its line";
}

// The share panel under the chart: the first hour sold only alloys, the second as much ore as alloys.
TEST(BalanceChart, ShowsEachHoursShareOfAlloysAsAPartOfItsColumn) {
    BalanceRecord record = TwoHours();
    for (BalanceSample& sample : record.samples) {
        const double hours = sample.seconds / 3600;
        sample.earnedByKind[SaleIndex(EntityKind::Alloy)] = 100 * hours;
        sample.earnedByKind[SaleIndex(EntityKind::Ore)] = 100 * std::max(0.0, hours - 1);
    }
    NoFont text;
    const engine::PictureRef chart = DrawBalanceChart(record, text);
    // The panel's hours line up with the chart's, whose level lines mark where they fall.
    const double start = LevelColumn(0);
    const double end = LevelColumn(7200);
    const auto blueRows = [&](double hour) {
        const int x = static_cast<int>(start + (end - start) * (hour + 0.5) / 2);
        int rows = 0;
        for (int y = chart->height * 3 / 4; y < chart->height; ++y) {
            rows += Hue(PixelAt(*chart, x, y)) == 'b' ? 1 : 0;
        }
        return rows;
    };
    ASSERT_GT(blueRows(0), 50);
    EXPECT_NEAR(static_cast<double>(blueRows(1)) / blueRows(0), 0.5, 0.05);
}

}  // namespace
}  // namespace game
