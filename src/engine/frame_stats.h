#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/start_up_milestone.h"

namespace engine {

// What a windowed run measures of itself for --frame-stats: per frame, the engine's step and the whole
// frame's work (events, step, drawing, presenting; not the wait for the next frame) and whether it
// showed a new picture, when the first frame and the start's milestones were presented, and the
// process's peak memory.
class FrameStats {
  public:
    using Duration = std::chrono::steady_clock::duration;

    void AddFrame(Duration step, Duration frame, bool shown);
    // The wall-clock time of the first presented frame, once: a launcher that noted when it started the
    // process can tell the cold start from it.
    void MarkFirstFrame();
    // The wall-clock time a frame showing the milestone was presented, once.
    void Mark(StartUpMilestone milestone);

    // "name value" lines: frames, those that showed a new picture, the median, 99th percentile and largest
    // frame and step times in microseconds, how many frames' work took longer than a 60 Hz frame and than
    // two, the first frame's and each milestone's time in microseconds since the Unix epoch
    // ("first_frame_unix_us", "playable_unix_us") and the peak resident memory in KiB.
    std::string Report(std::int64_t peakResidentKiB) const;
    // Writes the report with the peak so far; logs and returns false when the file cannot be written.
    bool Write(const std::filesystem::path& path) const;

  private:
    std::vector<Duration> steps_;
    std::vector<Duration> frames_;
    int shown_ = 0;
    using Moment = std::optional<std::chrono::system_clock::time_point>;
    Moment firstFrame_;
    std::array<Moment, kStartUpMilestones.size()> milestones_;
};

// A report read back, by name; lines that are not "name number" are skipped.
std::map<std::string, double> ParseFrameStats(const std::string& report);

// The nearest-rank percentile (0 < percent <= 100) of the times in microseconds; 0 for none.
double PercentileMicroseconds(std::vector<FrameStats::Duration> times, double percent);

// The process's peak resident memory so far, in KiB.
std::int64_t PeakResidentKiB();

}  // namespace engine
