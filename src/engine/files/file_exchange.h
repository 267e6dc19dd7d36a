#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/files/file_system.h"

namespace engine {

// A file the player brought, or why none could be had.
struct BroughtFile {
    std::vector<std::uint8_t> bytes;
    std::string error;
};

// Where a file handed to the player went, or why it did not.
struct GivenFile {
    std::string place;
    std::string error;
};

// Files handed to the player to keep and brought back by them: on the desktop one file beside the data
// folder, in the browser a download and a file picker.
class FileExchange {
  public:
    virtual ~FileExchange() = default;

    virtual GivenFile Give(std::span<const std::uint8_t> bytes) = 0;
    // Asks the player for a file of at most `maxBytes`; `brought` gets it now or on a later frame, or
    // never when the player changes their mind.
    virtual void Take(std::size_t maxBytes, std::function<void(BroughtFile)> brought) = 0;
    // What was brought has replaced the game's own files; a page may start again to play it.
    virtual void Replaced() {}
};

// The desktop's exchange: one file of a fixed name, written and read through the file system (no link
// followed, no pipe waited on, nothing larger than asked read).
class FileBesideFolder final : public FileExchange {
  public:
    static constexpr const char* kFileName = "IdleIndustry-save.dat";

    FileBesideFolder(FileSystem& files, const std::string& dataFolder);

    const std::string& Path() const { return path_; }
    GivenFile Give(std::span<const std::uint8_t> bytes) override;
    void Take(std::size_t maxBytes, std::function<void(BroughtFile)> brought) override;

  private:
    FileSystem& files_;
    std::string path_;
};

}  // namespace engine
