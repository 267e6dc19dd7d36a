// A second copy of the game on a data folder the first one holds does not start, and says why; the
// lock of a copy that was killed does not keep the player out.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/files/data_folder_lock.h"
#include "program_run.h"
#include "support/forked_child.h"
#include "support/scratch_folder.h"

namespace {

using testing_support::ProgramRun;
using testing_support::RunProgram;

// A process that holds the folder until it is killed.
class HoldingCopy {
  public:
    explicit HoldingCopy(const std::filesystem::path& folder)
        : child_([&](int report) {
              const engine::DataFolderLock::Attempt held = engine::DataFolderLock::Take(folder);
              const char taken = held.lock ? 1 : 0;
              [[maybe_unused]] const ssize_t written = ::write(report, &taken, 1);
              while (true) {
                  ::pause();
              }
          }) {
        char taken = 0;
        holds_ = child_.Started() && child_.Read(taken) && taken == 1;
    }

    bool Holds() const { return holds_; }
    void Kill() { child_.Kill(); }

  private:
    testing_support::ForkedChild child_;
    bool holds_ = false;
};

TEST(SecondCopy, RefusesToStartWhileTheFirstHoldsTheFolderAndStartsOnceItWasKilled) {
    testing_support::ScratchFolder folder;
    const std::string data = folder.Path().string();
    const std::vector<std::string> headless = {"--headless", "--frames", "2", "--data-dir", data};
    HoldingCopy first(folder.Path());
    ASSERT_TRUE(first.Holds());

    const ProgramRun second = RunProgram(INDUSTRY, headless);
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_NE(second.output.find("another copy of the game is running on the data folder " + data),
              std::string::npos)
        << second.output;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "UserData.dat")) << "the second copy saved";
    EXPECT_FALSE(engine::DataFolderLock::Take(folder.Path()).lock.has_value());

    first.Kill();
    const ProgramRun again = RunProgram(INDUSTRY, headless);
    EXPECT_EQ(again.exitCode, 0) << again.output;
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "UserData.dat"));
    // While it runs, this process's own lock keeps it out.
    const engine::DataFolderLock::Attempt held = engine::DataFolderLock::Take(folder.Path());
    ASSERT_TRUE(held.lock.has_value()) << held.error;
    EXPECT_EQ(RunProgram(INDUSTRY, headless).exitCode, 1);
}

// Waits until the running game has written its new game's save, which it does as its scene is built,
// well after it took the folder; false if it ended or took a minute first.
bool HasWrittenItsSave(testing_support::RunningProgram& game, const std::filesystem::path& folder) {
    const auto save = folder / "UserData.dat";
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!std::filesystem::exists(save) && game.Running() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::filesystem::exists(save);
}

// The game itself, not a stand-in, keeps the folder for as long as it runs. `args` come before
// --data-dir and run far longer than the test waits.
void ExpectTheRunningGameHoldsItsFolder(std::vector<std::string> args) {
    testing_support::ScratchFolder folder;
    args.insert(args.end(), {"--data-dir", folder.Path().string()});
    testing_support::RunningProgram game(INDUSTRY, args);
    ASSERT_TRUE(HasWrittenItsSave(game, folder.Path())) << "the game did not start";
    ASSERT_TRUE(game.Running());

    const engine::DataFolderLock::Attempt taken = engine::DataFolderLock::Take(folder.Path());
    EXPECT_FALSE(taken.lock.has_value()) << "the folder was free while the game ran";
    EXPECT_TRUE(taken.heldByAnother) << taken.error;
    const ProgramRun second =
        RunProgram(INDUSTRY, {"--headless", "--frames", "2", "--data-dir", folder.Path().string()});
    EXPECT_EQ(second.exitCode, 1) << second.output;

    game.Kill();
    EXPECT_TRUE(engine::DataFolderLock::Take(folder.Path()).lock.has_value());
}

TEST(SecondCopy, ARunningHeadlessGameHoldsItsFolderUntilItEnds) {
    ExpectTheRunningGameHoldsItsFolder({"--headless", "--frames", "2000000000"});
}

TEST(SecondCopy, ARunningWindowedGameHoldsItsFolderUntilItEnds) {
    if (std::getenv("DISPLAY") == nullptr) {
        GTEST_SKIP() << "no display: run under xvfb-run, as CTest does";
    }
    ExpectTheRunningGameHoldsItsFolder({"--size", "270x480", "--frames", "1000000"});
}

// The lock is the folder's own: nothing put at the name an older lock file had (a pipe, a folder, a
// dangling link), and nothing removed or renamed in the folder while the game runs, lets a second copy in.
TEST(SecondCopy, NothingPutInOrTakenFromTheFolderLetsASecondCopyIn) {
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> plants[] = {
        {"a pipe", [](const std::filesystem::path& at) { ::mkfifo(at.c_str(), 0600); }},
        {"a folder", [](const std::filesystem::path& at) { std::filesystem::create_directory(at); }},
        {"a dangling link",
         [](const std::filesystem::path& at) { std::filesystem::create_symlink(at.string() + ".none", at); }},
    };
    for (const auto& [name, plant] : plants) {
        testing_support::ScratchFolder folder;
        plant(folder.Path() / "UserData.lock");
        testing_support::RunningProgram game(
            INDUSTRY, {"--headless", "--frames", "2000000000", "--data-dir", folder.Path().string()});
        ASSERT_TRUE(HasWrittenItsSave(game, folder.Path())) << name;
        ASSERT_TRUE(game.Running()) << name;
        std::vector<std::filesystem::path> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            names.push_back(entry.path());
        }
        for (const auto& path : names) {
            std::filesystem::rename(path, path.string() + ".moved");
        }
        const ProgramRun second =
            RunProgram(INDUSTRY, {"--headless", "--frames", "2", "--data-dir", folder.Path().string()});
        EXPECT_EQ(second.exitCode, 1) << name << ": " << second.output;
        EXPECT_NE(second.output.find("another copy of the game is running"), std::string::npos) << name;
        game.Kill();
    }
}

// Where no lock can be made no save can be written either, and nothing can tear: the game starts.
TEST(SecondCopy, AFolderWhereNoLockCanBeMadeStillStarts) {
    testing_support::ScratchFolder folder;
    const auto file = folder.Path() / "a-file";
    std::ofstream(file) << "not a folder";
    const ProgramRun run =
        RunProgram(INDUSTRY, {"--headless", "--frames", "2", "--data-dir", (file / "data").string()});
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("The data folder is not locked"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Game data not saved"), std::string::npos) << run.output;
}

}  // namespace
