#pragma once

#include <algorithm>
#include <string_view>

#include "engine/log.h"

namespace testing_support {

// How many lines of the log read exactly so, to tell how often something was logged.
inline long CountLogLines(std::string_view message) {
    const auto& entries = engine::Log::Entries();
    return std::count_if(entries.begin(), entries.end(),
                         [message](const engine::LogEntry& entry) { return entry.message == message; });
}

}  // namespace testing_support
