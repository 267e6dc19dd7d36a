#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/files/temporary_folder.h"
#include "engine/log.h"

namespace {

// Every test runs in a scratch folder of its own, so a game's files (the save in the default data
// folder ".") never land in the source tree or meet another test's. Tests read the log back, so
// echoing every line to stderr would only bury the failures.
class ScratchFolderPerTest : public testing::EmptyTestEventListener {
  public:
    void OnTestStart(const testing::TestInfo&) override {
        engine::Log::SetEcho(false);
        folder_.emplace(std::filesystem::temp_directory_path(), "industry-test-");
        if (!folder_->Path().empty()) {
            std::filesystem::current_path(folder_->Path());
        }
    }
    void OnTestEnd(const testing::TestInfo&) override {
        if (folder_ && !folder_->Path().empty()) {
            std::error_code ignored;
            std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        }
        folder_.reset();
    }

  private:
    std::optional<engine::TemporaryFolder> folder_;
};

class Installer : public testing::Environment {
  public:
    void SetUp() override { testing::UnitTest::GetInstance()->listeners().Append(new ScratchFolderPerTest); }
};

const auto* const kInstaller = testing::AddGlobalTestEnvironment(new Installer);

}  // namespace
