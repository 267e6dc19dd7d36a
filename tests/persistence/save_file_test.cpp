#include "persistence/save_file.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "nrbf/stream_bytes.h"
#include "persistence/memory_file_system.h"
#include "persistence/user_data_nrbf.h"
#include "platform/log.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::Log;
using engine::LogLevel;
using testing::MemoryFileSystem;

const std::string kFolder = "/data";
const std::string kPath = "/data/UserData.dat";
const DateTime kNow = DateTime::FromCivil(2024, 5, 6, 7, 8, 9, DateTimeKind::Local);

class SaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        DateTime::SetNowSource([] { return kNow; });
    }
    void TearDown() override { DateTime::SetNowSource({}); }

    static UserData Played() {
        UserData data = GetStartingUserData();
        data.money = 987.5;
        data.entities[EntityType::Iron] = Entity{EntityType::Iron, 12, true, 2, 3.0f, 1, 0.0f};
        data.alloyFactEntityType = {EntityType::Steel, EntityType::None};
        data.alloyFactIsMining = {true, false};
        data.alloysRemainingTime = {12.5f, 0.0f};
        data.learnStage1Finished = true;
        return data;
    }

    static std::vector<std::uint8_t> Bytes(const UserData& data) { return EncodeUserData(data).value(); }

    static std::vector<std::pair<LogLevel, std::string>> Lines() {
        std::vector<std::pair<LogLevel, std::string>> lines;
        for (const auto& entry : Log::Entries()) {
            lines.emplace_back(entry.level, entry.message);
        }
        return lines;
    }
};

TEST_F(SaveFileTest, FirstStartWritesANewGameAtOnce) {
    MemoryFileSystem files;
    const LoadResult result = SaveFile(files, kFolder).Load();

    EXPECT_EQ(result.outcome, LoadOutcome::FirstStart);
    EXPECT_EQ(result.data, GetStartingUserData());
    EXPECT_EQ(result.data.money, 150);
    EXPECT_TRUE(result.data.playSoundFx && result.data.playMusic);
    const std::vector<std::pair<LogLevel, std::string>> expected = {
        {LogLevel::Info, "There is no user data!/data/UserData.dat"},
        {LogLevel::Info, "Game data saved!"},
    };
    EXPECT_EQ(Lines(), expected);
    ASSERT_TRUE(files.files.contains(kPath));
    EXPECT_EQ(DecodeUserData(files.files[kPath]).data, GetStartingUserData());
    EXPECT_EQ(files.files.size(), 1u);  // no temporary file left behind
}

TEST_F(SaveFileTest, ASavedRecordLoadsBackAsTwoIndependentRecords) {
    MemoryFileSystem files;
    SaveFile save(files, kFolder);
    ASSERT_TRUE(save.Save(Played()));
    EXPECT_EQ(Lines(), (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Info, "Game data saved!"}}));

    Log::Clear();
    LoadResult first = save.Load();
    const LoadResult second = save.Load();
    EXPECT_EQ(first.outcome, LoadOutcome::Loaded);
    EXPECT_EQ(first.data, Played());
    EXPECT_EQ(second.data, Played());
    first.data.money = 0;
    EXPECT_EQ(second.data.money, 987.5);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Game data loaded!"));
    EXPECT_EQ(files.files.size(), 1u);
}

TEST_F(SaveFileTest, AGraphOfNoObjectStartsANewGameAndLeavesTheFile) {
    MemoryFileSystem files;
    const auto empty = engine::nrbf::testing::StreamBytes().Header(0).U8(0x0B).bytes();
    files.files[kPath] = empty;
    const LoadResult result = SaveFile(files, kFolder).Load();
    EXPECT_EQ(result.outcome, LoadOutcome::EmptyGraph);
    EXPECT_EQ(result.data, GetStartingUserData());
    EXPECT_EQ(Lines(),
              (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Info, "Game data loaded!"}}));
    EXPECT_EQ(files.files[kPath], empty);
}

TEST_F(SaveFileTest, AnUnusableSaveIsKeptAsideAndANewGameStarts) {
    const auto saved = Bytes(Played());
    const auto notAUserData =
        engine::nrbf::testing::StreamBytes().Header(1).U8(0x06).I32(1).Lps("hi").U8(0x0B).bytes();
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool readFails;
        bool readable;  // a graph, so "Game data loaded!" comes first
        const char* reason;
    };
    const Case cases[] = {
        {"a cut-off save", std::vector<std::uint8_t>(saved.begin(), saved.begin() + 100), false, false,
         "bytes left"},
        {"bytes that are no graph",
         {'h', 'e', 'l', 'l', 'o'},
         false,
         false,
         "byte offset 0: not an NRBF stream"},
        {"a graph of something else", notAUserData, false, true, "the root is a string, not a UserData"},
        {"a file too large to be a save", std::vector<std::uint8_t>(kMaxSaveFileBytes + 1, 0), false, false,
         "is too large"},
        {"a file that cannot be read", saved, true, false, "read /data/UserData.dat: failed"},
    };
    for (const auto& c : cases) {
        Log::Clear();
        MemoryFileSystem files;
        files.files[kPath] = c.bytes;
        files.failRead = c.readFails;
        const LoadResult result = SaveFile(files, kFolder).Load();

        EXPECT_EQ(result.outcome, LoadOutcome::Unusable) << c.name;
        EXPECT_EQ(result.data, GetStartingUserData()) << c.name;
        const std::string aside = kPath + ".broken-20240506-070809";
        EXPECT_EQ(files.files[aside], c.bytes) << c.name;
        // The new game has its file at once, so a second load finds it.
        EXPECT_EQ(DecodeUserData(files.files[kPath]).data, GetStartingUserData()) << c.name;
        ASSERT_EQ(Log::Entries().size(), c.readable ? 3u : 2u) << c.name;
        if (c.readable) {
            EXPECT_EQ(Log::Entries().front().message, "Game data loaded!");
        }
        const auto& line = Log::Entries()[Log::Entries().size() - 2];
        EXPECT_EQ(line.level, LogLevel::Error) << c.name;
        EXPECT_NE(line.message.find(c.reason), std::string::npos) << c.name << ": " << line.message;
        EXPECT_NE(line.message.find("kept as " + aside + "; a new game starts"), std::string::npos)
            << line.message;
        EXPECT_EQ(Log::Entries().back().message, "Game data saved!");
    }
}

TEST_F(SaveFileTest, AsideNamesNeverReplaceAnEarlierOne) {
    MemoryFileSystem files;
    SaveFile save(files, kFolder);
    for (const std::uint8_t mark : {1, 2, 3}) {
        files.files[kPath] = {mark};
        EXPECT_EQ(save.Load().outcome, LoadOutcome::Unusable);
    }
    EXPECT_EQ(save.Load().outcome, LoadOutcome::Loaded);
    EXPECT_EQ(files.files[kPath + ".broken-20240506-070809"], std::vector<std::uint8_t>{1});
    EXPECT_EQ(files.files[kPath + ".broken-20240506-070809-2"], std::vector<std::uint8_t>{2});
    EXPECT_EQ(files.files[kPath + ".broken-20240506-070809-3"], std::vector<std::uint8_t>{3});
}

TEST_F(SaveFileTest, ASaveThatCannotBeMovedAsideStaysWhereItIs) {
    MemoryFileSystem files;
    files.files[kPath] = {1, 2, 3};
    files.failRename = true;
    EXPECT_EQ(SaveFile(files, kFolder).Load().outcome, LoadOutcome::Unusable);
    EXPECT_EQ(files.files[kPath], (std::vector<std::uint8_t>{1, 2, 3}));
    ASSERT_EQ(Log::Entries().size(), 1u);
    EXPECT_NE(Log::Entries()[0].message.find("left in place: rename"), std::string::npos)
        << Log::Entries()[0].message;
}

TEST_F(SaveFileTest, AFailedSaveLogsAnErrorAndKeepsThePreviousFile) {
    struct Case {
        const char* name;
        std::function<void(MemoryFileSystem&)> fault;
        const char* reason;
    };
    const Case cases[] = {
        {"the write is cut off", [](MemoryFileSystem& files) { files.crashAfterBytes = 10; },
         "Game data not saved: write /data/UserData.dat.tmp: cut off"},
        {"the rename fails", [](MemoryFileSystem& files) { files.failRename = true; },
         "Game data not saved: rename /data/UserData.dat.tmp to /data/UserData.dat: failed"},
    };
    const auto previous = Bytes(GetStartingUserData());
    for (const auto& c : cases) {
        Log::Clear();
        MemoryFileSystem files;
        files.files[kPath] = previous;
        c.fault(files);
        EXPECT_FALSE(SaveFile(files, kFolder).Save(Played())) << c.name;
        EXPECT_EQ(files.files[kPath], previous) << c.name;
        EXPECT_EQ(Lines(), (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::Error, c.reason}}))
            << c.name;
    }
}

TEST_F(SaveFileTest, AFolderThatCannotBeFlushedStillSavesWithAWarning) {
    MemoryFileSystem files;
    files.failSyncFolder = true;
    EXPECT_TRUE(SaveFile(files, kFolder).Save(Played()));
    EXPECT_EQ(DecodeUserData(files.files[kPath]).data, Played());
    ASSERT_EQ(Log::Entries().size(), 2u);
    EXPECT_EQ(Log::Entries()[0].level, LogLevel::Warning);
    EXPECT_EQ(Log::Entries()[1].message, "Game data saved!");
}

// A save cut off after any number of bytes, the game then started again: it loads the old record.
TEST_F(SaveFileTest, AWriteInterruptedAtAnyByteLeavesALoadableSave) {
    const UserData before = GetStartingUserData();
    const UserData after = Played();
    const auto beforeBytes = Bytes(before);
    const std::size_t size = Bytes(after).size();
    for (std::size_t cut = 0; cut <= size; ++cut) {
        MemoryFileSystem files;
        files.files[kPath] = beforeBytes;
        if (cut < size) {
            files.crashAfterBytes = cut;
        }
        const bool saved = SaveFile(files, kFolder).Save(after);
        ASSERT_EQ(saved, cut == size) << cut;

        MemoryFileSystem restarted;
        restarted.files = files.files;
        const LoadResult loaded = SaveFile(restarted, kFolder).Load();
        ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded) << "cut after " << cut << " bytes";
        EXPECT_EQ(loaded.data, saved ? after : before) << cut;
    }
}

}  // namespace
}  // namespace game
