/*
 * Tests how the window's command line is read and how its data folder reaches the engine.
 * ParseWindowOptions gives either a set of options or a message, and a flag tells a request for
 * help from a fault. The refusals run as one parameterised test whose names are built from the
 * arguments themselves. The last test works on the real file system, in the temporary folder.
 */
#include "platform/sdl/options.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace engine::sdl {
namespace {

TEST(WindowOptions, ReadsEveryOptionInBothForms) {
    // Mixes the two ways of giving a value, as the next argument and after an equals sign, within
    // a single command line.
    const auto parsed = ParseWindowOptions(
        {"--size", "540x960", "--font=/f/Sans.ttf", "--data-dir", "/tmp/d", "--frames", "120", "--screenshot",
         "out.png", "--input=script.txt", "--fixed-dt", "0.02", "--frame-stats=stats.txt"});
    ASSERT_TRUE(parsed.options.has_value()) << parsed.message;
    const WindowOptions& o = *parsed.options;
    EXPECT_EQ(o.width, 540);
    EXPECT_EQ(o.height, 960);
    EXPECT_EQ(o.fontPath, "/f/Sans.ttf");
    EXPECT_EQ(o.dataDir, "/tmp/d");
    EXPECT_EQ(o.frames, 120);
    EXPECT_EQ(o.screenshotPath, "out.png");
    EXPECT_EQ(o.inputScript, "script.txt");
    EXPECT_FLOAT_EQ(o.fixedDeltaTime, 0.02f);
    EXPECT_EQ(o.frameStatsPath, "stats.txt");

    const auto defaults = ParseWindowOptions(std::vector<std::string>{});
    ASSERT_TRUE(defaults.options.has_value());
    // Zero stands for not given. It cannot clash with a typed value for the frames or the time
    // step, as 0 is refused for both below.
    EXPECT_EQ(defaults.options->width, 0);  // chosen from the display
    EXPECT_EQ(defaults.options->frames, 0);
    EXPECT_EQ(defaults.options->fixedDeltaTime, 0);
}

// Arguments that must be refused, and a fragment of the message that names the fault.
struct Refusal {
    std::vector<std::string> args;
    const char* says;
};

// The arguments as typed, in CTest's list.
void PrintTo(const Refusal& refusal, std::ostream* os) {
    for (const std::string& arg : refusal.args) {
        *os << (&arg == &refusal.args.front() ? "" : " ") << arg;
    }
}

class RefusedCommandLine : public testing::TestWithParam<Refusal> {};

TEST_P(RefusedCommandLine, NamesTheFaultAndShowsUsage) {
    const auto parsed = ParseWindowOptions(GetParam().args);
    EXPECT_FALSE(parsed.options.has_value());
    // Help and faults both come back without options, so this flag is what tells them apart.
    EXPECT_FALSE(parsed.helpAsked);
    EXPECT_NE(parsed.message.find(GetParam().says), std::string::npos) << parsed.message;
    // A line of the usage text, which must follow whichever fault was found.
    EXPECT_NE(parsed.message.find("--screenshot PATH"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedCommandLine,
    testing::Values(Refusal{{"--size", "540"}, "--size"}, Refusal{{"--size", "10x10"}, "--size"},
                    Refusal{{"--size", "540x960x2"}, "--size"}, Refusal{{"--size", "99999x960"}, "--size"},
                    Refusal{{"--frames", "0"}, "--frames"}, Refusal{{"--frames", "12abc"}, "--frames"},
                    Refusal{{"--fixed-dt", "0"}, "--fixed-dt"}, Refusal{{"--fixed-dt", "nan"}, "--fixed-dt"},
                    Refusal{{"--fixed-dt", "5"}, "--fixed-dt"}, Refusal{{"--frames"}, "missing value"},
                    Refusal{{"--font="}, "wants a path"}, Refusal{{"--fullscreen", "1"}, "unknown option"},
                    Refusal{{"stray"}, "unknown option"}),
    // Named after the arguments: "--size 540" is size_540.
    [](const testing::TestParamInfo<Refusal>& info) {
        std::string name;
        for (const std::string& arg : info.param.args) {
            for (const char c : arg) {
                // The cast matters because isalnum is undefined for a negative char.
                const bool kept = std::isalnum(static_cast<unsigned char>(c)) != 0;
                // Other characters become one underscore, and none is added at the start or after
                // another. "--fixed-dt" thus loses its leading dashes and gives fixed_dt.
                if (kept || (!name.empty() && name.back() != '_')) {
                    name += kept ? c : '_';
                }
            }
            name += '_';
        }
        // Drops the separator added after the last argument. For "--font=" there are two to drop,
        // one from the equals sign and one from the loop.
        while (!name.empty() && name.back() == '_') {
            name.pop_back();
        }
        return name;
    });

TEST(WindowOptions, HelpIsNotAFault) {
    // The size is valid here, yet asking for help still means that no options are returned.
    const auto parsed = ParseWindowOptions({"--size", "540x960", "--help"});
    EXPECT_FALSE(parsed.options.has_value());
    EXPECT_TRUE(parsed.helpAsked);
    EXPECT_NE(parsed.message.find("--input FILE"), std::string::npos);
}

TEST(WindowOptions, ADataDirIsMadeAndBecomesTheEnginesDataFolder) {
    const auto dir = std::filesystem::temp_directory_path() / "industry_options_test" / "nested";
    // Clears what an earlier run may have left, so the folder can exist afterwards only if the
    // call made it. Its parent is gone too, so both levels have to be created.
    std::filesystem::remove_all(dir.parent_path());
    WindowOptions options;
    options.dataDir = dir;
    EXPECT_EQ(MakeEngineSettings(options).dataFolder, dir);
    EXPECT_TRUE(std::filesystem::is_directory(dir));
    std::filesystem::remove_all(dir.parent_path());
}

}  // namespace
}  // namespace engine::sdl
