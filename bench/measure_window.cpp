// Runs the windowed game on a finished game's save, left alone and played, and, as its floor, the widget demo
// in the same window, on the display it is given (bench.sh starts Xvfb), and prints frame times and peak
// memory; then the game's cold start, to its first frame and to playable, against an empty window's. Each
// program measures its frames and stamps its start itself (--frame-stats); peak memory and the launch time
// come from here, the parent.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "bench_support.h"
#include "engine/frame_stats.h"
#include "engine/idle_frame_rate.h"
#include "engine/log.h"
#include "simulation/full_game_record.h"

namespace bench {
namespace {

constexpr int kFrames = 600;
// A minute left alone: three seconds at the full 60 frames a second, then the idle rate.
constexpr int kUntouchedMinuteFrames =
    static_cast<int>(3 * 60 + 57 * engine::IdleFrameRate::kIdleFramesPerSecond);
const char* const kWindow[] = {"--size", "540x960"};
// Repeatable frames: each steps a 60th of a second whatever it took.
const char* const kFixedSteps[] = {"--fixed-dt", "0.0166667"};
// A player's taps, one a second from when the splash takes input, on the panel's title (in the widget
// demo between its two top buttons), which does nothing: every frame is then one a player watches, at
// the full rate.
constexpr float kFirstTap = 2.5f;
constexpr float kTapEvery = 1.0f;
constexpr char kNothingToPress[] = "540 1705";

// How much is measured: all of it, or (--quick) each measure once and briefly, to show it still runs.
struct Extent {
    int coldStarts = 9;
    int untouchedFrames = kUntouchedMinuteFrames;
};

struct Run {
    bool ok = false;
    std::int64_t peakKiB = 0;             // resident, the shared libraries' pages included
    std::int64_t peakAnonymousKiB = 0;    // the program's own: heap and private mappings, sampled
    std::map<std::string, double> stats;  // what --frame-stats wrote
    double coldStartMs = 0;               // from the launch to the first presented frame
    double sceneBuiltMs = 0;              // from the launch to the first frame of the whole scene
    double playableMs = 0;                // from the launch to the first frame it can be played on
    double cpuSeconds = 0;                // user and system time of the whole run
    double wallSeconds = 0;

    double CpuPerSecond() const { return wallSeconds > 0 ? cpuSeconds / wallSeconds : 0; }
};

std::int64_t NowMicroseconds() {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

std::map<std::string, double> ReadStats(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::ostringstream text;
    text << file.rdbuf();
    return engine::ParseFrameStats(text.str());
}

// What the process holds that no other process shares a file for: its heap and private mappings. The
// resident figure also counts the pages of the libraries it maps (the software GL rasterizer's compiler
// alone is over 50 MiB under Xvfb), which other processes share.
std::int64_t AnonymousKiB(pid_t process) {
    std::ifstream rollup("/proc/" + std::to_string(process) + "/smaps_rollup");
    std::string line;
    while (std::getline(rollup, line)) {
        if (line.starts_with("Anonymous:")) {
            return std::atoll(line.c_str() + sizeof "Anonymous:");
        }
    }
    return 0;
}

// Starts the program with its output thrown away and waits for it, sampling its memory meanwhile.
Run Launch(std::vector<std::string> args, const std::filesystem::path& statsFile) {
    if (!statsFile.empty()) {
        std::filesystem::remove(statsFile);
        args.insert(args.end(), {"--frame-stats", statsFile.string()});
    }
    std::vector<char*> argv;
    for (std::string& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    const std::int64_t launched = NowMicroseconds();
    const pid_t child = fork();
    if (child == 0) {
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    Run run;
    int status = 0;
    rusage usage{};
    if (child < 0) {
        return run;
    }
    pid_t waited = 0;
    while ((waited = wait4(child, &status, WNOHANG, &usage)) == 0) {
        run.peakAnonymousKiB = std::max(run.peakAnonymousKiB, AnonymousKiB(child));
        usleep(2000);
    }
    if (waited != child) {
        return run;
    }
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.peakKiB = usage.ru_maxrss;
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6;
    };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.wallSeconds = static_cast<double>(NowMicroseconds() - launched) / 1e6;
    if (!statsFile.empty()) {
        run.stats = ReadStats(statsFile);
        const auto sinceLaunch = [&run, launched](const char* stamp) {
            return run.stats.contains(stamp) ? (run.stats[stamp] - static_cast<double>(launched)) / 1000.0
                                             : 0;
        };
        run.coldStartMs = sinceLaunch("first_frame_unix_us");
        run.sceneBuiltMs = sinceLaunch("scene_built_unix_us");
        run.playableMs = sinceLaunch("playable_unix_us");
    }
    return run;
}

// The script of those taps over the frames, written into the folder.
std::filesystem::path WriteTaps(const DataFolder& folder, int frames) {
    const std::filesystem::path path = folder.Path() / "taps.txt";
    std::ofstream script(path);
    for (float at = kFirstTap; at < static_cast<float>(frames) / 60; at += kTapEvery) {
        script << at << " tap " << kNothingToPress << "\n";
    }
    return path;
}

// Frames stepped by a 60th of a second each, or (Steps::Measured) by the time each took, as a player's.
enum class Steps { Fixed, Measured };

std::vector<std::string> Windowed(const char* program, const DataFolder& folder, int frames,
                                  Steps steps = Steps::Fixed) {
    std::vector<std::string> args{program};
    args.insert(args.end(), std::begin(kWindow), std::end(kWindow));
    if (steps == Steps::Fixed) {
        args.insert(args.end(), std::begin(kFixedSteps), std::end(kFixedSteps));
    }
    args.insert(args.end(), {"--frames", std::to_string(frames), "--data-dir", folder.Path().string()});
    return args;
}

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct ColdStarts {
    double game = 0;         // median, ms: the finished game's save, to its first frame
    double playable = 0;     // the same, to the first frame of its whole scene, where it can be played
    double empty = 0;        // the same window with nothing in it, to its first frame
    double newBuilt = 0;     // a new game, to the first frame of its whole scene
    double newPlayable = 0;  // a new game, to its first tip
};

// Frames enough for a finished game's whole scene to be shown (it is built in the first frame after its
// pictures are painted, a few frames in, more on a loaded machine), and for a new game's first tip,
// which waits for the splash to go.
constexpr int kFramesToPlayable = 60;
constexpr int kFramesToFirstTip = 4 * 60;

// Taken in turn, so that a busier moment of the machine falls on all alike. Each new game starts on a
// folder of its own.
ColdStarts MedianColdStarts(const DataFolder& gameFolder, const DataFolder& emptyFolder, int count) {
    std::vector<double> game;
    std::vector<double> playable;
    std::vector<double> empty;
    std::vector<double> newBuilt;
    std::vector<double> newPlayable;
    const auto keep = [](std::vector<double>& figures, double figure) {
        if (figure > 0) {
            figures.push_back(figure);
        }
    };
    for (int i = 0; i < count; ++i) {
        const Run late =
            Launch(Windowed(GAME, gameFolder, kFramesToPlayable), gameFolder.Path() / "start.txt");
        const Run floor = Launch(Windowed(EMPTY, emptyFolder, 1), emptyFolder.Path() / "start.txt");
        const DataFolder newFolder;
        const Run fresh =
            Launch(Windowed(GAME, newFolder, kFramesToFirstTip), newFolder.Path() / "start.txt");
        if (late.ok && floor.ok && fresh.ok) {
            keep(game, late.coldStartMs);
            keep(playable, late.playableMs);
            keep(empty, floor.coldStartMs);
            keep(newBuilt, fresh.sceneBuiltMs);
            keep(newPlayable, fresh.playableMs);
        }
    }
    return {Median(game), Median(playable), Median(empty), Median(newBuilt), Median(newPlayable)};
}

// A target is either a largest figure or a largest ratio to the floor; none is 0.
struct Target {
    double most = 0;
    double mostRatio = 0;
};

void Row(const char* measure, double game, double floor, const char* unit, Target target = {}) {
    std::string verdict = "-";
    char text[64];
    if (target.most > 0) {
        std::snprintf(text, sizeof text, "<= %g %s: %s", target.most, unit,
                      game <= target.most ? "met" : "MISSED");
        verdict = text;
    } else if (target.mostRatio > 0 && floor > 0) {
        std::snprintf(text, sizeof text, "<= %gx: %s", target.mostRatio,
                      game <= target.mostRatio * floor ? "met" : "MISSED");
        verdict = text;
    }
    if (floor > 0) {
        std::printf("%-40s %10.2f %-3s %10.2f %-3s %7.2fx  %s\n", measure, game, unit, floor, unit,
                    game / floor, verdict.c_str());
    } else {
        std::printf("%-40s %10.2f %-3s %14s %8s  %s\n", measure, game, unit, "-", "-", verdict.c_str());
    }
}

int Measure(const Extent& extent) {
    if (std::getenv("DISPLAY") == nullptr) {
        std::fprintf(stderr, "measure_window needs a display: run it under xvfb-run, as bench.sh does\n");
        return 1;
    }
    // The frame's work without the wait for the display's refresh, and the mixer running as on a phone.
    setenv("SDL_RENDER_VSYNC", "0", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Log::SetEcho(false);
    DataFolder gameFolder;
    DataFolder playedFolder;
    DataFolder newGameFolder;
    DataFolder demoFolder;
    DataFolder playedDemoFolder;
    WriteSave(gameFolder, game::MakeFullGameRecord(ShippedContent()));
    WriteSave(playedFolder, game::MakeFullGameRecord(ShippedContent()));

    std::printf(
        "== the late game (a finished game's save) left alone and played, a new game and the widget "
        "demo, %d frames each\n",
        kFrames);
    const Run game = Launch(Windowed(GAME, gameFolder, kFrames), gameFolder.Path() / "stats.txt");
    const auto play = [](const char* program, const DataFolder& folder) {
        std::vector<std::string> args = Windowed(program, folder, kFrames);
        args.insert(args.end(), {"--input", WriteTaps(folder, kFrames).string()});
        return Launch(args, folder.Path() / "stats.txt");
    };
    const Run played = play(GAME, playedFolder);
    const Run newGame = Launch(Windowed(GAME, newGameFolder, kFrames), newGameFolder.Path() / "stats.txt");
    const Run demo = Launch(Windowed(DEMO, demoFolder, kFrames), demoFolder.Path() / "stats.txt");
    const Run playedDemo = play(DEMO, playedDemoFolder);
    const auto ran = [](const Run& run) {
        return run.ok && run.stats.contains("frames") && run.stats.at("frames") == kFrames;
    };
    if (!ran(game) || !ran(played) || !ran(newGame) || !ran(demo) || !ran(playedDemo)) {
        std::fprintf(
            stderr, "a windowed run failed (late game %s, played %s, new game %s, demo %s, played demo %s)\n",
            ran(game) ? "ran" : "failed", ran(played) ? "ran" : "failed", ran(newGame) ? "ran" : "failed",
            ran(demo) ? "ran" : "failed", ran(playedDemo) ? "ran" : "failed");
        return 1;
    }
    std::printf("== %d cold starts of the game, of an empty window and of a new game, in turn\n",
                extent.coldStarts);
    const ColdStarts starts = MedianColdStarts(gameFolder, demoFolder, extent.coldStarts);
    // The machine's load, for the reader of a run on a shared machine: the figures are CPU time.
    double load = 0;
    getloadavg(&load, 1);
    std::printf("== %d frames untouched, the game and the widget demo (load average %.1f)\n",
                extent.untouchedFrames, load);
    // On the game's own clock, so that its minute is the wall's: the mines' countdowns tick and the
    // factories' messages come as often as a player leaving it alone would see them.
    const Run gameAlone = Launch(Windowed(GAME, gameFolder, extent.untouchedFrames, Steps::Measured),
                                 gameFolder.Path() / "untouched.txt");
    const Run demoAlone = Launch(Windowed(DEMO, demoFolder, extent.untouchedFrames, Steps::Measured),
                                 demoFolder.Path() / "untouched.txt");
    const Run headless = Launch(
        {GAME, "--headless", "--frames", std::to_string(kFrames), "--data-dir", gameFolder.Path().string()},
        {});

    const auto ms = [](const Run& run, const char* name) { return run.stats.at(name) / 1000.0; };
    const auto us = [](const Run& run, const char* name) { return run.stats.at(name); };
    const auto count = [](const Run& run, const char* name) { return run.stats.at(name); };
    std::printf("\n%-40s %14s %14s %8s  %s\n", "windowed, 540x960 under Xvfb", "late game", "widget demo",
                "ratio", "target");
    Row("frame's work, median", ms(game, "frame_median_us"), ms(demo, "frame_median_us"), "ms");
    Row("frame's work, 99th percentile", ms(game, "frame_p99_us"), ms(demo, "frame_p99_us"), "ms", {16.7});
    Row("frame's work, longest", ms(game, "frame_max_us"), ms(demo, "frame_max_us"), "ms");
    Row("frames over 16.7 ms, of 600", count(game, "frames_over_16_7ms"), count(demo, "frames_over_16_7ms"),
        "");
    Row("frames over 33 ms, of 600", count(game, "frames_over_33ms"), count(demo, "frames_over_33ms"), "",
        {.most = 0.5});
    Row("game logic (engine step), median", us(game, "step_median_us"), us(demo, "step_median_us"), "us",
        {167});
    Row("game logic (engine step), 99th pct.", us(game, "step_p99_us"), us(demo, "step_p99_us"), "us");
    const auto mib = [](std::int64_t kib) { return static_cast<double>(kib) / 1024; };
    Row("peak memory, windowed, resident", mib(game.peakKiB), mib(demo.peakKiB), "MiB");
    Row("peak memory, windowed, its own", mib(game.peakAnonymousKiB), mib(demo.peakAnonymousKiB), "MiB",
        {56});
    Row("peak memory, headless, resident", mib(headless.peakKiB), 0, "MiB", {64});
    Row("untouched, CPU per second", gameAlone.CpuPerSecond(), demoAlone.CpuPerSecond(), "s/s",
        {.mostRatio = 1.2});
    const auto shownPerSecond = [](const Run& run) {
        return run.wallSeconds > 0 && run.stats.contains("frames_shown")
                   ? run.stats.at("frames_shown") / run.wallSeconds
                   : 0;
    };
    Row("untouched, frames shown per second", shownPerSecond(gameAlone), shownPerSecond(demoAlone), "/s");
    std::printf("\n%-40s %14s %14s %8s  %s\n", "a tap a second", "late game", "widget demo", "ratio",
                "target");
    Row("frame's work, median", ms(played, "frame_median_us"), ms(playedDemo, "frame_median_us"), "ms");
    Row("frame's work, 99th percentile", ms(played, "frame_p99_us"), ms(playedDemo, "frame_p99_us"), "ms",
        {16.7});
    Row("frame's work, longest", ms(played, "frame_max_us"), ms(playedDemo, "frame_max_us"), "ms");
    Row("frames over 16.7 ms, of 600", count(played, "frames_over_16_7ms"),
        count(playedDemo, "frames_over_16_7ms"), "");
    Row("frames over 33 ms, of 600", count(played, "frames_over_33ms"), count(playedDemo, "frames_over_33ms"),
        "", {.most = 0.5});
    std::printf("\n%-40s %14s %14s %8s  %s\n", "", "new game", "widget demo", "ratio", "target");
    Row("frame's work, median", ms(newGame, "frame_median_us"), ms(demo, "frame_median_us"), "ms");
    Row("frame's work, 99th percentile", ms(newGame, "frame_p99_us"), ms(demo, "frame_p99_us"), "ms", {16.7});
    Row("frames over 16.7 ms, of 600", count(newGame, "frames_over_16_7ms"),
        count(demo, "frames_over_16_7ms"), "");
    std::printf("\n%-40s %14s %14s %8s  %s\n", "", "late game", "empty window", "ratio", "target");
    Row("cold start to the first frame, median", starts.game, starts.empty, "ms", {.mostRatio = 1.2});
    Row("cold start to playable (scene shown)", starts.playable, starts.empty, "ms", {.mostRatio = 2});
    std::printf("\n%-40s %14s %14s %8s  %s\n", "", "new game", "empty window", "ratio", "target");
    Row("cold start to the whole scene shown", starts.newBuilt, starts.empty, "ms", {.mostRatio = 2});
    Row("cold start to the first tip", starts.newPlayable, starts.empty, "ms");
    return 0;
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    bench::Extent extent;
    if (argc > 1 && std::string(argv[1]) == "--quick") {
        extent = {.coldStarts = 1, .untouchedFrames = 120};
    } else if (argc > 1) {
        std::fprintf(stderr, "usage: measure_window [--quick]\n");
        return 2;
    }
    return bench::Measure(extent);
}
