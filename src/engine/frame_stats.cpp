/*
 * Collects per-frame durations and one-time wall-clock stamps during a run, and turns them into a
 * text report. Recording only appends or sets a value; the percentiles are worked out when Report
 * runs, over copies of the whole history, which grows by two durations a frame. ParseFrameStats
 * reads the same name-and-number lines back into a map.
 */
#include "engine/frame_stats.h"

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/log.h"

namespace engine {

void FrameStats::AddFrame(Duration step, Duration frame, bool shown) {
    steps_.push_back(step);
    frames_.push_back(frame);
    shown_ += shown ? 1 : 0;
}

void FrameStats::MarkFirstFrame() {
    if (!firstFrame_) {
        firstFrame_ = std::chrono::system_clock::now();
    }
}

void FrameStats::Mark(StartUpMilestone milestone) {
    // The enum's value is the index, so each milestone's value must stay below the size of
    // kStartUpMilestones.
    Moment& moment = milestones_[static_cast<std::size_t>(milestone)];
    if (!moment) {
        moment = std::chrono::system_clock::now();
    }
}

double PercentileMicroseconds(std::vector<FrameStats::Duration> times, double percent) {
    if (times.empty()) {
        return 0;
    }
    const auto rank =
        static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(times.size())));
    // For 150 times, 99 percent gives 148.5, rounded up to rank 149 and so index 148. The clamp
    // keeps a percent of 0 at the smallest time instead of wrapping below index 0.
    const std::size_t index = std::clamp<std::size_t>(rank, 1, times.size()) - 1;
    // Reorders the vector, but only this function's own copy, so the recorded history stays in
    // frame order.
    std::nth_element(times.begin(), times.begin() + static_cast<std::ptrdiff_t>(index), times.end());
    return std::chrono::duration<double, std::micro>(times[index]).count();
}

std::string FrameStats::Report(std::int64_t peakResidentKiB) const {
    std::string report;
    const auto line = [&report](const char* name, double value) {
        char text[96];
        std::snprintf(text, sizeof text, "%s %.1f\n", name, value);
        report += text;
    };
    report += "frames " + std::to_string(frames_.size()) + "\n";
    report += "frames_shown " + std::to_string(shown_) + "\n";
    line("frame_median_us", PercentileMicroseconds(frames_, 50));
    line("frame_p99_us", PercentileMicroseconds(frames_, 99));
    line("frame_max_us", PercentileMicroseconds(frames_, 100));
    const auto longerThan = [this](std::chrono::microseconds limit) {
        return static_cast<double>(
            std::count_if(frames_.begin(), frames_.end(), [limit](Duration frame) { return frame > limit; }));
    };
    line("frames_over_16_7ms", longerThan(std::chrono::microseconds(16'667)));
    line("frames_over_33ms", longerThan(std::chrono::microseconds(33'333)));
    line("step_median_us", PercentileMicroseconds(steps_, 50));
    line("step_p99_us", PercentileMicroseconds(steps_, 99));
    line("step_max_us", PercentileMicroseconds(steps_, 100));
    const auto stamp = [&report](const std::string& name, const Moment& moment) {
        // A moment that was not reached gets no line, so readers must allow for missing names.
        if (moment) {
            const auto sinceEpoch =
                std::chrono::duration_cast<std::chrono::microseconds>(moment->time_since_epoch());
            report += name + "_unix_us " + std::to_string(sinceEpoch.count()) + "\n";
        }
    };
    stamp("first_frame", firstFrame_);
    for (const StartUpMilestone milestone : kStartUpMilestones) {
        stamp(StartUpMilestoneName(milestone), milestones_[static_cast<std::size_t>(milestone)]);
    }
    report += "peak_rss_kib " + std::to_string(peakResidentKiB) + "\n";
    return report;
}

bool FrameStats::Write(const std::filesystem::path& path) const {
    std::ofstream file(path);
    file << Report(PeakResidentKiB());
    // Closing flushes what is buffered, so a full disk shows in the stream's state before the
    // test.
    file.close();
    if (!file) {
        Log::Error("Frame statistics not written to " + path.string());
        return false;
    }
    return true;
}

std::map<std::string, double> ParseFrameStats(const std::string& report) {
    std::map<std::string, double> values;
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string name;
        double value = 0;
        if (fields >> name >> value) {
            // A name seen twice keeps its last value. Microseconds since 1970, about 1.7e15, are
            // below 2^53 and so stay exact in a double.
            values[name] = value;
        }
    }
    return values;
}

std::int64_t PeakResidentKiB() {
    // Zeroed first, so a failed call reports 0.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // KiB on Linux
}

}  // namespace engine
