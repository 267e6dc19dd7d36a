// A second copy of the game on a data folder the first one holds does not start, and says why; the
// lock of a copy that was killed does not keep the player out.
#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <string>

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
