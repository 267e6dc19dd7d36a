#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "persistence/memory_file_system.h"
#include "persistence/save_serial.h"

namespace fuzzing {

// The game's saves go to memory while one lives, so that a fuzz input costs no disk.
class MemorySaveFolder {
  public:
    static constexpr const char* kFolder = "/fuzz";
    static constexpr const char* kSave = "/fuzz/UserData.dat";

    MemorySaveFolder() { game::SaveSerial::UseFileSystem(&files_); }
    ~MemorySaveFolder() { game::SaveSerial::UseFileSystem(nullptr); }
    MemorySaveFolder(const MemorySaveFolder&) = delete;
    MemorySaveFolder& operator=(const MemorySaveFolder&) = delete;

    void Put(std::span<const std::uint8_t> bytes) { files_.files[kSave].assign(bytes.begin(), bytes.end()); }
    const std::vector<std::uint8_t>& Saved() { return files_.files[kSave]; }

  private:
    game::testing::MemoryFileSystem files_;
};

}  // namespace fuzzing
