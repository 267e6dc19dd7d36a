// Every program answers a bad argument with its usage and a non-zero exit, never an abort; the
// windowed game also fails a run whose picture or figures could not be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "program_run.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::RunProgram;

// Differs from the 1 of a run that could not write its outputs and from the 127 that RunProgram's
// child exits with when the program cannot be executed.
constexpr int kUsageError = 2;

bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr;
}

// Names a run in failure messages. The quotes keep an empty argument visible, as in balance_sim
// '--chart' ''.
std::string Described(const std::string& program, const std::vector<std::string>& args) {
    std::string text = fs::path(program).filename().string();
    for (const std::string& arg : args) {
        text += " '" + arg + "'";
    }
    return text;
}

TEST(CommandLine, EveryProgramAnswersABadArgumentWithItsUsage) {
    testing_support::ScratchFolder folder;
    // Should a run with a bad argument go ahead after all, its data would land in the scratch
    // folder.
    const std::string data = (folder.Path() / "data").string();
    const std::string aFolder = folder.Path().string();
    struct Case {
        const char* program;
        std::vector<std::string> args;
        // A fragment to look for in the run's combined output, not the whole message.
        const char* says;
    };
    // The values fail in different ways: "abc" is no number, 99999999999 does not fit 32 bits,
    // "nan" and "inf" are accepted by the standard number parsers and so need a check of their
    // own, and 1e300 is finite but far too large. "--frames=-3" covers the form with an equals
    // sign. --size is known to the windowed game only, so after --headless it counts as an unknown
    // option. The save inspector gets an existing folder next to --bogus, so the option is what it
    // refuses.
    const Case cases[] = {
        {INDUSTRY, {"--frames", "abc"}, "--frames wants a positive whole number"},
        {INDUSTRY, {"--frames", "99999999999"}, "--frames wants a positive whole number"},
        {INDUSTRY, {"--frames=-3"}, "--frames wants a positive whole number"},
        {INDUSTRY, {"--size", "10x10"}, "--size wants"},
        {INDUSTRY, {"--fixed-dt", "nan"}, "--fixed-dt wants"},
        {INDUSTRY, {"--bogus"}, "unknown option --bogus"},
        {INDUSTRY, {"--data-dir"}, "missing value after --data-dir"},
        {INDUSTRY,
         {"--headless", "--frames", "abc", "--data-dir", data},
         "--frames wants a positive whole number"},
        {INDUSTRY, {"--headless", "--frames", "99999999999"}, "--frames wants a positive whole number"},
        {INDUSTRY, {"--headless", "--size", "540x960"}, "unknown option --size"},
        {INDUSTRY, {"--headless", "--bogus"}, "unknown option --bogus"},
        {INDUSTRY, {"--headless", "--data-dir"}, "missing value after --data-dir"},
        {INDUSTRY, {"--headless", "--data-dir="}, "--data-dir wants a path"},
        {SAVE_INSPECTOR, {}, "usage: save_inspector"},
        {SAVE_INSPECTOR, {"--bogus", aFolder}, "usage: save_inspector"},
        {SAVE_INSPECTOR, {"a.dat", "b.dat"}, "usage: save_inspector"},
        {BALANCE_SIM, {"--hours"}, "usage: balance_sim"},
        {BALANCE_SIM, {"--hours", "abc"}, "usage: balance_sim"},
        {BALANCE_SIM, {"--hours", "inf"}, "usage: balance_sim"},
        {BALANCE_SIM, {"--hours", "1e300"}, "usage: balance_sim"},
        {BALANCE_SIM, {"--frame", "0"}, "usage: balance_sim"},
        {BALANCE_SIM, {"--wait-frame", "nan"}, "usage: balance_sim"},
        {BALANCE_SIM, {"--chart", ""}, "usage: balance_sim"},
        {BALANCE_SIM, {"--bogus", "1"}, "usage: balance_sim"},
        {WIDGET_DEMO, {"--frames", "abc"}, "--frames wants a positive whole number"},
        {WIDGET_DEMO, {"--bogus"}, "unknown option --bogus"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = RunProgram(c.program, c.args);
        const std::string name = Described(c.program, c.args);
        // Checked apart from the exit code, because a run ended by a signal has no exit code and
        // keeps the default of -1.
        EXPECT_EQ(run.signal, 0) << name << " was ended by a signal:\n" << run.output;
        EXPECT_EQ(run.exitCode, kUsageError) << name << ":\n" << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << name << ":\n" << run.output;
        // The programs print their usage in two forms, a "usage: " line or an "Options:" list;
        // either will do.
        const bool usage = run.output.find("usage: ") != std::string::npos ||
                           run.output.find("Options:\n") != std::string::npos;
        EXPECT_TRUE(usage) << name << " gave no usage:\n" << run.output;
    }
}

TEST(CommandLine, AWindowedRunWhoseOutputsCannotBeWrittenFails) {
    if (!HasDisplay()) {
        GTEST_SKIP() << "no display: run under xvfb-run, as CTest does";
    }
    testing_support::ScratchFolder folder;
    const std::string data = (folder.Path() / "data").string();
    // The parent folders do not exist, so a file cannot be created there.
    const std::string missing = (folder.Path() / "no" / "such" / "folder").string();
    struct Case {
        std::vector<std::string> args;
        int exitCode;
        const char* says;
    };
    // Two frames let the run end by itself. Each case adds its own option to a copy of these
    // arguments.
    const std::vector<std::string> run = {"--size", "270x480", "--frames", "2", "--data-dir", data};
    // An output that cannot be written fails the run with 1, while an input script that cannot be
    // read counts as a bad argument and gives 2. A folder given where a file is wanted cannot be
    // opened for writing. The last case is the counterpart of the first: the same option with a
    // path that can be written ends in 0.
    const Case cases[] = {
        {{"--screenshot", missing + "/shot.png"}, 1, "Screenshot not written"},
        {{"--frame-stats", folder.Path().string()}, 1, "Frame statistics not written"},
        {{"--input", folder.Path().string()}, kUsageError, "Input script not used"},
        {{"--screenshot", (folder.Path() / "shot.png").string()}, 0, "Screenshot written"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = run;
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun ran = RunProgram(INDUSTRY, args);
        const std::string name = Described(INDUSTRY, args);
        EXPECT_EQ(ran.signal, 0) << name << ":\n" << ran.output;
        EXPECT_EQ(ran.exitCode, c.exitCode) << name << ":\n" << ran.output;
        EXPECT_NE(ran.output.find(c.says), std::string::npos) << name << ":\n" << ran.output;
    }
}

}  // namespace
