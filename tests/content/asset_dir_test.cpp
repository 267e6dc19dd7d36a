/*
 * Checks how the content directory is chosen: a non-empty environment variable wins, otherwise the
 * directory beside the program is used.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/game_content.h"

namespace game {
namespace {

TEST(ShippedAssetDir, IsFoundBesideTheProgramUnlessTheVariableNamesAnother) {
    // Clears any inherited value first; the variable belongs to the whole process, so it is
    // cleared again at the end.
    unsetenv(kAssetDirVariable);
    const std::filesystem::path beside = ShippedAssetDir();
    EXPECT_TRUE(std::filesystem::exists(beside / "catalogue.json")) << beside;
    EXPECT_EQ(beside.parent_path().filename(), "idle-industry");

    setenv(kAssetDirVariable, "/srv/other content", 1);
    EXPECT_EQ(ShippedAssetDir(), "/srv/other content");
    setenv(kAssetDirVariable, "", 1);
    EXPECT_EQ(ShippedAssetDir(), beside) << "an empty variable names nothing";
    unsetenv(kAssetDirVariable);
}

}  // namespace
}  // namespace game
