#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "content/game_content.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "persistence/memory_file_system.h"
#include "screens/game_scene.h"

namespace fuzzing {

// A folder in memory for the game's saves, so that a fuzz input costs no disk.
class MemorySaveFolder {
  public:
    static constexpr const char* kFolder = "/fuzz";
    static constexpr const char* kSave = "/fuzz/UserData.dat";

    MemorySaveFolder() = default;
    MemorySaveFolder(const MemorySaveFolder&) = delete;
    MemorySaveFolder& operator=(const MemorySaveFolder&) = delete;

    // An engine on the folder, saving into it.
    std::unique_ptr<engine::Engine> MakeEngine() {
        auto engine = std::make_unique<engine::Engine>(engine::EngineSettings{.dataFolder = kFolder});
        engine->UsePlatform({.files = &files_});
        return engine;
    }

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
    const std::unique_ptr<engine::Engine> engine = folder.MakeEngine();
    game::BuildGameScene(*engine, load.content);
    engine->SendQuit();
    engine::Log::Clear();
}

}  // namespace fuzzing
