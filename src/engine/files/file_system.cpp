/*
 * Carries out file operations with POSIX calls and reports failures as text naming the operation,
 * the path and the system's reason. Read and Append refuse a link as the last part of the path,
 * then check the opened descriptor rather than the path, so what was checked is what gets used. To
 * replace a file lastingly, a caller writes a new one with CreateDurably, moves it into place with
 * Rename and then calls SyncFolder.
 */
#include "engine/files/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace engine {

namespace {

// Takes the error as a value, so a caller can save errno before other calls change it.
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
    bool open() const { return fd_ >= 0; }
    // Closes now, to learn of an error that close reports (a delayed write error, for one).
    int Close() {
        const int result = ::close(fd_);
        // Cleared even when close fails, so the destructor cannot close the same number again
        // after it may have been reused.
        fd_ = -1;
        return result;
    }

  private:
    int fd_;
};

// Writes all of `bytes`, going on after a write cut short.
IoStatus WriteAll(int fd, const std::string& path, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the call before anything was written, so the same range is tried
        // again.
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count < 0) {
            return Failed("write", path, errno);
        }
        // A write may take less than asked: if 4096 of 10000 bytes go out, the next round starts
        // at byte 4096 with 5904 left.
        done += static_cast<std::size_t>(count);
    }
    return {};
}

}  // namespace

IoStatus PosixFileSystem::Look(const std::string& path, PathKind& kind) {
    struct stat info {};
    // lstat does not follow a link at the end of the path, so a link counts as Other, even one
    // whose target is gone.
    if (::lstat(path.c_str(), &info) == 0) {
        kind = S_ISREG(info.st_mode) ? PathKind::File : PathKind::Other;
        return {};
    }
    kind = PathKind::Nothing;
    // ENOTDIR means that a parent in the path is not a folder, so nothing can be there. Both cases
    // are an answer, not a failure.
    if (errno != ENOENT && errno != ENOTDIR) {
        return Failed("look for", path, errno);
    }
    return {};
}

IoStatus PosixFileSystem::List(const std::string& folder, std::vector<std::string>& names) {
    names.clear();
    DIR* directory = ::opendir(folder.c_str());
    if (directory == nullptr) {
        return Failed("list", folder, errno);
    }
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    ::closedir(directory);
    return {};
}

IoStatus PosixFileSystem::Read(const std::string& path, std::size_t maxBytes,
                               std::vector<std::uint8_t>& bytes) {
    // Not blocking: opening a pipe would otherwise wait for a writer that never comes.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // O_NOFOLLOW makes open fail with ELOOP on a link, which gets a clearer message than the
    // system's.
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
    // Refuses an oversized file before memory is set aside for it; the check after the loop
    // catches one that grows meanwhile.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        return IoStatus{path + " is larger than " + std::to_string(maxBytes) + " bytes"};
    }
    bytes.assign(static_cast<std::size_t>(info.st_size), 0);
    std::size_t done = 0;
    while (true) {
        // The buffer is full, which does not prove the end of the file. With 100 bytes read and a
        // limit of 1000, it grows to 1001 and the next read returns 0 at the end.
        if (done == bytes.size()) {
            // The file may have grown since it was measured; read on, within the limit.
            bytes.resize(std::min(maxBytes + 1, bytes.size() + 4096));
            // No growth means maxBytes + 1 bytes are already in. The one byte beyond the limit is
            // what shows the file to be too large.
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
    // Cuts off the unused room, leaving just the bytes read.
    bytes.resize(done);
    return {};
}

IoStatus PosixFileSystem::CreateDurably(const std::string& path, std::span<const std::uint8_t> bytes) {
    // O_EXCL makes open fail if anything is at the path, so an existing file is not overwritten.
    // Mode 0600 lets only the owner read and write it.
    Descriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (file.get() < 0) {
        return Failed("open", path, errno);
    }
    if (IoStatus written = WriteAll(file.get(), path, bytes); !written.ok()) {
        return written;
    }
    // Success is reported only after the contents are flushed. The file's name in its folder is a
    // separate matter, which SyncFolder covers.
    if (::fsync(file.get()) != 0) {
        return Failed("fsync", path, errno);
    }
    if (file.Close() != 0) {
        return Failed("close", path, errno);
    }
    return {};
}

AppendStatus PosixFileSystem::Append(const std::string& path, std::span<const std::uint8_t> bytes,
                                     std::uint64_t maxBytes) {
    using Outcome = AppendStatus::Outcome;
    // Not blocking: a pipe with no reader fails at once instead of waiting for one.
    Descriptor file(
        ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!file.open()) {
        // Saved because Look below makes system calls that may change errno.
        const int error = errno;
        // A link, a folder, a pipe with no reader, or a file the user may not write.
        const bool taken = error == ELOOP || error == EISDIR || error == ENXIO || error == EACCES;
        PathKind there = PathKind::Nothing;
        // EACCES can also come from a folder that may not be written, with nothing at the path.
        // Only when Look finds something there is the outcome NotAFile.
        const bool somethingThere = Look(path, there).ok() && there != PathKind::Nothing;
        return {taken && somethingThere ? Outcome::NotAFile : Outcome::Failed,
                Failed("open", path, error).error};
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) {
        return {Outcome::Failed, Failed("stat", path, errno).error};
    }
    if (!S_ISREG(info.st_mode)) {
        return {Outcome::NotAFile, path + " is not a regular file"};
    }
    // The bound is checked before writing, so a refused append adds nothing. With 90 bytes there
    // and a bound of 100, 10 more fit exactly, while 20 are refused.
    if (static_cast<std::uint64_t>(info.st_size) + bytes.size() > maxBytes) {
        return {Outcome::AtItsBound, path + " would grow past " + std::to_string(maxBytes) + " bytes"};
    }
    if (IoStatus written = WriteAll(file.get(), path, bytes); !written.ok()) {
        return {Outcome::Failed, written.error};
    }
    // Closed by hand to catch a late write error. Unlike CreateDurably there is no fsync, so
    // success does not promise that the bytes survive a power cut.
    if (file.Close() != 0) {
        return {Outcome::Failed, Failed("close", path, errno).error};
    }
    return {};
}

IoStatus PosixFileSystem::Rename(const std::string& from, const std::string& to) {
    // An existing file at `to` is replaced in one step, so others see either the old file or the
    // new one. Both paths must be on the same file system.
    if (::rename(from.c_str(), to.c_str()) != 0) {
        return Failed("rename", from + " to " + to, errno);
    }
    return {};
}

IoStatus PosixFileSystem::Remove(const std::string& path) {
    // unlink removes a link itself, not what it points to.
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
    // Syncing the folder makes its entries last, so files created, renamed or removed in it stay
    // so after a crash.
    if (::fsync(directory.get()) != 0) {
        return Failed("fsync", folder, errno);
    }
    return {};
}

}  // namespace engine
