// Runs the benchmarks, then prints every measure beside its floor from the same run. The ratio is the
// figure to compare between machines; the absolute times move with the machine.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "engine/log.h"

namespace bench {
namespace {

struct Comparison {
    const char* measure;
    const char* subject;  // benchmark names
    const char* floor;
    double maxRatio = 0;         // 0: no target on the ratio
    double maxMicroseconds = 0;  // 0: no target on the time
};

const Comparison kComparisons[] = {
    {"start-up: scene and store, finished game's save", "StartUp/Scene", "StartUp/ReadBytes"},
    {"full save", "Save/Full", "Save/RawWrite", 1.5},
    {"one frame of the whole game, headless", "Frame/Game", "Frame/EngineOnly", 0, 167},
    {"the same, caches flushed before each frame", "Frame/GameColdCaches", "Frame/EngineOnlyColdCaches", 0,
     167},
    {"catch-up at start-up, worst case", "CatchUp/Worst", "CatchUp/NothingOwed"},
};

// Passes everything to the console and keeps each benchmark's time: the median of the repetitions
// when there are several, else the one run.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type == Run::RT_Aggregate && !median)) {
                continue;
            }
            const double microseconds =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit) * 1e6;
            const std::string name = run.run_name.function_name;
            if (median || !medians_.contains(name)) {
                times_[name] = microseconds;
            }
            if (median) {
                medians_[name] = true;
            }
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n%-46s %12s %12s %8s  %s\n", "measure", "time", "floor", "ratio", "target");
        for (const Comparison& row : kComparisons) {
            const auto subject = times_.find(row.subject);
            const auto floor = times_.find(row.floor);
            if (subject == times_.end() || floor == times_.end()) {
                std::printf("%-46s %12s\n", row.measure, "not built");
                continue;
            }
            const double ratio = subject->second / floor->second;
            std::string target = "-";
            if (row.maxRatio > 0) {
                target = "ratio <= " + Number(row.maxRatio) + (ratio <= row.maxRatio ? ": met" : ": MISSED");
            } else if (row.maxMicroseconds > 0) {
                target = "time <= " + Number(row.maxMicroseconds) + " us" +
                         (subject->second <= row.maxMicroseconds ? ": met" : ": MISSED");
            }
            std::printf("%-46s %9.1f us %9.1f us %7.2fx  %s\n", row.measure, subject->second, floor->second,
                        ratio, target.c_str());
        }
    }

  private:
    static std::string Number(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", value);
        return text;
    }

    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    engine::Log::SetEcho(false);  // a save logs a line each time; the terminal is for the table
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
