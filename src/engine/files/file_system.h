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

// What is at a path: nothing, a regular file, or anything else (a link, a folder, a pipe...).
enum class PathKind { Nothing, File, Other };

// What an append did: a file at its bound, or something there that is not a regular file, is the
// caller's to move out of the way.
struct AppendStatus {
    enum class Outcome { Appended, AtItsBound, NotAFile, Failed };
    Outcome outcome = Outcome::Appended;
    std::string error;  // unless Appended
};

// The file operations the save needs, behind an interface so that tests can make any of them fail.
class FileSystem {
  public:
    virtual ~FileSystem() = default;

    // Whether anything is at the path, a link or a pipe included. A failure says that it cannot be told
    // (a folder that cannot be searched), which is neither "there" nor "not there".
    virtual IoStatus Look(const std::string& path, PathKind& kind) = 0;
    // The names in a folder, in no order.
    virtual IoStatus List(const std::string& folder, std::vector<std::string>& names) = 0;
    // The whole file; one larger than `maxBytes` is refused unread, and so is anything but a regular
    // file: a link is not followed and a pipe is not waited on.
    virtual IoStatus Read(const std::string& path, std::size_t maxBytes,
                          std::vector<std::uint8_t>& bytes) = 0;
    // Writes `bytes` into a new file, made private to the user, and flushes them to the disk. Anything
    // already at the path, a link or a pipe included, makes it fail untouched.
    virtual IoStatus CreateDurably(const std::string& path, std::span<const std::uint8_t> bytes) = 0;
    // Adds `bytes` at the end of a regular file, made private to the user when it is new. A link is not
    // followed and a pipe is not waited on; a file that would grow past `maxBytes` is left as it is.
    virtual AppendStatus Append(const std::string& path, std::span<const std::uint8_t> bytes,
                                std::uint64_t maxBytes) = 0;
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
    IoStatus Look(const std::string& path, PathKind& kind) override;
    IoStatus List(const std::string& folder, std::vector<std::string>& names) override;
    IoStatus Read(const std::string& path, std::size_t maxBytes, std::vector<std::uint8_t>& bytes) override;
    IoStatus CreateDurably(const std::string& path, std::span<const std::uint8_t> bytes) override;
    AppendStatus Append(const std::string& path, std::span<const std::uint8_t> bytes,
                        std::uint64_t maxBytes) override;
    IoStatus Rename(const std::string& from, const std::string& to) override;
    IoStatus Remove(const std::string& path) override;
    IoStatus SyncFolder(const std::string& folder) override;
};

}  // namespace engine
