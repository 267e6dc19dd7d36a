#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// What a file operation reports: an empty error on success, else what failed and why.
struct IoStatus {
    std::string error;

    bool ok() const { return error.empty(); }
};

// The file operations the save needs, behind an interface so that tests can make any of them fail.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // False only when nothing is at the path, not even a link; a path that cannot be examined may exist,
    // so the caller goes on to read it and learns why it cannot.
    virtual bool Exists(const std::string& path) = 0;
    // The whole file; one larger than `maxBytes` is refused unread, and so is anything but a regular
    // file: a link is not followed and a pipe is not waited on.
    virtual IoStatus Read(const std::string& path, std::size_t maxBytes,
                          std::vector<std::uint8_t>& bytes) = 0;
    // Writes `bytes` into a new file, made private to the user, and flushes them to the disk. Anything
    // already at the path, a link or a pipe included, makes it fail untouched.
    virtual IoStatus CreateDurably(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
    // Moves `from` to `to` in one step, replacing whatever is at `to` (a link itself, not its target).
    virtual IoStatus Rename(const std::string& from, const std::string& to) = 0;
    // Removes the name, whatever it names: a link goes, its target stays.
    virtual IoStatus Remove(const std::string& path) = 0;
    // Flushes a folder's entries, so that a rename in it survives a power cut.
    virtual IoStatus SyncFolder(const std::string& folder) = 0;
};

// The real file system, through POSIX calls.
class PosixFileSystem final : public FileSystem {
  public:
    bool Exists(const std::string& path) override;
    IoStatus Read(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) override;
    IoStatus CreateDurably(const std::string& path, std::span<const std::uint8_t> bytes) override;
    IoStatus Rename(const std::string& from, const std::string& to) override;
    IoStatus Remove(const std::string& path) override;
    IoStatus SyncFolder(const std::string& folder) override;
};

}  // namespace engine
