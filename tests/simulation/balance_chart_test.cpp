#include "simulation/balance_chart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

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

// Where the level line crosses the middle of the chart, where nothing else green is drawn.
double LevelColumn(double levelSeconds) {
    BalanceRecord record = TwoHours();
    record.levels[1].seconds = levelSeconds;
    const engine::PictureRef chart = DrawBalanceChart(record);
    double sum = 0;
    int count = 0;
    for (int x = 0; x < chart->width; ++x) {
        if (Hue(PixelAt(*chart, x, chart->height / 2)) == 'g') {
            sum += x;
            ++count;
        }
    }
    return count > 0 ? sum / count : -1;
}

TEST(BalanceChart, MarksEachLevelInProportionToItsTimeAndWritesAPng) {
    const double start = LevelColumn(0);
    const double middle = LevelColumn(3600);
    const double end = LevelColumn(7200);
    ASSERT_GE(start, 0);
    EXPECT_LT(start, middle);
    EXPECT_NEAR(middle - start, end - middle, 2.0);

    const BalanceRecord record = TwoHours();
    const engine::PictureRef chart = DrawBalanceChart(record);
    const auto path = std::filesystem::temp_directory_path() / "industry_balance_chart_test.png";
    ASSERT_TRUE(WriteBalanceChart(record, path));
    std::ifstream file(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(file), {}};
    std::filesystem::remove(path);
    ASSERT_GT(bytes.size(), 24u);
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4),
              (std::vector<unsigned char>{0x89, 'P', 'N', 'G'}));
    // The header's size, big-endian after the signature and the chunk's length and name.
    const auto word = [&](std::size_t at) {
        return bytes[at] << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
    };
    EXPECT_EQ(word(16), chart->width);
    EXPECT_EQ(word(20), chart->height);
}

// The share panel under the chart: the first hour sold only alloys, the second as much ore as alloys.
TEST(BalanceChart, ShowsEachHoursShareOfAlloysAsAPartOfItsColumn) {
    BalanceRecord record = TwoHours();
    for (BalanceSample& sample : record.samples) {
        const double hours = sample.seconds / 3600;
        sample.earnedByKind[SaleIndex(EntityKind::Alloy)] = 100 * hours;
        sample.earnedByKind[SaleIndex(EntityKind::Ore)] = 100 * std::max(0.0, hours - 1);
    }
    const engine::PictureRef chart = DrawBalanceChart(record);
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
