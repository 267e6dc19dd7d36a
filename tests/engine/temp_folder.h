#pragma once

#include <filesystem>
#include <string>

#include "engine/files/temporary_folder.h"

namespace engine::testing {

// A fresh folder for one test, removed with everything in it afterwards; path() is empty when none
// could be made.
class TempFolder {
  public:
    const std::string& path() const { return path_; }

  private:
    TemporaryFolder folder_{std::filesystem::temp_directory_path(), "industry-test-"};
    std::string path_ = folder_.Path().string();
};

}  // namespace engine::testing
