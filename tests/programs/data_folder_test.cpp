// The game as a player starts it, on a data folder it did not make alone: whatever is at the names it
// uses, it starts, saves and quits without writing outside the folder; and however soon it quits, it
// saves what it loaded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/files/file_system.h"
#include "persistence/save_file.h"
#include "program_run.h"
#include "support/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProgramRun;
using testing_support::RunProgram;

game::UserData Saved(const fs::path& folder) {
    engine::PosixFileSystem files;
    return game::SaveFile(files, folder.string()).Load().data;
}

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Closed before its first frame (windowed: the script's close comes with the first events; headless:
// one frame), the game saves the mines' times it loaded, not "not started" nor none.
TEST(DataFolder, AQuitBeforeTheFirstFrameSavesTheMinesTimesItLoaded) {
    testing_support::ScratchFolder folder;
    const fs::path data = folder.Path() / "data";
    ASSERT_EQ(RunProgram(INDUSTRY, {"--headless", "--frames", "100", "--data-dir", data.string()}).exitCode,
              0);
    ASSERT_TRUE(Saved(data).oresFactoryTime.contains(game::EntityType::Copper));
    std::vector<std::vector<std::string>> runs = {{"--headless", "--frames", "1"}};
    if (std::getenv("DISPLAY") != nullptr) {
        const fs::path script = folder.Path() / "close.txt";
        std::ofstream(script) << "0 close\n";
        runs.push_back({"--size", "270x480", "--input", script.string()});
    }
    for (std::vector<std::string> args : runs) {
        args.insert(args.end(), {"--data-dir", data.string()});
        const ProgramRun run = RunProgram(INDUSTRY, args);
        ASSERT_EQ(run.exitCode, 0) << args[0] << ": " << run.output;
        const auto times = Saved(data).oresFactoryTime;
        ASSERT_TRUE(times.contains(game::EntityType::Copper)) << args[0];
        EXPECT_GT(times.at(game::EntityType::Copper), 0) << args[0];
    }
}

// Every name the game keeps in its folder taken by something it did not put there at once.
TEST(DataFolder, ThingsAtEveryNameInTheFolderNeitherStopNorMisleadTheGame) {
    testing_support::ScratchFolder folder;
    const fs::path data = folder.Path() / "data";
    ASSERT_EQ(RunProgram(INDUSTRY, {"--headless", "--frames", "2", "--data-dir", data.string()}).exitCode, 0);
    const game::UserData before = Saved(data);
    const fs::path outside = folder.Path() / "outside";
    std::ofstream(outside) << "not the game's";
    fs::create_symlink(outside, data / "analytics.jsonl");
    fs::create_symlink(outside, data / "analytics.jsonl.1");
    fs::create_directory(data / "UserData.dat.tmp");
    std::ofstream(data / "UserData.dat.tmp" / "inside") << "x";
    fs::remove(data / "UserData.dat.backup");
    ASSERT_EQ(::mkfifo((data / "UserData.dat.backup").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((data / "UserData.lock").c_str(), 0600), 0);

    for (int run = 0; run < 2; ++run) {
        const ProgramRun ran =
            RunProgram(INDUSTRY, {"--headless", "--frames", "30", "--data-dir", data.string()});
        EXPECT_EQ(ran.exitCode, 0) << ran.output;
        EXPECT_EQ(ran.output.find("not locked"), std::string::npos) << ran.output;
        EXPECT_EQ(ran.output.find("Game data not saved"), std::string::npos) << ran.output;
    }
    EXPECT_EQ(Contents(outside), "not the game's");
    EXPECT_EQ(Saved(data).money, before.money);
    struct stat info {};
    for (const char* name : {"UserData.dat", "UserData.dat.backup"}) {
        ASSERT_EQ(::lstat((data / name).c_str(), &info), 0) << name;
        EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(data / "UserData.dat.tmp")));
}

}  // namespace
