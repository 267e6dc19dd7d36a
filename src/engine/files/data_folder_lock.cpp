#include "engine/files/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace engine {

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)) {}

DataFolderLock::~DataFolderLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

DataFolderLock::Attempt DataFolderLock::Take(const std::filesystem::path& folder) {
    const std::string path = (folder / kDataFolderLockName).string();
    const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0) {
        return {std::nullopt, "cannot open " + path + ": " + std::generic_category().message(errno), false};
    }
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return {std::nullopt, path + " is not a regular file", false};
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(descriptor);
        if (error == EWOULDBLOCK) {
            return {std::nullopt, "another copy of the game is running on the data folder " + folder.string(),
                    true};
        }
        return {std::nullopt, "cannot lock " + path + ": " + std::generic_category().message(error), false};
    }
    return {DataFolderLock(descriptor), "", false};
}

}  // namespace engine
