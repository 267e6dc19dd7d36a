#include "persistence/save_file.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/log.h"
#include "persistence/user_data_nrbf.h"

namespace game {

namespace {

using engine::Log;

// Damaged saves kept aside in one second get a number after the time; past this many, the next waits.
constexpr int kMaxAsideNames = 100;

std::string LocalTimestamp() {
    const engine::DateTime now = engine::DateTime::Now();
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02d-%02d%02d%02d", now.Year(), now.Month(), now.Day(),
                  now.Hour(), now.Minute(), now.Second());
    return text;
}

}  // namespace

struct SaveFile::Reading {
    enum class Kind { Missing, Record, Unusable };
    Kind kind = Kind::Missing;
    UserData data;       // when Record
    std::string reason;  // when Unusable
};

SaveFile::SaveFile(engine::FileSystem& files, std::string dataFolder)
    : files_(files),
      folder_(std::move(dataFolder)),
      path_(folder_ + std::string(kSaveFileName)),
      backup_(path_ + std::string(kBackupSuffix)),
      temporary_(path_ + std::string(kTemporarySuffix)) {}

bool SaveFile::Save(const UserData& data) {
    if (keepsDamagedSave_) {
        Log::Error("Game data not saved: the damaged " + path_ + " is not written over");
        return false;
    }
    const auto bytes = EncodeUserData(data);
    if (!bytes.ok()) {
        Log::Error("Game data not saved: " + bytes.error().Describe());
        return false;
    }
    // Whatever a cut-off save or anyone else left at the temporary name goes first; removing a link
    // removes the link, and the new file is made there or not at all.
    if (files_.Exists(temporary_)) {
        files_.Remove(temporary_);
    }
    engine::IoStatus status = files_.CreateDurably(temporary_, bytes.value());
    if (status.ok() && files_.Exists(path_)) {
        // The save stays whole under one name or the other; should this fail, the rename below still
        // replaces it in one step and only the backup is older than it could be.
        if (const auto rotated = files_.Rename(path_, backup_); !rotated.ok()) {
            Log::Warning("The backup of the game data is not renewed: " + rotated.error);
        }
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
    if (!files_.Exists(path)) {
        return {};
    }
    std::vector<std::uint8_t> bytes;
    if (const auto read = files_.Read(path, kMaxSaveFileBytes, bytes); !read.ok()) {
        return {Reading::Kind::Unusable, {}, read.error};
    }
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
        Log::Warning("Game data in " + path + ": " + warning);
    }
    return {Reading::Kind::Record, std::move(decoded.data), {}};
}

LoadResult SaveFile::Load() {
    if (files_.Exists(temporary_)) {
        files_.Remove(temporary_);
    }
    Reading save = ReadRecord(path_);
    switch (save.kind) {
        case Reading::Kind::Record:
            return {std::move(save.data), LoadOutcome::Loaded};
        case Reading::Kind::Unusable:
            return AfterUnusableSave(save.reason);
        case Reading::Kind::Missing:
            break;
    }
    Reading backup = ReadRecord(backup_);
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

LoadResult SaveFile::AfterUnusableSave(const std::string& reason) {
    Reading backup = ReadRecord(backup_);
    const bool restored = backup.kind == Reading::Kind::Record;
    const bool moved = MoveAside(path_, reason, restored ? "its backup is loaded" : "a new game starts");
    keepsDamagedSave_ = !moved;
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
    const auto leftInPlace = [&](const std::string& why) {
        Log::Error(unusable + "left in place: " + why + "; " + next + ", and no save is written over it");
        return false;
    };
    const std::string base = path + ".broken-" + LocalTimestamp();
    std::string aside = base;
    for (int number = 2; files_.Exists(aside); ++number) {
        if (number > kMaxAsideNames) {
            return leftInPlace("every name to keep it under is taken");
        }
        aside = base + "-" + std::to_string(number);
    }
    if (const auto moved = files_.Rename(path, aside); !moved.ok()) {
        return leftInPlace(moved.error);
    }
    Log::Error(unusable + "kept as " + aside + "; " + next);
    return true;
}

}  // namespace game
