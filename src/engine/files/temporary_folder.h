#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

// A folder made afresh in parent under a unique name (prefix and six characters), removed with all in
// it when this goes. Path() is empty when no folder could be made.
class TemporaryFolder {
  public:
    TemporaryFolder(const std::filesystem::path& parent, std::string_view prefix);
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};

}  // namespace engine
