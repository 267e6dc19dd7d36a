#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/file_system.h"
#include "persistence/user_data.h"

namespace game {

inline constexpr std::string_view kSaveFileName = "/UserData.dat";
// The save before the last one: what a damaged save is replaced by.
inline constexpr std::string_view kBackupSuffix = ".backup";
inline constexpr std::string_view kTemporarySuffix = ".tmp";
// A save is a few kilobytes; anything near this is not one of ours, and is not read into memory.
inline constexpr std::size_t kMaxSaveFileBytes = std::size_t{1} << 20;

enum class LoadOutcome {
    Loaded,       // the saved record (or its backup, when a save was cut off between its two renames)
    FirstStart,   // there was no file: a new game's record, written to the file at once
    FromBackup,   // the save could not be used and is kept aside; the backup's record
    Unusable,     // neither the save nor a backup could be used: a new game's record, written once the
                  // damaged files are moved aside
    Unreachable,  // the folder cannot be searched: a new game's record, and nothing is saved this run
};

struct LoadResult {
    UserData data;
    LoadOutcome outcome = LoadOutcome::Loaded;
};

// The save file and its backup in the private data folder: everything SaveSerial does, without the
// scene. Only one copy of the game may use a folder at a time (engine::DataFolderLock).
class SaveFile {
  public:
    SaveFile(engine::FileSystem& files, std::string dataFolder);

    // The folder followed by "/UserData.dat", and the names beside it.
    const std::string& Path() const { return path_; }
    const std::string& BackupPath() const { return backup_; }
    const std::string& TemporaryPath() const { return temporary_; }

    // SaveUserData. The record goes whole into a new file beside the save and is flushed to the disk;
    // the save is renamed to the backup, and the new file to the save. At every moment one of the two
    // names holds a whole record. Logs "Game data saved!", or an error and then the files are unchanged;
    // returns whether it was saved. Whatever is at the temporary name is removed, or kept aside when it
    // cannot be. A damaged save that could not be moved aside is never written over, nor is a save in a
    // folder that could not be searched at the load: every save of this run is refused.
    bool Save(const UserData& data);

    // LoadUserData. A save that cannot be read, or holds something other than a UserData, is kept aside
    // as "UserData.dat.broken-<local time>" (engine::KeepAside: the few newest stay) and the backup is
    // loaded and saved in its place, or a new game starts. A temporary file left by a save that was cut
    // off is removed.
    LoadResult Load();

    // Why every save of this run is refused, if it is.
    enum class Refusal { None, DamagedSaveInPlace, FolderUnreachable };
    Refusal RefusesSaves() const { return refusal_; }
    bool KeepsDamagedSave() const { return refusal_ == Refusal::DamagedSaveInPlace; }
    // Whether the last save asked for, by Save or by the load, was not written.
    bool LastSaveFailed() const { return lastSaveFailed_; }

    // The save's bytes as the file holds them.
    engine::IoStatus ReadSave(std::vector<std::uint8_t>& bytes);

    // Takes a save the player brings back: read as the save is read at start, and if it holds a game,
    // saved in place (the current save becoming the backup). One refused changes nothing.
    struct Imported {
        enum class Outcome { Taken, NotASave, NotSaved };
        Outcome outcome = Outcome::Taken;
        std::string reason;  // when NotASave
    };
    Imported Import(std::span<const std::uint8_t> bytes);

  private:
    struct Reading;
    bool Write(const UserData& data);
    Reading ReadRecord(const std::string& path);
    static Reading DecodeRecord(std::span<const std::uint8_t> bytes, const std::string& from);
    LoadResult AfterUnusableSave(const std::string& reason);
    LoadResult Unreachable(const std::string& reason);
    bool MoveAside(const std::string& path, const std::string& reason, const std::string& next);
    engine::PathKind KindAt(const std::string& path);
    bool ClearTemporaryName();
    void MakeRoomForTheSave();

    engine::FileSystem& files_;
    std::string folder_;
    std::string path_;
    std::string backup_;
    std::string temporary_;
    Refusal refusal_ = Refusal::None;
    bool lastSaveFailed_ = false;
};

}  // namespace game
