/*
 * Connects the save file to the engine's folder, the player's file exchange and the message
 * monitor. Loading, saving, exporting and importing all go through one kept SaveFile, whose
 * refusal and last-failure state decides what the player is told. Flags here limit those notices
 * to one each and stop ordinary saves after an import.
 */
#include "persistence/save_serial.h"

#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "monitor/monitor_controller.h"
#include "persistence/save_file.h"

namespace game {

// The kept SaveFile is replaced only when the engine's file system or data folder is a different
// one. A replacement starts without the old one's refusal state, so it must not be rebuilt on
// every call.
SaveFile& SaveSerial::File() {
    engine::Engine& engine = engine::Engine::Current();
    const std::string folder = engine.DataFolder().string();
    if (file_ == nullptr || fileSystem_ != &engine.Files() || folder_ != folder) {
        fileSystem_ = &engine.Files();
        folder_ = folder;
        file_ = std::make_shared<SaveFile>(*fileSystem_, folder_);
    }
    return *file_;
}

// The exchange comes last in the condition, so the flag is spent only when there is a failure to
// tell. A later failure in the run adds no second line.
void SaveSerial::TellIfSaveFailed() {
    // Saves refused since the load were told of with it.
    if (File().LastSaveFailed() && File().RefusesSaves() == SaveFile::Refusal::None &&
        !std::exchange(toldSaveFailed_, true)) {
        MonitorController::Instance().AddLines(kSaveFailedLine);
    }
}

void SaveSerial::SaveUserData(const UserData& data) {
    if (imported_) {
        engine::Log::Info("Game data not saved: an imported save waits for the next start");
        return;
    }
    File().Save(data);
    TellIfSaveFailed();
}

// Exports what is on the disk, not the running game's state, so changes not yet saved are missing
// from it.
void SaveSerial::ExportSave() {
    std::vector<std::uint8_t> bytes;
    if (const auto read = File().ReadSave(bytes); !read.ok()) {
        MonitorController::Instance().Answer("The save could not be exported: " + read.error);
        return;
    }
    const engine::GivenFile given = engine::Engine::Current().Exchange().Give(bytes);
    MonitorController::Instance().Answer(given.error.empty()
                                             ? "Save exported to " + given.place
                                             : "The save could not be exported: " + given.error);
}

void SaveSerial::ImportSave() {
    // The file may come on a later frame, when this object could be gone: it goes to whichever one the
    // scene has then.
    engine::Engine::Current().Exchange().Take(
        kMaxSaveFileBytes, [](const engine::BroughtFile& file) { Instance().TakeImport(file); });
}

void SaveSerial::TakeImport(const engine::BroughtFile& file) {
    if (!file.error.empty()) {
        const std::string line = "Nothing imported: " + file.error;
        engine::Log::Warning(line);
        MonitorController::Instance().Answer(line);
        return;
    }
    // Import decodes and saves in one step, writing through SaveFile directly; the imported_ check
    // in SaveUserData does not apply to it.
    const SaveFile::Imported imported = File().Import(file.bytes);
    if (imported.outcome == SaveFile::Imported::Outcome::NotASave) {
        engine::Log::Warning("The imported save is refused: " + imported.reason);
        MonitorController::Instance().Answer(kRefusedLine);
        return;
    }
    if (imported.outcome == SaveFile::Imported::Outcome::NotSaved) {
        MonitorController::Instance().Answer(kNotImportedLine);
        return;
    }
    // Set only once the import is on the disk: after a refused or failed one, the run goes on
    // saving its own game.
    imported_ = true;
    MonitorController::Instance().Answer(kImportedLine);
    engine::Engine::Current().Exchange().Replaced();
}

UserData SaveSerial::LoadUserData() {
    LoadResult loaded = File().Load();
    // The store loads first, at start-up; a later load in the run finds the same files.
    if (!std::exchange(toldPlayer_, true)) {
        if (loaded.outcome == LoadOutcome::FromBackup) {
            MonitorController::Instance().AddLines(kRestoredLine);
        }
        // Separate from the outcome above, since both can hold: when the backup is loaded but the
        // damaged save could not be moved, the player gets two lines.
        switch (File().RefusesSaves()) {
            case SaveFile::Refusal::DamagedSaveInPlace:
                MonitorController::Instance().AddLines(kNotSavingLine);
                break;
            case SaveFile::Refusal::FolderUnreachable:
                MonitorController::Instance().AddLines(kUnreachableLine);
                break;
            case SaveFile::Refusal::None:
                break;
        }
        // The load may itself have written a new game or the restored backup, and that write can
        // fail too.
        TellIfSaveFailed();
    }
    return std::move(loaded.data);
}

}  // namespace game
