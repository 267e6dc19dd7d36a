#pragma once

#include <filesystem>

#include "content/game_content.h"
#include "engine/files/temporary_folder.h"
#include "persistence/user_data.h"

namespace bench {

// The shipped content, loaded once; a faulty content ends the run.
const game::GameContent& ShippedContent();

// A folder of its own under the working folder, so that saves meet the same disk as the game's would.
class DataFolder {
  public:
    DataFolder();

    const std::filesystem::path& Path() const { return folder_.Path(); }
    std::filesystem::path SaveFile() const { return Path() / "UserData.dat"; }

  private:
    engine::TemporaryFolder folder_;
};

// Writes the record as the save file of the folder, as the game would.
void WriteSave(const DataFolder& folder, const game::UserData& record);

}  // namespace bench
