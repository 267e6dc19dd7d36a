#pragma once

#include <filesystem>
#include <memory>

#include "content/game_content.h"
#include "persistence/user_data.h"
#include "platform/engine.h"
#include "scene/game_scene.h"

namespace bench {

// The shipped content, loaded once; a faulty content ends the run.
const game::GameContent& ShippedContent();

// A folder of its own under the working folder, so that saves meet the same disk as the game's would.
class DataFolder {
  public:
    DataFolder();
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path SaveFile() const { return path_ / "UserData.dat"; }

  private:
    std::filesystem::path path_;
};

// Writes the record as the save file of the folder, as the game would.
void WriteSave(const DataFolder& folder, const game::UserData& record);

// The whole game started headless on the save in a folder, as the game's program starts it.
class RunningGame {
  public:
    explicit RunningGame(const DataFolder& folder);

    engine::Engine& GetEngine() { return *engine_; }
    game::GameScene& GetScene() { return scene_; }

  private:
    std::unique_ptr<engine::Engine> engine_;
    game::GameScene scene_;
};

}  // namespace bench
