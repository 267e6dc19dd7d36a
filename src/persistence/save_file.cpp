#include "persistence/save_file.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "persistence/user_data_nrbf.h"
#include "platform/log.h"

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

SaveFile::SaveFile(engine::FileSystem& files, std::string dataFolder)
    : files_(files), folder_(std::move(dataFolder)), path_(folder_ + std::string(kSaveFileName)) {}

bool SaveFile::Save(const UserData& data) {
    const auto bytes = EncodeUserData(data);
    if (!bytes.ok()) {
        Log::Error("Game data not saved: " + bytes.error().Describe());
        return false;
    }
    const std::string temporary = path_ + ".tmp";
    engine::IoStatus status = files_.WriteDurably(temporary, bytes.value());
    if (status.ok()) {
        status = files_.Rename(temporary, path_);
    }
    if (!status.ok()) {
        files_.Remove(temporary);
        Log::Error("Game data not saved: " + status.error);
        return false;
    }
    if (const auto synced = files_.SyncFolder(folder_); !synced.ok()) {
        Log::Warning("Game data saved, but a power cut may still undo it: " + synced.error);
    }
    Log::Info("Game data saved!");
    return true;
}

LoadResult SaveFile::Load() {
    if (!files_.Exists(path_)) {
        Log::Info("There is no user data!" + path_);
        Save(GetStartingUserData());
        return {GetStartingUserData(), LoadOutcome::FirstStart};
    }
    std::vector<std::uint8_t> bytes;
    if (const auto read = files_.Read(path_, kMaxSaveFileBytes, bytes); !read.ok()) {
        return StartOver(read.error);
    }
    DecodedUserData decoded = DecodeUserData(bytes);
    if (decoded.status != DecodeStatus::Damaged) {
        Log::Info("Game data loaded!");
    }
    switch (decoded.status) {
        case DecodeStatus::Decoded:
            return {std::move(decoded.data), LoadOutcome::Loaded};
        case DecodeStatus::Empty:
            return {GetStartingUserData(), LoadOutcome::EmptyGraph};
        case DecodeStatus::NotUserData:
        case DecodeStatus::Damaged:
            break;
    }
    return StartOver(decoded.error.Describe());
}

LoadResult SaveFile::StartOver(const std::string& reason) {
    // With the damaged file out of the way the new game gets its file at once, as on a first start, so
    // that a second load in this run finds it. A file that could not be moved is not written over.
    if (MoveAside(reason)) {
        Save(GetStartingUserData());
    }
    return {GetStartingUserData(), LoadOutcome::Unusable};
}

bool SaveFile::MoveAside(const std::string& reason) {
    const std::string unusable = "Unusable game data in " + path_ + " (" + reason + "), ";
    const auto leftInPlace = [&](const std::string& why) {
        Log::Error(unusable + "left in place: " + why + "; a new game starts");
        return false;
    };
    const std::string base = path_ + ".broken-" + LocalTimestamp();
    std::string aside = base;
    for (int number = 2; files_.Exists(aside); ++number) {
        if (number > kMaxAsideNames) {
            return leftInPlace("every name to keep it under is taken");
        }
        aside = base + "-" + std::to_string(number);
    }
    if (const auto moved = files_.Rename(path_, aside); !moved.ok()) {
        return leftInPlace(moved.error);
    }
    Log::Error(unusable + "kept as " + aside + "; a new game starts");
    return true;
}

}  // namespace game
