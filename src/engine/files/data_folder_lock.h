#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Keeps a second copy of the game off a data folder while this one runs: two copies saving into one
// folder would tear each other's saves. The lock is the kernel's, on the folder itself, so it ends with
// the process however that ends (a copy that was killed leaves nothing that locks the player out), and
// nothing put at, removed from or renamed in the folder can fake it or take it away.
class DataFolderLock {
  public:
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    DataFolderLock(DataFolderLock&& other) noexcept;
    DataFolderLock& operator=(DataFolderLock&&) = delete;
    ~DataFolderLock();

    struct Attempt;
    // Takes the folder, or says why not: another copy holds it, or the folder cannot be opened (one that
    // is not there and cannot be made, where no save can tear either).
    static Attempt Take(const std::filesystem::path& folder);

  private:
    explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

struct DataFolderLock::Attempt {
    std::optional<DataFolderLock> lock;
    std::string error;           // when there is no lock
    bool heldByAnother = false;  // rather than a folder where no lock can be made
};

}  // namespace engine
