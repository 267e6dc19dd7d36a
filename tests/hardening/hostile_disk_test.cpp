// Things planted at the save's names in the data folder: a link pointing out of it, a pipe. The game
// starts, saves, and neither writes outside its folder nor waits on a pipe. A file left by a killed save
// is gone at the next start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/file_system.h"
#include "persistence/save_file.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

const char kOutsideText[] = "not the game's";

std::string Contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

mode_t ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info.st_mode;
}

TEST(HostileDisk, ALinkOrAPipeAtAnyOfTheSaveNamesIsNeitherFollowedNorWaitedOn) {
    struct Planted {
        const char* suffix;  // after "UserData.dat"
        bool pipe;
    };
    const Planted cases[] = {
        {"", false}, {"", true}, {".tmp", false}, {".tmp", true}, {".backup", false}, {".backup", true},
    };
    UserData played = GetStartingUserData();
    played.money = 4321;
    for (const Planted& c : cases) {
        const std::string name =
            std::string("UserData.dat") + c.suffix + (c.pipe ? " as a pipe" : " as a link");
        testing_support::ScratchFolder folder;
        const fs::path data = folder.Path() / "data";
        fs::create_directory(data);
        const fs::path outside = folder.Path() / "outside";
        std::ofstream(outside) << kOutsideText;
        engine::PosixFileSystem files;
        SaveFile save(files, data.string());
        const bool atTheSave = std::string(c.suffix).empty();
        if (!atTheSave) {
            ASSERT_TRUE(save.Save(played)) << name;
        }
        const fs::path planted = data / (std::string("UserData.dat") + c.suffix);
        fs::remove(planted);
        if (c.pipe) {
            ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0) << name;
        } else {
            fs::create_symlink(outside, planted);
        }

        const LoadResult loaded = save.Load();
        EXPECT_EQ(loaded.outcome, atTheSave ? LoadOutcome::Unusable : LoadOutcome::Loaded) << name;
        ASSERT_TRUE(save.Save(played)) << name;
        ASSERT_TRUE(save.Save(played)) << name;  // the second renews the backup

        EXPECT_EQ(Contents(outside), kOutsideText) << name;
        for (const char* suffix : {"", ".backup"}) {
            const fs::path kept = data / (std::string("UserData.dat") + suffix);
            EXPECT_TRUE(S_ISREG(ModeOf(kept))) << name << ": " << kept;
            EXPECT_EQ(ModeOf(kept) & 0777, 0600u) << name << ": " << kept;
        }
        EXPECT_FALSE(fs::exists(fs::symlink_status(save.TemporaryPath()))) << name;
        EXPECT_EQ(save.Load().data, played) << name;
    }
}

TEST(HostileDisk, AFileLeftByAKilledSaveIsRemovedAtTheNextStart) {
    testing_support::ScratchFolder folder;
    engine::PosixFileSystem files;
    SaveFile save(files, folder.Path().string());
    ASSERT_TRUE(save.Save(GetStartingUserData()));
    // Left by an older build, readable by all.
    std::ofstream(save.TemporaryPath()) << "half a save";
    fs::permissions(save.TemporaryPath(), fs::perms(0644));

    EXPECT_EQ(save.Load().outcome, LoadOutcome::Loaded);
    EXPECT_FALSE(fs::exists(save.TemporaryPath()));
    ASSERT_TRUE(save.Save(GetStartingUserData()));
    EXPECT_EQ(ModeOf(save.Path()) & 0777, 0600u);
}

}  // namespace
}  // namespace game
