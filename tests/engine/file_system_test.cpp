#include "engine/files/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

std::vector<std::uint8_t> Sample(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    return bytes;
}

TEST(PosixFileSystem, WritesReadsRenamesAndRemoves) {
    TempFolder folder;
    ASSERT_FALSE(folder.path().empty());
    PosixFileSystem files;
    const std::string a = folder.path() + "/a";
    const std::string b = folder.path() + "/b";

    EXPECT_FALSE(files.Exists(a));
    ASSERT_TRUE(files.CreateDurably(a, Sample(10)).ok());
    ASSERT_TRUE(files.CreateDurably(b, Sample(3)).ok());
    // A name already taken is not written over.
    EXPECT_FALSE(files.CreateDurably(a, Sample(100'000)).ok());
    std::vector<std::uint8_t> read;
    ASSERT_TRUE(files.Read(a, 10, read).ok());
    EXPECT_EQ(read, Sample(10));
    struct stat info {};
    ASSERT_EQ(::stat(a.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "a new file is the user's alone";

    ASSERT_TRUE(files.Rename(a, b).ok());
    EXPECT_FALSE(files.Exists(a));
    ASSERT_TRUE(files.Read(b, 100, read).ok());
    EXPECT_EQ(read, Sample(10));
    EXPECT_TRUE(files.SyncFolder(folder.path()).ok());
    ASSERT_TRUE(files.Remove(b).ok());
    EXPECT_FALSE(files.Exists(b));
}

TEST(PosixFileSystem, FailuresSayWhatAndWhere) {
    TempFolder folder;
    PosixFileSystem files;
    const std::string missing = folder.path() + "/none/file";
    const std::string big = folder.path() + "/big";
    ASSERT_TRUE(files.CreateDurably(big, Sample(11)).ok());
    std::vector<std::uint8_t> read;

    const std::pair<IoStatus, std::string> cases[] = {
        {files.CreateDurably(missing, Sample(1)), "open " + missing + ": No such file or directory"},
        {files.Read(missing, 10, read), "open " + missing + ": No such file or directory"},
        {files.Read(big, 10, read), big + " is larger than 10 bytes"},
        {files.Read(folder.path(), 10, read), folder.path() + " is not a regular file"},
        {files.Rename(missing, big), "rename " + missing + " to " + big + ": No such file or directory"},
        {files.Remove(missing), "remove " + missing + ": No such file or directory"},
    };
    for (const auto& [status, error] : cases) {
        EXPECT_EQ(status.error, error);
    }
}

// A link or a pipe planted at a name the game reads or writes: nothing outside is read or written, and
// nothing waits for a pipe's other end.
TEST(PosixFileSystem, LinksAndPipesAreNeitherFollowedNorWaitedOn) {
    TempFolder folder;
    PosixFileSystem files;
    const std::string outside = folder.path() + "/outside";
    const std::string link = folder.path() + "/link";
    const std::string pipe = folder.path() + "/pipe";
    ASSERT_TRUE(files.CreateDurably(outside, Sample(5)).ok());
    ASSERT_EQ(::symlink(outside.c_str(), link.c_str()), 0);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    std::vector<std::uint8_t> read;
    EXPECT_EQ(files.Read(link, 10, read).error, link + " is a link, not a regular file");
    EXPECT_EQ(files.Read(pipe, 10, read).error, pipe + " is not a regular file");
    for (const std::string& taken : {link, pipe}) {
        EXPECT_TRUE(files.Exists(taken));
        EXPECT_EQ(files.CreateDurably(taken, Sample(7)).error, "open " + taken + ": File exists");
    }
    // A dangling link exists as a name too.
    ASSERT_TRUE(files.Remove(outside).ok());
    EXPECT_TRUE(files.Exists(link));
    EXPECT_FALSE(files.CreateDurably(link, Sample(7)).ok());
    EXPECT_FALSE(files.Exists(outside)) << "the link's target was made";

    ASSERT_TRUE(files.CreateDurably(outside, Sample(5)).ok());
    ASSERT_TRUE(files.Remove(link).ok());
    ASSERT_TRUE(files.Read(outside, 10, read).ok()) << "removing the link removed its target";
    EXPECT_EQ(read, Sample(5));
}

}  // namespace
}  // namespace engine
