#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

// The engine log. Every line is kept in memory so that tests (and the monitor in a debug build) can
// read it back; lines also go to stderr unless the log is muted.
class Log {
  public:
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    static const std::vector<LogEntry>& Entries();
    static bool Contains(std::string_view message);
    static bool Contains(LogLevel level, std::string_view message);
    static void Clear();
    static void SetEcho(bool echo);

  private:
    static constexpr std::size_t kMaxEntries = 10000;
};

}  // namespace engine
