#include "persistence/save_serial.h"

#include "persistence/save_file.h"

namespace game {

namespace {

engine::FileSystem*& Override() {
    static engine::FileSystem* files = nullptr;
    return files;
}

SaveFile FileInDataFolder(engine::FileSystem& files) {
    return SaveFile(files, engine::Engine::Current().DataFolder().string());
}

}  // namespace

void SaveSerial::UseFileSystem(engine::FileSystem* files) {
    Override() = files;
}

engine::FileSystem& SaveSerial::Files() {
    static engine::PosixFileSystem disk;
    return Override() != nullptr ? *Override() : disk;
}

void SaveSerial::SaveUserData(const UserData& data) {
    FileInDataFolder(Files()).Save(data);
}

UserData SaveSerial::LoadUserData() {
    return FileInDataFolder(Files()).Load().data;
}

}  // namespace game
