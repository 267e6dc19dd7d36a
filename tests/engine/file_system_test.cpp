/*
 * Checks PosixFileSystem against a real temporary folder, including the names that are awkward to
 * meet there: links, pipes, folders and missing paths. Each test makes its own TempFolder, sets up
 * the names through the file system under test or by direct POSIX calls, and then reads back the
 * contents, the mode bits and the error texts. Present and Sample serve the tests throughout: one
 * asks whether a name is taken, the other makes bytes whose contents can be compared.
 */
#include "engine/files/file_system.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// A name counts as present whatever stands there, be it a file, a folder, a pipe or a link without
// a target. A look that fails is reported as a test failure of its own.
bool Present(FileSystem& files, const std::string& path) {
    PathKind kind = PathKind::Nothing;
    EXPECT_TRUE(files.Look(path, kind).ok()) << path;
    return kind != PathKind::Nothing;
}

std::vector<std::uint8_t> Sample(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        // The product wraps at 256, so byte 37 is 259 - 256 = 3. As 7 is odd, the pattern repeats
        // only after 256 bytes, and shifted contents do not pass for the right ones. A shorter
        // sample is the beginning of a longer one.
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    return bytes;
}

TEST(PosixFileSystem, WritesReadsRenamesAndRemoves) {
    TempFolder folder;
    // With an empty folder path the names below would become /a and /b, in the root folder.
    ASSERT_FALSE(folder.path().empty());
    PosixFileSystem files;
    const std::string a = folder.path() + "/a";
    const std::string b = folder.path() + "/b";

    EXPECT_FALSE(Present(files, a));
    ASSERT_TRUE(files.CreateDurably(a, Sample(10)).ok());
    ASSERT_TRUE(files.CreateDurably(b, Sample(3)).ok());
    // A name already taken is not written over.
    EXPECT_FALSE(files.CreateDurably(a, Sample(100'000)).ok());
    std::vector<std::uint8_t> read;
    // The limit is inclusive: ten bytes may be read with a limit of 10, while the next test is
    // refused eleven.
    ASSERT_TRUE(files.Read(a, 10, read).ok());
    EXPECT_EQ(read, Sample(10));
    struct stat info {};
    ASSERT_EQ(::stat(a.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "a new file is the user's alone";

    // The target b already holds three bytes. The rename replaces them, so b must then read as the
    // ten bytes of a.
    ASSERT_TRUE(files.Rename(a, b).ok());
    EXPECT_FALSE(Present(files, a));
    ASSERT_TRUE(files.Read(b, 100, read).ok());
    EXPECT_EQ(read, Sample(10));
    EXPECT_TRUE(files.SyncFolder(folder.path()).ok());
    ASSERT_TRUE(files.Remove(b).ok());
    EXPECT_FALSE(Present(files, b));
}

TEST(PosixFileSystem, FailuresSayWhatAndWhere) {
    TempFolder folder;
    PosixFileSystem files;
    const std::string missing = folder.path() + "/none/file";
    const std::string big = folder.path() + "/big";
    ASSERT_TRUE(files.CreateDurably(big, Sample(11)).ok());
    std::vector<std::uint8_t> read;

    // The calls run in the order written, as the list is built. The part after the last colon is
    // the system's own English text for the error, so these checks depend on the message language.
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
    // Nobody opens the other end of this pipe. An ordinary open for reading would block here, so
    // it is part of the check that the test comes to an end.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);

    std::vector<std::uint8_t> read;
    EXPECT_EQ(files.Read(link, 10, read).error, link + " is a link, not a regular file");
    EXPECT_EQ(files.Read(pipe, 10, read).error, pipe + " is not a regular file");
    // Both names are taken, so a creation must fail on the name itself, before anything is opened
    // through the link or written to the pipe.
    for (const std::string& taken : {link, pipe}) {
        EXPECT_TRUE(Present(files, taken));
        EXPECT_EQ(files.CreateDurably(taken, Sample(7)).error, "open " + taken + ": File exists");
    }
    // A dangling link exists as a name too.
    ASSERT_TRUE(files.Remove(outside).ok());
    EXPECT_TRUE(Present(files, link));
    EXPECT_FALSE(files.CreateDurably(link, Sample(7)).ok());
    EXPECT_FALSE(Present(files, outside)) << "the link's target was made";

    // The target is made anew so that the link leads to a real file again when it is removed; only
    // the link's own name may go.
    ASSERT_TRUE(files.CreateDurably(outside, Sample(5)).ok());
    ASSERT_TRUE(files.Remove(link).ok());
    ASSERT_TRUE(files.Read(outside, 10, read).ok()) << "removing the link removed its target";
    EXPECT_EQ(read, Sample(5));
}

// The names an append may meet in the data folder: only a regular file is written, and nothing
// outside the folder; a file at its bound is left as it is.
TEST(PosixFileSystem, AnAppendWritesOnlyARegularFileWithinItsBound) {
    TempFolder folder;
    PosixFileSystem files;
    const std::string outside = folder.path() + "/outside";
    ASSERT_TRUE(files.CreateDurably(outside, Sample(5)).ok());
    const std::string link = folder.path() + "/link";
    const std::string dangling = folder.path() + "/dangling";
    const std::string pipe = folder.path() + "/pipe";
    const std::string inner = folder.path() + "/folder";
    ASSERT_EQ(::symlink(outside.c_str(), link.c_str()), 0);
    ASSERT_EQ(::symlink((folder.path() + "/nothing").c_str(), dangling.c_str()), 0);
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(::mkdir(inner.c_str(), 0700), 0);
    // Four names that exist but are not regular files: a link to a file, a link to nothing, a pipe
    // and a folder. They share one outcome, kept apart from Failed, which stands for the missing
    // folder at the end.
    for (const std::string& taken : {link, dangling, pipe, inner}) {
        EXPECT_EQ(files.Append(taken, Sample(3), 100).outcome, AppendStatus::Outcome::NotAFile) << taken;
    }
    std::vector<std::uint8_t> read;
    ASSERT_TRUE(files.Read(outside, 100, read).ok());
    EXPECT_EQ(read, Sample(5));
    EXPECT_FALSE(Present(files, folder.path() + "/nothing")) << "the dangling link's target was made";

    const std::string file = folder.path() + "/events";
    // The first append makes the file. 6 + 4 bytes reach the bound of 10 exactly and are accepted;
    // one byte more would make 11, so it is refused and the size stays at 10.
    EXPECT_EQ(files.Append(file, Sample(6), 10).outcome, AppendStatus::Outcome::Appended);
    EXPECT_EQ(files.Append(file, Sample(4), 10).outcome, AppendStatus::Outcome::Appended);
    EXPECT_EQ(files.Append(file, Sample(1), 10).outcome, AppendStatus::Outcome::AtItsBound);
    ASSERT_TRUE(files.Read(file, 100, read).ok());
    EXPECT_EQ(read.size(), 10u);
    struct stat info {};
    // A file made by an append gets the same private mode as one made by CreateDurably.
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(files.Append(folder.path() + "/none/events", Sample(1), 10).outcome,
              AppendStatus::Outcome::Failed);
}

TEST(PosixFileSystem, AListingNamesWhatIsInAFolderAndALookSaysWhatKindItIs) {
    TempFolder folder;
    PosixFileSystem files;
    ASSERT_TRUE(files.CreateDurably(folder.path() + "/a", Sample(1)).ok());
    ASSERT_EQ(::mkdir((folder.path() + "/b").c_str(), 0700), 0);
    std::vector<std::string> names;
    ASSERT_TRUE(files.List(folder.path(), names).ok());
    // The system lists a folder in no fixed order, so the names are sorted before they are
    // compared. The entries "." and ".." must not be among them.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
    PathKind kind = PathKind::Nothing;
    ASSERT_TRUE(files.Look(folder.path() + "/a", kind).ok());
    EXPECT_EQ(kind, PathKind::File);
    ASSERT_TRUE(files.Look(folder.path() + "/b", kind).ok());
    EXPECT_EQ(kind, PathKind::Other);
    // The variable still holds Other from the look before, so Look itself has to write Nothing. A
    // missing name is an answer here and not an error.
    ASSERT_TRUE(files.Look(folder.path() + "/c", kind).ok());
    EXPECT_EQ(kind, PathKind::Nothing);
    // For a path below a regular file the system reports "not a directory" rather than "no such
    // file"; both have to count as a successful look.
    ASSERT_TRUE(files.Look(folder.path() + "/a/c", kind).ok()) << "below a file is nothing";
    // Unlike a look, a listing of a folder that does not exist fails.
    EXPECT_FALSE(files.List(folder.path() + "/c", names).ok());
}

}  // namespace
}  // namespace engine
