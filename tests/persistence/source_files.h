#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace game::testing {

// The repository's root, found from this file's place in it.
inline std::filesystem::path SourceRoot() {
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
}

inline std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace game::testing
