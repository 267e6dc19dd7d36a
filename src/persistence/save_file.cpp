#include "persistence/save_file.h"

#include <utility>
#include <vector>

#include "engine/files/kept_aside.h"
#include "engine/log.h"
#include "persistence/user_data_nrbf.h"

namespace game {

using engine::Log;

struct SaveFile::Reading {
    enum class Kind { Missing, Record, Unusable, Unreachable };
    Kind kind = Kind::Missing;
    UserData data;       // when Record
    std::string reason;  // when Unusable or Unreachable
};

SaveFile::SaveFile(engine::FileSystem& files, std::string dataFolder)
    : files_(files),
      folder_(std::move(dataFolder)),
      path_(folder_ + std::string(kSaveFileName)),
      backup_(path_ + std::string(kBackupSuffix)),
      temporary_(path_ + std::string(kTemporarySuffix)) {}

engine::PathKind SaveFile::KindAt(const std::string& path) {
    engine::PathKind kind = engine::PathKind::Nothing;
    // What cannot be looked at is taken as something: the step after it then says why it fails.
    return files_.Look(path, kind).ok() ? kind : engine::PathKind::Other;
}

bool SaveFile::ClearTemporaryName() {
    engine::PathKind kind = engine::PathKind::Nothing;
    if (!files_.Look(temporary_, kind).ok() || kind == engine::PathKind::Nothing ||
        files_.Remove(temporary_).ok()) {
        return true;
    }
    // A folder, or anything else that will not go, would block every save for good.
    const engine::KeptAside aside = engine::KeepAside(files_, temporary_);
    if (!aside.error.empty()) {
        Log::Error("Game data not saved: " + temporary_ +
                   " is taken and cannot be moved aside: " + aside.error);
        return false;
    }
    Log::Warning("What was at " + temporary_ + " could not be removed; it is kept as " + aside.path);
    return true;
}

void SaveFile::MakeRoomForTheSave() {
    switch (KindAt(path_)) {
        case engine::PathKind::Nothing:
            return;
        case engine::PathKind::Other:
            // Not a save: a folder there would block every save, and a link there is not the backup.
            if (const engine::KeptAside aside = engine::KeepAside(files_, path_); aside.error.empty()) {
                Log::Warning("What was at " + path_ + " is not a save; it is kept as " + aside.path);
            }
            return;
        case engine::PathKind::File:
            break;
    }
    // The save stays whole under one name or the other; should this fail, the rename after it still
    // replaces it in one step and only the backup is older than it could be.
    engine::IoStatus rotated = files_.Rename(path_, backup_);
    // A folder, or anything else a file cannot replace, would keep the backup old for good.
    if (!rotated.ok() && KindAt(backup_) == engine::PathKind::Other &&
        engine::KeepAside(files_, backup_).error.empty()) {
        rotated = files_.Rename(path_, backup_);
    }
    if (!rotated.ok()) {
        Log::Warning("The backup of the game data is not renewed: " + rotated.error);
    }
}

bool SaveFile::Save(const UserData& data) {
    lastSaveFailed_ = !Write(data);
    return !lastSaveFailed_;
}

bool SaveFile::Write(const UserData& data) {
    switch (refusal_) {
        case Refusal::DamagedSaveInPlace:
            Log::Error("Game data not saved: the damaged " + path_ + " is not written over");
            return false;
        case Refusal::FolderUnreachable:
            Log::Error("Game data not saved: the save in " + folder_ +
                       " could not be read, and is not written over");
            return false;
        case Refusal::None:
            break;
    }
    const auto bytes = EncodeUserData(data);
    if (!bytes.ok()) {
        Log::Error("Game data not saved: " + bytes.error().Describe());
        return false;
    }
    // Whatever a cut-off save or anyone else left at the temporary name goes first; removing a link
    // removes the link, and the new file is made there or not at all.
    if (!ClearTemporaryName()) {
        return false;
    }
    engine::IoStatus status = files_.CreateDurably(temporary_, bytes.value());
    if (status.ok()) {
        MakeRoomForTheSave();
    }
    if (status.ok()) {
        status = files_.Rename(temporary_, path_);
    }
    if (!status.ok()) {
        files_.Remove(temporary_);
        Log::Error("Game data not saved: " + status.error);
        return false;
    }
    if (const auto synced = files_.SyncFolder(folder_); !synced.ok()) {
        Log::Warning("Game data saved, but a power cut may still undo it: " + synced.error);
    }
    Log::Info("Game data saved!");
    return true;
}

SaveFile::Reading SaveFile::ReadRecord(const std::string& path) {
    engine::PathKind kind = engine::PathKind::Nothing;
    if (const auto looked = files_.Look(path, kind); !looked.ok()) {
        return {Reading::Kind::Unreachable, {}, looked.error};
    }
    if (kind == engine::PathKind::Nothing) {
        return {};
    }
    std::vector<std::uint8_t> bytes;
    if (const auto read = files_.Read(path, kMaxSaveFileBytes, bytes); !read.ok()) {
        return {Reading::Kind::Unusable, {}, read.error};
    }
    return DecodeRecord(bytes, path);
}

SaveFile::Reading SaveFile::DecodeRecord(std::span<const std::uint8_t> bytes, const std::string& from) {
    DecodedUserData decoded = DecodeUserData(bytes);
    if (decoded.status != DecodeStatus::Damaged) {
        Log::Info("Game data loaded!");
    }
    switch (decoded.status) {
        case DecodeStatus::Decoded:
            break;
        case DecodeStatus::Empty:
            // Not what a save of this game ever holds; taking it for a new game would lose the backup.
            return {Reading::Kind::Unusable, {}, "it holds no record"};
        case DecodeStatus::NotUserData:
        case DecodeStatus::Damaged:
            return {Reading::Kind::Unusable, {}, decoded.error.Describe()};
    }
    for (const std::string& warning : decoded.warnings) {
        Log::Warning("Game data in " + from + ": " + warning);
    }
    return {Reading::Kind::Record, std::move(decoded.data), {}};
}

engine::IoStatus SaveFile::ReadSave(std::vector<std::uint8_t>& bytes) {
    return files_.Read(path_, kMaxSaveFileBytes, bytes);
}

SaveFile::Imported SaveFile::Import(std::span<const std::uint8_t> bytes) {
    using Outcome = Imported::Outcome;
    if (bytes.size() > kMaxSaveFileBytes) {
        return {Outcome::NotASave, "it is far larger than a save"};
    }
    Reading imported = DecodeRecord(bytes, "the imported file");
    if (imported.kind != Reading::Kind::Record) {
        return {Outcome::NotASave, imported.reason};
    }
    return {Save(imported.data) ? Outcome::Taken : Outcome::NotSaved, {}};
}

LoadResult SaveFile::Load() {
    ClearTemporaryName();
    Reading save = ReadRecord(path_);
    switch (save.kind) {
        case Reading::Kind::Unreachable:
            return Unreachable(save.reason);
        case Reading::Kind::Record:
            return {std::move(save.data), LoadOutcome::Loaded};
        case Reading::Kind::Unusable:
            return AfterUnusableSave(save.reason);
        case Reading::Kind::Missing:
            break;
    }
    Reading backup = ReadRecord(backup_);
    if (backup.kind == Reading::Kind::Unreachable) {
        return Unreachable(backup.reason);
    }
    if (backup.kind == Reading::Kind::Record) {
        // A save cut off between its two renames: the backup is the last record saved whole.
        Log::Warning("There is no " + path_ + "; its backup is loaded");
        return {std::move(backup.data), LoadOutcome::Loaded};
    }
    if (backup.kind == Reading::Kind::Unusable) {
        MoveAside(backup_, backup.reason, "a new game starts");
    }
    Log::Info("There is no user data!" + path_);
    Save(GetStartingUserData());
    return {GetStartingUserData(), LoadOutcome::FirstStart};
}

LoadResult SaveFile::Unreachable(const std::string& reason) {
    // Not a damaged save: it may be whole, in a folder this run may not search.
    refusal_ = Refusal::FolderUnreachable;
    Log::Error("The game data in " + folder_ + " cannot be reached (" + reason +
               "); a new game is played, and nothing is saved over what is there");
    return {GetStartingUserData(), LoadOutcome::Unreachable};
}

LoadResult SaveFile::AfterUnusableSave(const std::string& reason) {
    Reading backup = ReadRecord(backup_);
    const bool restored = backup.kind == Reading::Kind::Record;
    const bool moved = MoveAside(path_, reason, restored ? "its backup is loaded" : "a new game starts");
    if (!moved) {
        refusal_ = Refusal::DamagedSaveInPlace;
    }
    if (restored) {
        // Written back at once, so that the run goes on from a save of its own as from any other.
        if (moved) {
            Save(backup.data);
        }
        return {std::move(backup.data), LoadOutcome::FromBackup};
    }
    if (backup.kind == Reading::Kind::Unusable) {
        MoveAside(backup_, backup.reason, "a new game starts");
    }
    // With the damaged file out of the way the new game gets its file at once, as on a first start, so
    // that a second load in this run finds it.
    if (moved) {
        Save(GetStartingUserData());
    }
    return {GetStartingUserData(), LoadOutcome::Unusable};
}

bool SaveFile::MoveAside(const std::string& path, const std::string& reason, const std::string& next) {
    const std::string unusable = "Unusable game data in " + path + " (" + reason + "), ";
    const engine::KeptAside aside = engine::KeepAside(files_, path);
    if (!aside.error.empty()) {
        Log::Error(unusable + "left in place: " + aside.error + "; " + next +
                   ", and no save is written over it");
        return false;
    }
    Log::Error(unusable + "kept as " + aside.path + "; " + next);
    return true;
}

}  // namespace game
