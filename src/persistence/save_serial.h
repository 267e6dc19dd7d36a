#pragma once

#include <memory>
#include <string>

#include "core/singleton.h"
#include "engine/files/file_exchange.h"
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
    static constexpr const char* kImportedLine = "Save imported: it is played from the next start";
    static constexpr const char* kRefusedLine = "Not a save of this game: nothing changed";
    static constexpr const char* kNotImportedLine = "The save could not be imported: nothing changed";

    // A save that fails is told to the player on the message monitor, once a run.
    void SaveUserData(const UserData& data);
    // A fresh record on every call; see SaveFile::Load for what a missing or damaged file gives. A save
    // replaced by its backup, or one that blocks saving, is told to the player on the message monitor.
    UserData LoadUserData();
    UserData GetStartingUserData() const { return game::GetStartingUserData(); }

    // Hands the save file's bytes to the player through the engine's file exchange, and says where on
    // the monitor.
    void ExportSave();
    // Asks the player for a save and takes it in place of this one (see SaveFile::Import); the monitor
    // says whether it was taken. Once one is, this run saves nothing more, so that the game still
    // running here cannot write over it.
    void ImportSave();

  private:
    // The file of the engine's data folder, kept for the run: it remembers a damaged save it must not
    // write over.
    SaveFile& File();
    void TellIfSaveFailed();
    void TakeImport(const engine::BroughtFile& file);

    std::shared_ptr<SaveFile> file_;
    engine::FileSystem* fileSystem_ = nullptr;
    std::string folder_;
    bool toldPlayer_ = false;
    bool toldSaveFailed_ = false;
    bool imported_ = false;
};

}  // namespace game
