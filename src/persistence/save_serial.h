#pragma once

#include <memory>
#include <string>

#include "core/singleton.h"
#include "engine/files/file_system.h"
#include "persistence/user_data.h"

namespace game {

class SaveFile;

// Reads and writes the save file in the engine's private data folder.
class SaveSerial : public Singleton<SaveSerial> {
  public:
    static constexpr const char* kTypeName = "SaveSerial";
    static constexpr const char* kRestoredLine = "The last save was damaged; an earlier one was restored";
    static constexpr const char* kNotSavingLine =
        "The damaged save could not be moved aside; this game is not saved";
    static constexpr const char* kUnreachableLine =
        "The game's folder cannot be read; this game is not saved, and the save there is left as it is";
    static constexpr const char* kSaveFailedLine =
        "The game could not be saved; free some storage space and it saves at the next change";

    // A save that fails is told to the player on the message monitor, once a run.
    void SaveUserData(const UserData& data);
    // A fresh record on every call; see SaveFile::Load for what a missing or damaged file gives. A save
    // replaced by its backup, or one that blocks saving, is told to the player on the message monitor.
    UserData LoadUserData();
    UserData GetStartingUserData() const { return game::GetStartingUserData(); }

  private:
    // The file of the engine's data folder, kept for the run: it remembers a damaged save it must not
    // write over.
    SaveFile& File();
    void TellIfSaveFailed();

    std::shared_ptr<SaveFile> file_;
    engine::FileSystem* fileSystem_ = nullptr;
    std::string folder_;
    bool toldPlayer_ = false;
    bool toldSaveFailed_ = false;
};

}  // namespace game
