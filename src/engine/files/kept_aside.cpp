#include "engine/files/kept_aside.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <tuple>
#include <vector>

#include "engine/date_time.h"

namespace engine {

namespace {

// Files kept aside in one second get a number after the time; past this many, the next one stays.
constexpr int kMaxNamesPerSecond = 100;
constexpr std::string_view kMarker = ".broken-";

std::string LocalTimestamp() {
    const DateTime now = DateTime::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return text;
}

// "<time>" or "<time>-<number>" as what sorts them oldest first; the first of a second has number 1.
std::tuple<std::string, int> Age(std::string_view suffix) {
    constexpr std::size_t kTimeLength = 15;  // YYYYMMDD-HHMMSS
    int number = 1;
    if (suffix.size() > kTimeLength + 1) {
        const std::string_view digits = suffix.substr(kTimeLength + 1);
        std::from_chars(digits.data(), digits.data() + digits.size(), number);
    }
    return {std::string(suffix.substr(0, kTimeLength)), number};
}

struct Folder {
    std::string path;
    std::string prefix;             // the file's name with the marker after it
    std::vector<std::string> kept;  // the names in it that start so
};

Folder KeptIn(FileSystem& files, const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    Folder folder{slash == std::string::npos ? "." : path.substr(0, slash),
                  (slash == std::string::npos ? path : path.substr(slash + 1)) + std::string(kMarker),
                  {}};
    if (files.List(folder.path, folder.kept).ok()) {
        std::erase_if(folder.kept, [&](const std::string& name) { return !name.starts_with(folder.prefix); });
    } else {
        folder.kept.clear();
    }
    std::sort(folder.kept.begin(), folder.kept.end(), [&](const std::string& a, const std::string& b) {
        return Age(std::string_view(a).substr(folder.prefix.size())) <
               Age(std::string_view(b).substr(folder.prefix.size()));
    });
    return folder;
}

// The number after the newest name kept in this second, so that a new one always sorts last.
int NextNumber(const Folder& folder, const std::string& time) {
    int last = 0;
    for (const std::string& name : folder.kept) {
        const auto [when, number] = Age(std::string_view(name).substr(folder.prefix.size()));
        if (when == time) {
            last = std::max(last, number);
        }
    }
    return last + 1;
}

void RemoveAllButNewest(FileSystem& files, const std::string& path) {
    const Folder folder = KeptIn(files, path);
    for (std::size_t i = 0; i + kKeptAside < folder.kept.size(); ++i) {
        // A folder kept aside does not go this way; it stays, as the player's to remove.
        files.Remove(folder.path + "/" + folder.kept[i]);
    }
}

}  // namespace

KeptAside KeepAside(FileSystem& files, const std::string& path) {
    const std::string time = LocalTimestamp();
    const std::string base = path + std::string(kMarker) + time;
    for (int number = NextNumber(KeptIn(files, path), time);; ++number) {
        if (number > kMaxNamesPerSecond) {
            return {"", "every name to keep it under is taken"};
        }
        const std::string aside = number == 1 ? base : base + "-" + std::to_string(number);
        PathKind taken = PathKind::Nothing;
        if (const IoStatus looked = files.Look(aside, taken); !looked.ok()) {
            return {"", looked.error};
        }
        if (taken != PathKind::Nothing) {
            continue;
        }
        if (const IoStatus moved = files.Rename(path, aside); !moved.ok()) {
            return {"", moved.error};
        }
        RemoveAllButNewest(files, path);
        return {aside, ""};
    }
}

}  // namespace engine
