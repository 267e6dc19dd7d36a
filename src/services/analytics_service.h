#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "engine/files/file_system.h"

namespace engine {

// One named value of an analytics event: a text or a whole number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;

    bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

// Where the game's analytics events go. Sending is fire-and-forget: nothing comes back.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void LogEvent(const AnalyticsEvent& event) = 0;
};

// Appends each event as one JSON line (name, UTC time, parameters with their kinds) to a file. When a
// line would take the file past maxBytes, the file moves aside to "<file>.1" (replacing the one there)
// and a new file starts, so the two together never hold much more than twice the bound. The file is
// the data folder's like the save: no link is followed and no pipe waited on, and anything at its name
// that is not a file it can write is kept aside (engine::KeepAside) for a new file.
class FileAnalyticsService : public AnalyticsService {
  public:
    static constexpr std::uintmax_t kDefaultMaxBytes = 1 << 20;
    static constexpr const char* kFileName = "analytics.jsonl";

    explicit FileAnalyticsService(std::filesystem::path file, std::uintmax_t maxBytes = kDefaultMaxBytes);

    void LogEvent(const AnalyticsEvent& event) override;
    const std::filesystem::path& File() const { return file_; }

  private:
    AppendStatus Append(const std::string& line);

    PosixFileSystem files_;
    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    bool reportedFailure_ = false;  // one log line per run is enough for a folder that cannot be written
};

// Keeps every event in memory, for tests and debug views.
class RecordingAnalyticsService : public AnalyticsService {
  public:
    void LogEvent(const AnalyticsEvent& event) override { events.push_back(event); }

    std::vector<AnalyticsEvent> events;
};

}  // namespace engine
