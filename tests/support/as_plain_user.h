#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "support/forked_child.h"

namespace testing_support {

// Runs `check` in a child process as a user whom file permissions bind (the tests may run as root,
// whom they do not), with `folder` and all in it handed to that user first. Returns what `check`
// returned, or false when the child could not run.
inline bool AsPlainUser(const std::filesystem::path& folder, const std::function<bool()>& check) {
    constexpr uid_t kNobody = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            [[maybe_unused]] const int owned = ::lchown(entry.path().c_str(), kNobody, kNobody);
        }
        [[maybe_unused]] const int owned = ::lchown(folder.c_str(), kNobody, kNobody);
    }
    ForkedChild child([&](int report) {
        if (root && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
            ::_exit(1);
        }
        const char passed = check() ? 1 : 0;
        [[maybe_unused]] const ssize_t written = ::write(report, &passed, 1);
        ::_exit(0);
    });
    char passed = 0;
    return child.Started() && child.Read(passed) && passed == 1;
}

}  // namespace testing_support
