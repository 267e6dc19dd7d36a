/*
 * Holds an exclusive flock on an open descriptor of the folder itself. Take opens and locks
 * without waiting, and the lock lasts until the object owning the descriptor is destroyed and
 * closes it.
 */
#include "engine/files/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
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
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return {std::nullopt,
                "cannot open " + folder.string() + ": " + std::generic_category().message(errno), false};
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may overwrite errno.
        const int error = errno;
        ::close(descriptor);
        // With LOCK_NB this error means the lock is held elsewhere; other errors mean no lock
        // could be made.
        if (error == EWOULDBLOCK) {
            return {std::nullopt, "another copy of the game is running on the data folder " + folder.string(),
                    true};
        }
        return {std::nullopt,
                "cannot lock " + folder.string() + ": " + std::generic_category().message(error), false};
    }
    return {DataFolderLock(descriptor), "", false};
}

}  // namespace engine
