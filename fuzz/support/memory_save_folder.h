#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "content/game_content.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "persistence/memory_file_system.h"
#include "persistence/save_serial.h"
#include "screens/game_scene.h"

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

// Builds the shipped game once and lets it go: the first scene makes the sounds and pictures every
// later one reuses, seconds under the sanitizers, which must not count against the first input's time.
inline void WarmUpTheGame() {
    const game::GameContentLoad load = game::LoadGameContent(game::ShippedAssetDir());
    MemorySaveFolder folder;
    engine::Log::SetEcho(false);
    engine::Engine engine({.dataFolder = MemorySaveFolder::kFolder});
    game::BuildGameScene(engine, load.content);
    engine.SendQuit();
    engine::Log::Clear();
}

}  // namespace fuzzing
