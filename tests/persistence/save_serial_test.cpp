// What the player is told on the message monitor when the game cannot save: once a run, with what
// they can do, and not again for saves the load already said are refused.
#include "persistence/save_serial.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/engine.h"
#include "persistence/memory_file_system.h"
#include "persistence/user_data_nrbf.h"
#include "support/monitor_label.h"

namespace game {
namespace {

std::size_t Count(const std::string& text, const std::string& line) {
    std::size_t count = 0;
    for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) {
        ++count;
    }
    return count;
}

TEST(SaveSerial, AFailedSaveIsToldOnceAndASaveRefusedAtTheLoadOnlyThen) {
    struct Case {
        const char* name;
        std::function<void(testing::MemoryFileSystem&)> fault;
        const char* toldAtLoad;  // the line the load shows, if any
    };
    const Case cases[] = {
        {"no file can be made", [](testing::MemoryFileSystem& files) { files.failCreate = true; }, nullptr},
        {"the folder cannot be searched",
         [](testing::MemoryFileSystem& files) {
             files.files["/data/UserData.dat"] = EncodeUserData(GetStartingUserData()).value();
             files.unsearchable = true;
         },
         SaveSerial::kUnreachableLine},
        {"a damaged save stays in place",
         [](testing::MemoryFileSystem& files) {
             files.files["/data/UserData.dat"] = {1, 2, 3};
             files.failRename = true;
         },
         SaveSerial::kNotSavingLine},
    };
    for (const Case& c : cases) {
        engine::Engine engine({.dataFolder = "/data"});
        engine::TextLabel& monitor = testing_support::MakeMonitorLabel(engine);
        testing::MemoryFileSystem files;
        c.fault(files);
        engine.UsePlatform({.files = &files});
        // The load's own save (a new game's) fails too, and is told at once.
        SaveSerial::Instance().LoadUserData();
        const std::string told = c.toldAtLoad != nullptr ? c.toldAtLoad : SaveSerial::kSaveFailedLine;
        EXPECT_EQ(monitor.text, told) << c.name;
        SaveSerial::Instance().SaveUserData(GetStartingUserData());
        SaveSerial::Instance().SaveUserData(GetStartingUserData());
        EXPECT_EQ(monitor.text, told) << c.name;
        EXPECT_LE(Count(monitor.text, SaveSerial::kSaveFailedLine), 1u) << c.name;
    }
}

}  // namespace
}  // namespace game
