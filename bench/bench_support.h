#pragma once

#include <filesystem>

#include "content/game_content.h"
#include "persistence/user_data.h"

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

}  // namespace bench
