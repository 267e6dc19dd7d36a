#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/files/temporary_folder.h"

namespace testing_support {

// A fresh folder named after the running test, removed again when the test ends.
class ScratchFolder {
  public:
    const std::filesystem::path& Path() const { return folder_.Path(); }

  private:
    static std::string Prefix() {
        const auto* info = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = "industry_" + std::string(info->test_suite_name()) + "_" + info->name() + "_";
        std::replace(name.begin(), name.end(), '/', '_');  // parameterised tests have slashes in their names
        return name;
    }

    engine::TemporaryFolder folder_{std::filesystem::temp_directory_path(), Prefix()};
};

}  // namespace testing_support
