#include "engine/files/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {

namespace {

IoStatus Failed(const char* operation, const std::string& path, int error) {
    return IoStatus{std::string(operation) + " " + path + ": " + std::generic_category().message(error)};
}

// Closes the descriptor when the operation is done, whichever way it ends.
class Descriptor {
  public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }

    int get() const { return fd_; }
    // Closes now, to learn of an error that close reports (a delayed write error, for one).
    int Close() {
        const int result = ::close(fd_);
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

}  // namespace

bool PosixFileSystem::Exists(const std::string& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

IoStatus PosixFileSystem::Read(const std::string& path, std::size_t maxBytes,
                               std::vector<std::uint8_t>& bytes) {
    // Not blocking: opening a pipe would otherwise wait for a writer that never comes.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (file.get() < 0 && errno == ELOOP) {
        return IoStatus{path + " is a link, not a regular file"};
    }
    if (file.get() < 0) {
        return Failed("open", path, errno);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return Failed("stat", path, errno);
    }
    if (!S_ISREG(info.st_mode)) {
        return IoStatus{path + " is not a regular file"};
    }
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return IoStatus{path + " is larger than " + std::to_string(maxBytes) + " bytes"};
    }
    bytes.assign(static_cast<std::size_t>(info.st_size), 0);
    std::size_t done = 0;
    while (true) {
        if (done == bytes.size()) {
            // The file may have grown since it was measured; read on, within the limit.
            bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
            if (done == bytes.size()) {
                break;
            }
        }
        const ssize_t count = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Failed("read", path, errno);
        }
        if (count == 0) {
            break;
        }
        done += static_cast<std::size_t>(count);
    }
    if (done > maxBytes) {
        return IoStatus{path + " is larger than " + std::to_string(maxBytes) + " bytes"};
    }
    bytes.resize(done);
    return {};
}

IoStatus PosixFileSystem::CreateDurably(const std::string& path, std::span<const std::uint8_t> bytes) {
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0) {
        return Failed("open", path, errno);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(file.get(), bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Failed("write", path, errno);
        }
        done += static_cast<std::size_t>(count);
    }
    if (::fsync(file.get()) != 0) {
        return Failed("fsync", path, errno);
    }
    if (file.Close() != 0) {
        return Failed("close", path, errno);
    }
    return {};
}

IoStatus PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return Failed("rename", from + " to " + to, errno);
    }
    return {};
}

IoStatus PosixFileSystem::Remove(const std::string& path) {
    if (::unlink(path.c_str()) != 0) {
        return Failed("remove", path, errno);
    }
    return {};
}

IoStatus PosixFileSystem::SyncFolder(const std::string& folder) {
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.get() < 0) {
        return Failed("open", folder, errno);
    }
    if (::fsync(directory.get()) != 0) {
        return Failed("fsync", folder, errno);
    }
    return {};
}

}  // namespace engine
