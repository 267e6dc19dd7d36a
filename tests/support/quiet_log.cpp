#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/log.h"

namespace {

// Every test runs in a scratch folder of its own, so a game's files (the save in the default data
// folder ".") never land in the source tree or meet another test's. Tests read the log back, so
// echoing every line to stderr would only bury the failures.
class ScratchFolderPerTest : public testing::EmptyTestEventListener {
  public:
    void OnTestStart(const testing::TestInfo&) override {
        engine::Log::SetEcho(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "industry-test-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            folder_ = pattern;
            std::filesystem::current_path(folder_);
        }
    }
    void OnTestEnd(const testing::TestInfo&) override {
        if (!folder_.empty()) {
            std::error_code ignored;
            std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
            std::filesystem::remove_all(folder_, ignored);
            folder_.clear();
        }
    }

  private:
    std::filesystem::path folder_;
};

class Installer : public testing::Environment {
  public:
    void SetUp() override { testing::UnitTest::GetInstance()->listeners().Append(new ScratchFolderPerTest); }
};

const auto* const kInstaller = testing::AddGlobalTestEnvironment(new Installer);

}  // namespace
