/*
 * Runs PosixFileSystem against real files in a temporary folder. One test follows two files
 * through writing, overwriting, reading, renaming and removal; the other compares the exact error
 * text of calls that must fail.
 */
#include "platform/file_system.h"

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace engine {
namespace {

using testing::TempFolder;

// Fills byte i with i * 7 modulo 256, so index 37 holds 259 - 256 = 3. Neighbouring bytes differ,
// which makes shifted data show.
std::vector<std::uint8_t> Sample(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    return bytes;
}

TEST(PosixFileSystem, WritesReadsRenamesAndRemoves) {
    TempFolder folder;
    // The path is empty if the folder could not be made; going on would put the files directly
    // under the root.
    ASSERT_FALSE(folder.path().empty());
    PosixFileSystem files;
    const std::string a = folder.path() + "/a";
    const std::string b = folder.path() + "/b";

    EXPECT_FALSE(files.Exists(a));
    ASSERT_TRUE(files.WriteDurably(a, Sample(100'000)).ok());
    ASSERT_TRUE(files.WriteDurably(b, Sample(3)).ok());
    // Writing again empties the file first.
    ASSERT_TRUE(files.WriteDurably(a, Sample(10)).ok());
    std::vector<std::uint8_t> read;
    // The limit equals the file's size, so it is inclusive. Leftovers of the 100,000 bytes would
    // exceed it.
    ASSERT_TRUE(files.Read(a, 10, read).ok());
    EXPECT_EQ(read, Sample(10));

    ASSERT_TRUE(files.Rename(a, b).ok());
    EXPECT_FALSE(files.Exists(a));
    // The 10 bytes show that renaming replaced the 3 bytes b held.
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
    ASSERT_TRUE(files.WriteDurably(big, Sample(11)).ok());
    std::vector<std::uint8_t> read;

    const std::pair<IoStatus, std::string> cases[] = {
        {files.WriteDurably(missing, Sample(1)), "open " + missing + ": No such file or directory"},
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

}  // namespace
}  // namespace engine
