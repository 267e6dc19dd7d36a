// Drives the real widget_demo binary in a window; run under xvfb-run, which gives it a display.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "app/demo_scene.h"
#include "support/png_reader.h"

namespace {

namespace fs = std::filesystem;

// An exitCode of -1 means the demo did not exit by itself, for example because a signal ended it.
struct DemoRun {
    int exitCode = -1;
    nlohmann::json report;  // null when the demo wrote none
    std::string log;
    fs::path folder;
};

// A file that can't be opened gives an empty string, so a missing log only leaves the failure
// message bare.
std::string Slurp(const fs::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class WidgetDemo : public testing::Test {
  protected:
    // Skipping here keeps the test body from running, but TearDown still runs; removing a folder
    // that doesn't exist does no harm.
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) {
            GTEST_SKIP() << "no display: run under xvfb-run, as CTest does";
        }
    }

    // Frame times are fixed, so the script's gestures land on the same frames every run.
    static DemoRun Run(const std::string& script, const std::string& arguments,
                       const std::string& environment = "") {
        DemoRun run;
        run.folder = Folder();
        // Several tests call Run more than once with the same folder. Emptying it keeps an earlier
        // run's report or screenshot from passing as this run's.
        fs::remove_all(run.folder);
        fs::create_directories(run.folder);
        // The temporary stream closes at the end of the statement, so the script is on disk before
        // the demo starts.
        std::ofstream(run.folder / "script.txt") << script;
        // In a sanitizer build the X11 and D-Bus libraries SDL loads keep allocations that the leak
        // checker cannot place once they are unloaded; the backend's own parts are leak-checked in
        // test_windowed, without a display.
        const std::string command = "env ASAN_OPTIONS=detect_leaks=0 " + environment +
                                    " '" WIDGET_DEMO "' --size 540x960 --fixed-dt 0.0166667 --data-dir '" +
                                    run.folder.string() + "' --input '" +
                                    (run.folder / "script.txt").string() + "' --screenshot '" +
                                    (run.folder / "shot.png").string() + "' " + arguments + " 2> '" +
                                    (run.folder / "log.txt").string() + "'";
        // Waits for the demo to end. Paths are quoted for the shell, while `arguments` and
        // `environment` are not, so each can carry several words.
        const int status = std::system(command.c_str());
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.log = Slurp(run.folder / "log.txt");
        const fs::path report = run.folder / game::kDemoReportFile;
        if (fs::exists(report)) {
            // With exceptions off, malformed JSON gives a discarded value; the callers' is_object
            // check then fails instead of the parse throwing.
            run.report = nlohmann::json::parse(Slurp(report), nullptr, false);
        }
        return run;
    }
    // Kept after a failure, to look at the log and the screenshot.
    void TearDown() override {
        if (!testing::UnitTest::GetInstance()->current_test_info()->result()->Failed()) {
            fs::remove_all(Folder());
        }
    }
    // The test's name and the process id keep tests that run at the same time out of each other's
    // folders. TearDown finds the same folder because both parts stay the same throughout a test.
    static fs::path Folder() {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        return fs::temp_directory_path() /
               ("widget_demo_" + std::string(test->name()) + "_" + std::to_string(getpid()));
    }
};

// The search resumes one character after each match, so overlapping matches count too.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

TEST_F(WidgetDemo, ScriptedGesturesReachTheWidgetsAndTheLastFrameIsWritten) {
    const DemoRun run =
        Run("0.3 tap 290 1690                   # the Tap me button\n"
            "0.6 tap 790 1690                   # the disabled one\n"
            "0.8 drag 380 1300 860 1300 0.5     # the slider's handle to the right\n"
            "1.6 swipe 540 450 540 700 0.15     # a flick up in the scroll view\n"
            "2.4 pinch 540 180 200 500 0.5      # two fingers apart on the map\n",
            "--frames 200");
    // These two asserts come before any field is read: indexing a null report by key would throw
    // and hide the log that explains the failure.
    ASSERT_EQ(run.exitCode, 0) << run.log;
    ASSERT_TRUE(run.report.is_object()) << run.log;
    const auto& r = run.report;
    EXPECT_EQ(r["quitCount"], 1);
    EXPECT_EQ(r["frames"], 200);
    EXPECT_EQ(r["button"]["clicks"], 1);
    EXPECT_EQ(r["button"]["disabledClicks"], 0);
    EXPECT_NEAR(r["slider"]["value"].get<double>(), 0.9, 0.02);
    EXPECT_EQ(r["pinch"]["twoFingerPresses"], 1);
    EXPECT_GT(r["pinch"]["steps"].get<int>(), 10);
    // The fingers go from 200 to 500 apart, and 500 / 200 = 2.5.
    EXPECT_NEAR(r["pinch"]["scale"].get<double>(), 2.5, 0.05);
    EXPECT_GT(r["scroll"]["glideFrames"].get<int>(), 0) << "the content glides on after the finger lifts";
    EXPECT_LT(r["scroll"]["normalizedY"].get<double>(), 0.5);
    EXPECT_EQ(r["background"]["pauses"], 0);

    const auto png = testing_support::ReadPng(run.folder / "shot.png");
    ASSERT_TRUE(png.has_value()) << "no readable screenshot in " << run.folder;
    EXPECT_EQ(png->width, 540);
    EXPECT_EQ(png->height, 960);
    std::set<std::uint32_t> colours;
    // Every third pixel in both directions is enough to tell a drawn frame from a blank one and
    // keeps the set small.
    for (int y = 0; y < png->height; y += 3) {
        for (int x = 0; x < png->width; x += 3) {
            colours.insert(png->Pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 200u) << "widgets, text and pictures, not a blank frame";
    auto rgb = [&](int x, int y) {
        const std::uint32_t p = png->Pixel(x, y);
        // Pixel packs red in the top byte, then green, then blue; the alpha in the lowest byte is
        // dropped.
        return std::array<int, 3>{static_cast<int>(p >> 24), static_cast<int>((p >> 16) & 0xFF),
                                  static_cast<int>((p >> 8) & 0xFF)};
    };
    // Script positions are design units with y upwards, screenshot positions are pixels with y
    // downwards, at half scale. The tap at y 1690 is therefore row (1920 - 1690) / 2 = 115.
    const auto button = rgb(60, 115);  // the Tap me button beside its label: blue
    EXPECT_GT(button[2], 180);
    EXPECT_LT(button[0], 100);
    // Row 310 is the drag's y of 1300, and column 400 is design x 800, which the handle passes on
    // its way from 380 to 860.
    const auto sliderFill = rgb(400, 310);  // the slider's fill past where it started: orange
    EXPECT_GT(sliderFill[0], 200);
    EXPECT_LT(sliderFill[2], 100);
}

TEST_F(WidgetDemo, ClosingTheWindowOrQuittingRunsTheQuitPathOnce) {
    // The last script closes the window while it is minimized, so the quit path has to work from
    // the background as well. 600 frames last about 10 seconds, far beyond the 0.5 or 0.6 at which
    // these scripts end.
    for (const char* ending : {"0.5 close\n", "0.5 quit\n", "0.5 minimize\n0.6 close\n"}) {
        const DemoRun run = Run(ending, "--frames 600");
        ASSERT_EQ(run.exitCode, 0) << ending << run.log;
        ASSERT_TRUE(run.report.is_object()) << ending << run.log;
        EXPECT_EQ(run.report["quitCount"], 1) << ending;
        EXPECT_LT(run.report["frames"].get<int>(), 600) << ending << " ended the run, not --frames";
    }
}

TEST_F(WidgetDemo, NothingRunsWhileTheGameIsInTheBackground) {
    // About 12 frames pass before 0.2 seconds and 18 after 0.7, which makes the 30 expected below;
    // the margin of 2 covers the frames at which the switch happens.
    for (const char* away : {"0.2 minimize\n0.7 restore\n", "0.2 background\n0.7 foreground\n"}) {
        const DemoRun run = Run(away, "--frames 60");
        ASSERT_EQ(run.exitCode, 0) << away << run.log;
        ASSERT_TRUE(run.report.is_object()) << away << run.log;
        EXPECT_EQ(run.report["background"]["pauses"], 1) << away;
        EXPECT_EQ(run.report["background"]["resumes"], 1) << away;
        // Half a second of the 60 frames went by in the background, unstepped.
        EXPECT_NEAR(run.report["frames"].get<int>(), 30, 2) << away;
        EXPECT_EQ(run.report["quitCount"], 1) << away;
    }
}

TEST_F(WidgetDemo, RunsSilentWithoutAnAudioDeviceAndSaysSoOnce) {
    const DemoRun silent = Run("0.1 tap 290 1690\n", "--frames 20", "SDL_AUDIODRIVER=no-such-driver");
    ASSERT_EQ(silent.exitCode, 0) << silent.log;
    EXPECT_EQ(Count(silent.log, "the game runs silent"), 1) << silent.log;
    // The tap must still count, so missing sound does not stop the rest of the demo.
    EXPECT_EQ(silent.report["button"]["clicks"], 1);
    // SDL's dummy driver opens without hardware. This second run shows that the message depends on
    // the device and isn't printed every time.
    const DemoRun heard = Run("0.1 tap 290 1690\n", "--frames 20", "SDL_AUDIODRIVER=dummy");
    ASSERT_EQ(heard.exitCode, 0) << heard.log;
    EXPECT_EQ(Count(heard.log, "the game runs silent"), 0) << heard.log;
}

TEST_F(WidgetDemo, ABadScriptIsRefusedAndStillEndsThroughTheQuitPath) {
    // The tap has one number where it needs two. The script is refused before any frame is
    // stepped, hence 0 frames, yet the report is written and the quit counted once.
    const DemoRun run = Run("0.5 tap 290\n", "--frames 600");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.log.find("line 1: tap wants 2 numbers"), std::string::npos) << run.log;
    ASSERT_TRUE(run.report.is_object());
    EXPECT_EQ(run.report["quitCount"], 1);
    EXPECT_EQ(run.report["frames"], 0);
}

}  // namespace
