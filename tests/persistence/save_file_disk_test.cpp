/*
 * Runs SaveFile against the real file system in a temporary folder, where the other tests use
 * files in memory. One test goes from a first start through a save and back; the other plants a
 * damaged file and looks for it beside the new save.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/files/file_system.h"
#include "engine/log.h"
#include "engine/temp_folder.h"
#include "persistence/save_file.h"
#include "persistence/user_data_nrbf.h"

namespace game {
namespace {

// Reads in binary, so no byte is translated. A file that cannot be opened gives an empty list.
std::vector<std::uint8_t> FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

TEST(SaveFileOnDisk, StartsSavesAndLoadsInARealFolder) {
    engine::testing::TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    engine::PosixFileSystem files;
    SaveFile save(files, folder.path());

    EXPECT_EQ(save.Load().outcome, LoadOutcome::FirstStart);
    EXPECT_TRUE(std::filesystem::exists(folder.path() + "/UserData.dat"));

    UserData data = GetStartingUserData();
    data.money = 4321;
    data.smartProductFactEntityType = {EntityType::CarI};
    data.smartProductFactIsMining = {true};
    data.smartRemainingTime = {7.5f};
    // A save cut off earlier left half a temporary file; it neither disturbs the load nor the next save.
    std::ofstream(save.Path() + ".tmp") << "half";
    // The half file was written by a temporary stream, which is closed by now, so its bytes are on
    // the disk.
    const LoadResult reloaded = save.Load();
    EXPECT_EQ(reloaded.outcome, LoadOutcome::Loaded);
    ASSERT_TRUE(save.Save(data));
    EXPECT_EQ(save.Load().data, data);
    EXPECT_FALSE(std::filesystem::exists(save.Path() + ".tmp"));
}

TEST(SaveFileOnDisk, ADamagedSaveIsKeptBesideTheNewOne) {
    engine::testing::TempFolder folder;
    engine::PosixFileSystem files;
    SaveFile save(files, folder.path());
    const std::vector<std::uint8_t> damaged = {0x00, 0x01, 0x02};
    std::ofstream(save.Path(), std::ios::binary).write(reinterpret_cast<const char*>(damaged.data()), 3);

    EXPECT_EQ(save.Load().outcome, LoadOutcome::Unusable);
    std::vector<std::string> kept;
    // Collects whatever is not the save itself, so the count of one also shows that no temporary
    // file stayed.
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        if (entry.path() != save.Path()) {
            kept.push_back(entry.path().string());
        }
    }
    ASSERT_EQ(kept.size(), 1u);
    // The rest of the name depends on the real clock, so the start alone is compared.
    EXPECT_EQ(kept[0].rfind(save.Path() + ".broken-", 0), 0u) << kept[0];
    EXPECT_EQ(FileBytes(kept[0]), damaged);
    EXPECT_EQ(save.Load().outcome, LoadOutcome::Loaded);
}

}  // namespace
}  // namespace game
