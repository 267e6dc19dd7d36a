#include "persistence/save_serial.h"

#include <utility>

#include "engine/engine.h"
#include "monitor/monitor_controller.h"
#include "persistence/save_file.h"

namespace game {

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

void SaveSerial::TellIfSaveFailed() {
    // Saves refused since the load were told of with it.
    if (File().LastSaveFailed() && File().RefusesSaves() == SaveFile::Refusal::None &&
        !std::exchange(toldSaveFailed_, true)) {
        MonitorController::Instance().AddLines(kSaveFailedLine);
    }
}

void SaveSerial::SaveUserData(const UserData& data) {
    File().Save(data);
    TellIfSaveFailed();
}

UserData SaveSerial::LoadUserData() {
    LoadResult loaded = File().Load();
    // The store loads first, at start-up; a later load in the run finds the same files.
    if (!std::exchange(toldPlayer_, true)) {
        if (loaded.outcome == LoadOutcome::FromBackup) {
            MonitorController::Instance().AddLines(kRestoredLine);
        }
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
        TellIfSaveFailed();
    }
    return std::move(loaded.data);
}

}  // namespace game
