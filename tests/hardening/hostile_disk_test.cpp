// Things planted at the names in the data folder: a link pointing out of it, a pipe, a folder, a huge
// file. The game starts, saves, and neither writes outside its folder, nor waits on a pipe, nor stops
// saving. A file left by a killed save is gone at the next start.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/file_system.h"
#include "persistence/save_file.h"
#include "services/analytics_service.h"
#include "support/as_plain_user.h"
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

enum class Plant { Link, Pipe, Folder };

// A folder is planted with a file in it, so that it cannot simply be removed.
void PlantAt(const fs::path& planted, Plant plant, const fs::path& outside) {
    fs::remove(planted);
    switch (plant) {
        case Plant::Link:
            fs::create_symlink(outside, planted);
            break;
        case Plant::Pipe:
            ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0) << planted;
            break;
        case Plant::Folder:
            fs::create_directory(planted);
            std::ofstream(planted / "inside") << "x";
            break;
    }
}

TEST(HostileDisk, ALinkAPipeOrAFolderAtAnyOfTheSaveNamesIsNeitherFollowedNorWaitedOnNorBlocksSaving) {
    struct Planted {
        const char* suffix;  // after "UserData.dat"
        Plant plant;
    };
    const Planted cases[] = {
        {"", Plant::Link},        {"", Plant::Pipe},        {"", Plant::Folder},
        {".tmp", Plant::Link},    {".tmp", Plant::Pipe},    {".tmp", Plant::Folder},
        {".backup", Plant::Link}, {".backup", Plant::Pipe}, {".backup", Plant::Folder},
    };
    const char* const plantNames[] = {"a link", "a pipe", "a folder"};
    UserData played = GetStartingUserData();
    played.money = 4321;
    for (const Planted& c : cases) {
        for (const bool afterTheLoad : {false, true}) {
            const std::string name = std::string("UserData.dat") + c.suffix + " as " +
                                     plantNames[static_cast<int>(c.plant)] +
                                     (afterTheLoad ? ", after the load" : "");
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
            if (!afterTheLoad) {
                PlantAt(planted, c.plant, outside);
            }
            const LoadResult loaded = save.Load();
            const LoadOutcome expected = !atTheSave     ? LoadOutcome::Loaded
                                         : afterTheLoad ? LoadOutcome::FirstStart
                                                        : LoadOutcome::Unusable;
            EXPECT_EQ(loaded.outcome, expected) << name;
            if (afterTheLoad) {
                PlantAt(planted, c.plant, outside);
            }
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

// A huge file, or one the player's user may not read, at each of the save's names: the save's is kept
// aside and the backup loaded; at the others the game goes on saving.
TEST(HostileDisk, AHugeOrUnreadableFileAtAnyOfTheSaveNamesIsNotReadAndDoesNotStopSaving) {
    UserData played = GetStartingUserData();
    played.money = 4321;
    for (const char* suffix : {"", ".tmp", ".backup"}) {
        for (const bool huge : {true, false}) {
            const std::string name =
                std::string("UserData.dat") + suffix + (huge ? " as an 8 GiB file" : " unreadable");
            testing_support::ScratchFolder folder;
            engine::PosixFileSystem files;
            SaveFile save(files, folder.Path().string());
            ASSERT_TRUE(save.Save(played));
            ASSERT_TRUE(save.Save(played));
            const fs::path planted = folder.Path() / (std::string("UserData.dat") + suffix);
            std::ofstream(planted) << "not a save";
            if (huge) {
                fs::resize_file(planted, std::uintmax_t{8} << 30);  // sparse: it takes no room
            } else {
                fs::permissions(planted, fs::perms::none);
            }
            const bool atTheSave = std::string(suffix).empty();
            const bool held = testing_support::AsPlainUser(folder.Path(), [&] {
                engine::PosixFileSystem plain;
                SaveFile again(plain, folder.Path().string());
                const LoadResult loaded = again.Load();
                return loaded.outcome == (atTheSave ? LoadOutcome::FromBackup : LoadOutcome::Loaded) &&
                       loaded.data == played && again.Save(played) && again.Save(played) &&
                       again.Load().data == played;
            });
            EXPECT_TRUE(held) << name;
            EXPECT_FALSE(fs::exists(fs::symlink_status(save.TemporaryPath()))) << name;
            int aside = 0;
            for (const auto& entry : fs::directory_iterator(folder.Path())) {
                aside += entry.path().filename().string().find(".broken-") != std::string::npos ? 1 : 0;
            }
            EXPECT_EQ(aside, atTheSave ? 1 : 0) << name;
        }
    }
}

// A folder the player's user cannot search may hold a whole save: it is not called damaged, nothing in
// it is moved, and nothing is saved over it.
TEST(HostileDisk, AFolderThatCannotBeSearchedIsLeftAsItIs) {
    testing_support::ScratchFolder folder;
    const fs::path data = folder.Path() / "data";
    fs::create_directory(data);
    engine::PosixFileSystem files;
    UserData played = GetStartingUserData();
    played.money = 4321;
    ASSERT_TRUE(SaveFile(files, data.string()).Save(played));
    fs::permissions(data, fs::perms::owner_read | fs::perms::owner_write);
    const bool held = testing_support::AsPlainUser(folder.Path(), [&] {
        engine::PosixFileSystem plain;
        SaveFile save(plain, data.string());
        return save.Load().outcome == LoadOutcome::Unreachable && !save.Save(GetStartingUserData()) &&
               save.RefusesSaves() == SaveFile::Refusal::FolderUnreachable;
    });
    EXPECT_TRUE(held);
    fs::permissions(data, fs::perms::owner_all);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"UserData.dat"});
    EXPECT_EQ(SaveFile(files, data.string()).Load().data, played);
}

// The analytics file is the data folder's like the save: whatever is at its name that is not a file
// the game can write is kept aside, and the events go on in a new file; nothing outside is written.
TEST(HostileDisk, AnythingButAWritableFileAtTheAnalyticsNameIsKeptAsideAndEventsGoOn) {
    enum class Kind { LinkOut, DanglingLink, Pipe, Folder, Huge, Unreadable };
    const std::pair<Kind, const char*> cases[] = {
        {Kind::LinkOut, "a link to a file outside"},
        {Kind::DanglingLink, "a dangling link"},
        {Kind::Pipe, "a pipe"},
        {Kind::Folder, "a folder"},
        {Kind::Huge, "an 8 GiB file"},
        {Kind::Unreadable, "a file it may not write"},
    };
    for (const auto& [kind, name] : cases) {
        testing_support::ScratchFolder folder;
        const fs::path outside = folder.Path() / "outside";
        std::ofstream(outside) << kOutsideText;
        const fs::path data = folder.Path() / "data";
        fs::create_directory(data);
        const fs::path file = data / engine::FileAnalyticsService::kFileName;
        switch (kind) {
            case Kind::LinkOut:
                PlantAt(file, Plant::Link, outside);
                break;
            case Kind::DanglingLink:
                PlantAt(file, Plant::Link, folder.Path() / "nothing");
                break;
            case Kind::Pipe:
                PlantAt(file, Plant::Pipe, outside);
                break;
            case Kind::Folder:
                PlantAt(file, Plant::Folder, outside);
                break;
            case Kind::Huge:
                std::ofstream(file) << "old";
                fs::resize_file(file, std::uintmax_t{8} << 30);  // sparse: it takes no room
                break;
            case Kind::Unreadable:
                std::ofstream(file) << "old\n";
                fs::permissions(file, fs::perms::none);
                break;
        }
        const bool wrote = testing_support::AsPlainUser(folder.Path(), [&] {
            engine::FileAnalyticsService service(file);
            service.LogEvent({"level_up", {{"level", std::int64_t{2}}}});
            service.LogEvent({"level_up", {{"level", std::int64_t{3}}}});
            return true;
        });
        ASSERT_TRUE(wrote) << name;
        EXPECT_EQ(Contents(outside), kOutsideText) << name;
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path() / "nothing"))) << name;
        ASSERT_TRUE(S_ISREG(ModeOf(file))) << name;
        EXPECT_EQ(ModeOf(file) & 0777, 0600u) << name;
        const std::string events = Contents(file);
        EXPECT_EQ(std::count(events.begin(), events.end(), '\n'), 2) << name << ": " << events;
        EXPECT_EQ(events.find("old"), std::string::npos) << name;
        // What was there is kept: beside the new file, or as the file before it when only too big.
        int aside = 0;
        for (const auto& entry : fs::directory_iterator(data)) {
            aside += entry.path().filename().string().find(".broken-") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(aside, kind == Kind::Huge ? 0 : 1) << name;
        EXPECT_EQ(fs::exists(fs::path(file.string() + ".1")), kind == Kind::Huge) << name;
    }
}

}  // namespace
}  // namespace game
