/*
 * Checks the event log that FileAnalyticsService keeps on disk as one JSON object per line, with a
 * second file set aside to keep the size bounded. Events go in through LogEvent and come back
 * through ReadLines, so the checks see what reached the disk. The paths are relative, and the
 * exact line counts hold when no earlier lines are left in the working folder.
 */
#include "services/analytics_service.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"

namespace {

using engine::FileAnalyticsService;

std::vector<nlohmann::json> ReadLines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        // A cut or malformed line makes parse throw, which fails the test; a file that cannot be
        // opened gives an empty list.
        lines.push_back(nlohmann::json::parse(line));
    }
    return lines;
}

TEST(FileAnalyticsService, WritesOneJsonLinePerEventWithKindsInOrder) {
    FileAnalyticsService service("events.jsonl");
    service.LogEvent({"Show_store", {{"Store_show", std::string("menu")}, {"level_name", std::int64_t{3}}}});
    service.LogEvent({"CloseMessageWindowBeforePlay", {{"close", std::string()}}});

    const auto lines = ReadLines(service.File());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "Show_store");
    EXPECT_EQ(lines[0]["parameters"],
              nlohmann::json::parse(R"([{"name":"Store_show","kind":"text","value":"menu"},
                                        {"name":"level_name","kind":"number","value":3}])"));
    EXPECT_EQ(lines[1]["name"], "CloseMessageWindowBeforePlay");
    // An ISO 8601 UTC stamp with milliseconds: 2024-01-31T12:34:56.789Z.
    const std::string time = lines[1]["time"];
    EXPECT_EQ(time.size(), 24u);
    EXPECT_EQ(time.back(), 'Z');
}

TEST(FileAnalyticsService, KeepsTheFilesWithinTheirBound) {
    // The parameters alone take 44 bytes an event, so 200 events far exceed two files of 1000
    // bytes and old lines must be dropped.
    constexpr std::uintmax_t kBound = 1000;
    FileAnalyticsService service("events.jsonl", kBound);
    for (int i = 0; i < 200; ++i) {
        service.LogEvent({"level_up", {{"level", std::int64_t{i}}}});
    }
    const std::filesystem::path aside = "events.jsonl.1";
    EXPECT_LE(std::filesystem::file_size(service.File()), kBound);
    EXPECT_LE(std::filesystem::file_size(aside), kBound);
    // The newest event is the last line of the current file; no line is ever cut.
    const auto current = ReadLines(service.File());
    ASSERT_FALSE(current.empty());
    EXPECT_EQ(current.back()["parameters"][0]["value"], 199);
    EXPECT_FALSE(ReadLines(aside).empty());
}

TEST(FileAnalyticsService, ToleratesBadTextsAndUnwritableFolders) {
    FileAnalyticsService service("events.jsonl", 200);
    // These bytes are not valid UTF-8, yet the event must still give one line that parses.
    service.LogEvent({"bad", {{"text", std::string("\xff\xfe")}}});
    EXPECT_EQ(ReadLines(service.File()).size(), 1u);
    // The text alone exceeds the bound of 200, so the event is left out and the earlier line
    // stays.
    service.LogEvent({"huge", {{"text", std::string(500, 'x')}}});
    EXPECT_EQ(ReadLines(service.File()).size(), 1u);

    // Emptied first, so that the count below holds nothing from the service above.
    engine::Log::Clear();
    FileAnalyticsService nowhere("missing/events.jsonl");
    nowhere.LogEvent({"level_up", {}});
    nowhere.LogEvent({"level_up", {}});
    int warnings = 0;
    for (const auto& entry : engine::Log::Entries()) {
        warnings += entry.level == engine::LogLevel::Warning ? 1 : 0;
    }
    EXPECT_EQ(warnings, 1);
}

}  // namespace
