/*
 * Keeps log entries in one list for the whole process and echoes them to stderr while echo is on.
 * The list and the flag are function statics, built on first use, so logging works even during
 * static initialisation. The list is changed without a lock, so calls must not overlap between
 * threads.
 */
#include "engine/log.h"

#include <cstdio>

namespace engine {

namespace {

std::vector<LogEntry>& Store() {
    static std::vector<LogEntry> entries;
    return entries;
}

bool& Echo() {
    static bool echo = true;
    return echo;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& entries = Store();
    // Bounded so a long session cannot grow the log without end; the oldest half goes first.
    if (entries.size() >= kMaxEntries) {
        // At 10000 entries the first 5000 go at once, so the shifting is not paid on every write.
        // References into Entries() may not survive a write.
        entries.erase(entries.begin(), entries.begin() + kMaxEntries / 2);
    }
    entries.push_back({level, std::string(message)});
    if (Echo()) {
        // A string_view need not end in a null, so its length is passed along.
        std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                     message.data());
    }
}

const std::vector<LogEntry>& Log::Entries() {
    return Store();
}

// Matches a whole message, not a part of one.
bool Log::Contains(std::string_view message) {
    for (const auto& entry : Store()) {
        if (entry.message == message) {
            return true;
        }
    }
    return false;
}

bool Log::Contains(LogLevel level, std::string_view message) {
    for (const auto& entry : Store()) {
        if (entry.level == level && entry.message == message) {
            return true;
        }
    }
    return false;
}

void Log::Clear() {
    Store().clear();
}

void Log::SetEcho(bool echo) {
    Echo() = echo;
}

}  // namespace engine
