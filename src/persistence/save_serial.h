#pragma once

#include "core/singleton.h"
#include "persistence/user_data.h"
#include "platform/file_system.h"

namespace game {

// Reads and writes the save file in the engine's private data folder.
class SaveSerial : public Singleton<SaveSerial> {
  public:
    static constexpr const char* kTypeName = "SaveSerial";

    void SaveUserData(const UserData& data);
    // A fresh record on every call; see SaveFile::Load for what a missing or damaged file gives.
    UserData LoadUserData();
    UserData GetStartingUserData() const { return game::GetStartingUserData(); }

    // Where the file operations go; the real disk unless a test says otherwise (null: the disk).
    static void UseFileSystem(engine::FileSystem* files);

  private:
    static engine::FileSystem& Files();
};

}  // namespace game
