/*
 * Turns each event into one line of JSON and appends it to a file of bounded size. The outcome of
 * the first append decides what follows: a full file is moved aside, something that is not a file
 * is kept aside, and the append is then tried once more. Failures end in the log and never reach
 * the caller.
 */
#include "services/analytics_service.h"

#include <chrono>
#include <ctime>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/files/kept_aside.h"
#include "engine/log.h"

namespace engine {

namespace {

std::string UtcNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The calendar formatting below stops at whole seconds, so the milliseconds are taken
    // separately: 1700000000123 since the epoch gives 123, written as ".123Z".
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    char withMillis[40];
    std::snprintf(withMillis, sizeof withMillis, "%.*s.%03dZ", static_cast<int>(length), text,
                  static_cast<int>(millis));
    return withMillis;
}

nlohmann::json ToJson(const AnalyticsParameter& parameter) {
    nlohmann::json json{{"name", parameter.name}};
    if (const auto* text = std::get_if<std::string>(&parameter.value)) {
        json["kind"] = "text";
        json["value"] = *text;
    } else {
        // The variant has two alternatives, so a value that is not text must be the integer and
        // the `std::get` below cannot throw. The kind lets a reader tell the two apart without
        // inspecting the value.
        json["kind"] = "number";
        json["value"] = std::get<std::int64_t>(parameter.value);
    }
    return json;
}

std::string ToLine(const AnalyticsEvent& event) {
    nlohmann::json parameters = nlohmann::json::array();
    for (const auto& parameter : event.parameters) {
        parameters.push_back(ToJson(parameter));
    }
    // The time is that of writing, as the event carries none. Dumped without indentation and with
    // line breaks in texts escaped, an event always takes exactly one line.
    const nlohmann::json json{{"name", event.name}, {"time", UtcNow()}, {"parameters", parameters}};
    // Texts come from game data; a stray byte that is not UTF-8 must not stop the line being written.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace

FileAnalyticsService::FileAnalyticsService(std::filesystem::path file, std::uintmax_t maxBytes)
    : file_(std::move(file)), maxBytes_(maxBytes) {}

AppendStatus FileAnalyticsService::Append(const std::string& line) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(line.data());
    return files_.Append(file_.string(), {bytes, line.size()}, maxBytes_);
}

void FileAnalyticsService::LogEvent(const AnalyticsEvent& event) {
    const std::string line = ToLine(event);
    // Such a line would not fit even into an empty file, so it is dropped before the current file
    // is moved aside for nothing.
    if (line.size() > maxBytes_) {
        Log::Warning("Analytics: the event " + event.name + " is too long for the analytics file");
        return;
    }
    const std::string path = file_.string();
    AppendStatus status = Append(line);
    if (status.outcome == AppendStatus::Outcome::AtItsBound) {
        // Better to lose the old events than to let the file grow without end.
        if (!files_.Rename(path, path + ".1").ok()) {
            // If the move fails, the old events are deleted, since the name must be free for the
            // retry.
            files_.Remove(path);
        }
        status = Append(line);
    } else if (status.outcome == AppendStatus::Outcome::NotAFile) {
        // Retries only when the move aside worked; otherwise the status keeps the first error for
        // the warning below.
        if (const KeptAside aside = KeepAside(files_, path); aside.error.empty()) {
            Log::Warning("Analytics: " + status.error + "; it is kept as " + aside.path +
                         ", and the events go on in a new file");
            status = Append(line);
        }
    }
    // The flag is touched only after a failure, because `&&` stops early on success. It is never
    // reset, so later failures stay silent.
    if (status.outcome != AppendStatus::Outcome::Appended && !std::exchange(reportedFailure_, true)) {
        Log::Warning("Analytics: cannot write " + path + ": " + status.error);
    }
}

}  // namespace engine
