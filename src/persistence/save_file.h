#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "persistence/user_data.h"
#include "platform/file_system.h"

namespace game {

inline constexpr std::string_view kSaveFileName = "/UserData.dat";
// A save is a few kilobytes; anything near this is not one of ours, and is not read into memory.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t{1} << 20;

enum class LoadOutcome {
    Loaded,      // the saved record
    EmptyGraph,  // the file holds no object: a new game's record; the file stays until the next save
    FirstStart,  // there was no file: a new game's record, written to the file at once
    Unusable,    // the file could not be used: a new game's record, written once the file is moved aside
};

struct LoadResult {
    UserData data;
    LoadOutcome outcome = LoadOutcome::Loaded;
};

// The save file in the private data folder: everything SaveSerial does, without the scene.
class SaveFile {
  public:
    SaveFile(engine::FileSystem& files, std::string dataFolder);

    // The folder followed by "/UserData.dat".
    const std::string& Path() const { return path_; }

    // SaveUserData. The record goes whole into a file beside the save, which is flushed to the disk and
    // then renamed over the save, so a write cut off at any point leaves the previous file whole. Logs
    // "Game data saved!", or an error and then the save is unchanged; returns whether it was saved.
    bool Save(const UserData& data);

    // LoadUserData. A save that cannot be read, or holds something other than a UserData, is kept aside
    // as "UserData.dat.broken-<local time>" and a new game starts.
    LoadResult Load();

  private:
    LoadResult StartOver(const std::string& reason);
    bool MoveAside(const std::string& reason);

    engine::FileSystem& files_;
    std::string folder_;
    std::string path_;
};

}  // namespace game
