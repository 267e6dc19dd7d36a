#pragma once

#include <cstddef>
#include <string>

#include "engine/files/file_system.h"

namespace engine {

// How many files a name keeps aside. Each start that finds its save damaged keeps one, so five reach
// back over several bad starts in a row, time enough to notice and recover one by hand; without a bound
// every damaged start would leave its file for good (and a damaged file can be of any size).
inline constexpr std::size_t kKeptAside = 5;

struct KeptAside {
    std::string path;   // where it went
    std::string error;  // when it stayed where it was
};

// Moves what is at `path`, whatever it is, to "<path>.broken-<local time>" (with "-2", "-3"... after
// the time when that is taken), then removes the oldest kept so beyond the newest kKeptAside.
KeptAside KeepAside(FileSystem& files, const std::string& path);

}  // namespace engine
