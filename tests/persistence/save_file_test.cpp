/*
 * Drives SaveFile over files in memory and checks what is left after ordinary use, damage and
 * injected faults. A test plants files, sets a fault, calls Load or Save, then looks at the
 * outcome, the log and the bytes under each name. The save has three companions: a .tmp file for
 * the new record, a .backup with the record before, and .broken- files for what was kept aside. A
 * crash is played by copying the files that remain into a second MemoryFileSystem, since the first
 * stays dead. The log and the clock are shared by the whole process, so the fixture sets both
 * before each test.
 */
#include "persistence/save_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/files/kept_aside.h"
#include "engine/log.h"
#include "nrbf/stream_bytes.h"
#include "persistence/memory_file_system.h"
#include "persistence/user_data_nrbf.h"

namespace game {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::Log;
using engine::LogLevel;
using testing::MemoryFileSystem;

const std::string kFolder = "/data";
const std::string kPath = "/data/UserData.dat";
// Gives the names kept aside their fixed ending, 20240506-070809, which the tests spell out.
const DateTime kNow = DateTime::FromCivil(2024, 5, 6, 7, 8, 9, DateTimeKind::Local);

class SaveFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The log is shared and would otherwise still hold the lines of the test before.
        Log::Clear();
        DateTime::SetNowSource([] { return kNow; });
    }
    // The time source is static, so one left in place would reach into later tests.
    void TearDown() override { DateTime::SetNowSource({}); }

    // Differs from a new game in its money, an entity, the alloy lists and a flag, so a test can
    // tell which of the two records was loaded. The three alloy lists have one entry per slot and
    // must stay the same length.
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

    // The call to value() throws if the record cannot be encoded, so a test never goes on with
    // empty bytes.
    static std::vector<std::uint8_t> Bytes(const UserData& data) { return EncodeUserData(data).value(); }

    // Copies level and text out of the log, so that a test can compare all lines and their order
    // at once.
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
    // Decoded straight from the stored bytes, so the check does not lean on Load, which is under
    // test.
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
    // Changes one result to show that the two share no data.
    first.data.money = 0;
    EXPECT_EQ(second.data.money, 987.5);
    EXPECT_TRUE(Log::Contains(LogLevel::Info, "Game data loaded!"));
    EXPECT_EQ(files.files.size(), 1u);
}

// A graph of no object is no save this game writes: it is kept aside like any damaged save, and the
// backup beside it is loaded and never replaced by it.
TEST_F(SaveFileTest, AGraphOfNoObjectIsADamagedSaveAndTheBackupStandsIn) {
    MemoryFileSystem files;
    const auto empty = engine::nrbf::testing::StreamBytes().Header(0).U8(0x0B).bytes();
    files.files[kPath] = empty;
    files.files[kPath + ".backup"] = Bytes(Played());
    SaveFile save(files, kFolder);
    const LoadResult result = save.Load();
    EXPECT_EQ(result.outcome, LoadOutcome::FromBackup);
    EXPECT_EQ(result.data, Played());
    EXPECT_EQ(files.files[kPath + ".broken-20240506-070809"], empty);
    EXPECT_TRUE(std::any_of(Log::Entries().begin(), Log::Entries().end(), [](const auto& entry) {
        return entry.level == LogLevel::Error &&
               entry.message.find("(it holds no record)") != std::string::npos;
    }));
    // Has its own amount of money, so the checks below can tell the new save from the backup.
    UserData later = Played();
    later.money = 1;
    ASSERT_TRUE(save.Save(later));
    EXPECT_EQ(DecodeUserData(files.files[kPath + ".backup"]).data, Played());
    EXPECT_EQ(DecodeUserData(files.files[kPath]).data, later);
}

TEST_F(SaveFileTest, AnUnusableSaveIsKeptAsideAndANewGameStarts) {
    const auto saved = Bytes(Played());
    const auto notAUserData =
        engine::nrbf::testing::StreamBytes().Header(1).U8(0x06).I32(1).Lps("hi").U8(0x0B).bytes();
    // A row gives the planted bytes, whether the read itself fails, and a part of the error line
    // that must name the cause.
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        bool readFails;
        bool readable;  // a graph, so "Game data loaded!" comes first
        const char* reason;
    };
    // The oversized file is one byte past the bound, the smallest that must be refused. The last
    // row holds a whole save, and only the read fails, which still makes it unusable.
    const Case cases[] = {
        {"a cut-off save", std::vector<std::uint8_t>(saved.begin(), saved.begin() + 100), false, false,
         "bytes left"},
        {"bytes that are no graph",
         {'h', 'e', 'l', 'l', 'o'},
         false,
         false,
         "byte offset 0: not an NRBF stream"},
        {"a graph of something else", notAUserData, false, true, "the root is a string, not a UserData"},
        {"a graph of no object", engine::nrbf::testing::StreamBytes().Header(0).U8(0x0B).bytes(), false, true,
         "it holds no record"},
        {"a file too large to be a save", std::vector<std::uint8_t>(kMaxSaveFileBytes + 1, 0), false, false,
         "is too large"},
        {"a file that cannot be read", saved, true, false, "read /data/UserData.dat: failed"},
    };
    for (const auto& c : cases) {
        Log::Clear();
        MemoryFileSystem files;
        files.files[kPath] = c.bytes;
        // Blocks reading but not renaming, so the file can be kept aside although its content was
        // never seen.
        files.failRead = c.readFails;
        const LoadResult result = SaveFile(files, kFolder).Load();

        EXPECT_EQ(result.outcome, LoadOutcome::Unusable) << c.name;
        EXPECT_EQ(result.data, GetStartingUserData()) << c.name;
        const std::string aside = kPath + ".broken-20240506-070809";
        // Indexing adds an empty entry when the name is missing, which then differs from the
        // planted bytes and fails here.
        EXPECT_EQ(files.files[aside], c.bytes) << c.name;
        // The new game has its file at once, so a second load finds it.
        EXPECT_EQ(DecodeUserData(files.files[kPath]).data, GetStartingUserData()) << c.name;
        ASSERT_EQ(Log::Entries().size(), c.readable ? 3u : 2u) << c.name;
        if (c.readable) {
            EXPECT_EQ(Log::Entries().front().message, "Game data loaded!");
        }
        // The last line tells of the new game being saved, so the error is the one before it. A
        // readable graph has one more line in front of both.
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
    // The clock stands still, so all three files want the same name and the later two must take -2
    // and -3. Each load also writes a new game at the save's own name, and the next round puts a
    // damaged file over it.
    for (const std::uint8_t mark : {1, 2, 3}) {
        files.files[kPath] = {mark};
        EXPECT_EQ(save.Load().outcome, LoadOutcome::Unusable);
    }
    // What the third load left there is its new game, which is whole.
    EXPECT_EQ(save.Load().outcome, LoadOutcome::Loaded);
    EXPECT_EQ(files.files[kPath + ".broken-20240506-070809"], std::vector<std::uint8_t>{1});
    EXPECT_EQ(files.files[kPath + ".broken-20240506-070809-2"], std::vector<std::uint8_t>{2});
    EXPECT_EQ(files.files[kPath + ".broken-20240506-070809-3"], std::vector<std::uint8_t>{3});
}

TEST_F(SaveFileTest, ASaveThatCannotBeMovedAsideStaysWhereItIsAndIsNeverWrittenOver) {
    for (const bool withBackup : {false, true}) {
        Log::Clear();
        MemoryFileSystem files;
        files.files[kPath] = {1, 2, 3};
        if (withBackup) {
            files.files[kPath + ".backup"] = Bytes(Played());
        }
        // Blocks this one name, so the other renames would still work; the damaged file stays
        // because moving it failed, not because the device did.
        files.failRenameTo = {kPath + ".broken-20240506-070809"};
        SaveFile save(files, kFolder);
        const LoadResult loaded = save.Load();
        EXPECT_EQ(loaded.outcome, withBackup ? LoadOutcome::FromBackup : LoadOutcome::Unusable);
        // The player still gets the backup's record when there is one, even though it cannot be
        // written back to the save's name.
        EXPECT_EQ(loaded.data, withBackup ? Played() : GetStartingUserData());
        ASSERT_FALSE(Log::Entries().empty());
        EXPECT_NE(Log::Entries().back().message.find("left in place: rename"), std::string::npos)
            << Log::Entries().back().message;
        EXPECT_TRUE(save.KeepsDamagedSave());

        // The refusal comes from the load before it: the same SaveFile remembers that a damaged
        // file was left in place.
        EXPECT_FALSE(save.Save(Played()));
        EXPECT_TRUE(Log::Contains(LogLevel::Error,
                                  "Game data not saved: the damaged /data/UserData.dat is not written over"));
        EXPECT_EQ(files.files[kPath], (std::vector<std::uint8_t>{1, 2, 3}));
        // The backup must not be touched either, as it may be the last whole record.
        EXPECT_EQ(files.files.contains(kPath + ".backup"), withBackup);
    }
}

// Every pairing of the save and its backup being whole, damaged or missing.
TEST_F(SaveFileTest, TheBackupStandsInForADamagedOrMissingSave) {
    enum class State { Whole, Damaged, Missing };
    UserData older = Played();
    // The amounts tell the sources apart: 987.5 comes from the save, 55 from the backup and the
    // starting sum from a new game.
    older.money = 55;
    const std::vector<std::uint8_t> damaged = {1, 2, 3};
    struct Case {
        State save;
        State backup;
        LoadOutcome outcome;
        double money;
    };
    // A missing save with a whole backup counts as Loaded, not FromBackup, as nothing was damaged.
    // A missing save with a damaged backup is still a first start.
    const Case cases[] = {
        {State::Whole, State::Whole, LoadOutcome::Loaded, 987.5},
        {State::Whole, State::Damaged, LoadOutcome::Loaded, 987.5},
        {State::Whole, State::Missing, LoadOutcome::Loaded, 987.5},
        {State::Damaged, State::Whole, LoadOutcome::FromBackup, 55},
        {State::Damaged, State::Damaged, LoadOutcome::Unusable, kStartingMoney},
        {State::Damaged, State::Missing, LoadOutcome::Unusable, kStartingMoney},
        {State::Missing, State::Whole, LoadOutcome::Loaded, 55},
        {State::Missing, State::Damaged, LoadOutcome::FirstStart, kStartingMoney},
        {State::Missing, State::Missing, LoadOutcome::FirstStart, kStartingMoney},
    };
    const std::string backup = kPath + ".backup";
    for (const Case& c : cases) {
        // The states print as numbers: 0 whole, 1 damaged, 2 missing.
        const std::string name = "save " + std::to_string(static_cast<int>(c.save)) + ", backup " +
                                 std::to_string(static_cast<int>(c.backup));
        Log::Clear();
        MemoryFileSystem files;
        if (c.save != State::Missing) {
            files.files[kPath] = c.save == State::Whole ? Bytes(Played()) : damaged;
        }
        if (c.backup != State::Missing) {
            files.files[backup] = c.backup == State::Whole ? Bytes(older) : damaged;
        }
        const LoadResult loaded = SaveFile(files, kFolder).Load();
        EXPECT_EQ(loaded.outcome, c.outcome) << name;
        EXPECT_EQ(loaded.data.money, c.money) << name;
        // A damaged file is kept aside under its own name, never lost; a whole one stays where it was.
        EXPECT_EQ(files.files.contains(kPath + ".broken-20240506-070809"), c.save == State::Damaged) << name;
        // Beside a whole save a damaged backup is left where it is. It is moved aside in just two
        // rows, where it was needed and could not be used: save damaged or missing, backup
        // damaged.
        const bool backupWasUsable = c.backup == State::Whole || c.save == State::Whole;
        EXPECT_EQ(files.files.contains(backup + ".broken-20240506-070809"),
                  c.backup == State::Damaged && !backupWasUsable)
            << name;
        if (c.backup == State::Whole) {
            EXPECT_EQ(files.files[backup], Bytes(older)) << name;
        }
        if (c.outcome == LoadOutcome::FromBackup) {
            EXPECT_EQ(DecodeUserData(files.files[kPath]).data, older)
                << name << ": the backup is saved again";
        }
        // Whatever was loaded is there to load again.
        const LoadResult again = SaveFile(files, kFolder).Load();
        // The second load uses a new SaveFile, so it depends on the files alone and not on what
        // the first one remembered.
        EXPECT_EQ(again.data.money, c.money) << name;
        EXPECT_NE(again.outcome, LoadOutcome::Unusable) << name;
    }
}

TEST_F(SaveFileTest, EachSaveKeepsTheOneBeforeAsTheBackup) {
    MemoryFileSystem files;
    SaveFile save(files, kFolder);
    UserData first = Played();
    first.money = 1;
    ASSERT_TRUE(save.Save(first));
    // There was no earlier save to keep, so none is made up.
    EXPECT_FALSE(files.files.contains(kPath + ".backup"));
    ASSERT_TRUE(save.Save(Played()));
    EXPECT_EQ(DecodeUserData(files.files[kPath]).data, Played());
    EXPECT_EQ(DecodeUserData(files.files[kPath + ".backup"]).data, first);

    // A backup that cannot be renewed leaves the save to go on, with a warning.
    Log::Clear();
    // Fails the rename onto the backup's name and no other, so the new record can still take the
    // save's place.
    files.failRenameTo = {kPath + ".backup"};
    UserData third = Played();
    third.money = 3;
    ASSERT_TRUE(save.Save(third));
    EXPECT_EQ(DecodeUserData(files.files[kPath]).data, third);
    // The warning comes first because the backup is renewed before the new record moves in.
    EXPECT_EQ(Lines().front().first, LogLevel::Warning);
    EXPECT_EQ(Lines().back().second, "Game data saved!");
}

// A save cut off at either of its renames, the game then started again: the record before it loads.
TEST_F(SaveFileTest, ASaveCutOffAtEitherRenameLeavesTheRecordBefore) {
    UserData before = Played();
    before.money = 1;
    // With 0 the device dies at the first rename, the one onto the backup's name, and the old save
    // has not moved. With 1 that rename has gone through and the device dies as the temporary file
    // should become the save; the old record is then found under the backup's name.
    for (const int renames : {0, 1}) {
        MemoryFileSystem files;
        files.files[kPath] = Bytes(before);
        files.crashAfterRenames = renames;
        EXPECT_FALSE(SaveFile(files, kFolder).Save(Played())) << renames;

        // A new device with the same files, since the old one refuses to read or write after its
        // crash.
        MemoryFileSystem restarted;
        restarted.files = files.files;
        const LoadResult loaded = SaveFile(restarted, kFolder).Load();
        EXPECT_EQ(loaded.outcome, LoadOutcome::Loaded) << renames;
        EXPECT_EQ(loaded.data, before) << renames;
        // The load clears the unfinished file away; it never takes its content for a save.
        EXPECT_FALSE(restarted.files.contains(kPath + ".tmp")) << "the cut-off save's file stays";
    }
}

TEST_F(SaveFileTest, AFailedSaveLogsAnErrorAndKeepsThePreviousFile) {
    struct Case {
        const char* name;
        // Sets the fault on the files just before the save, after the earlier files are in place.
        std::function<void(MemoryFileSystem&)> fault;
        const char* reason;
    };
    // The three faults stop the save at different steps: in the middle of writing the temporary
    // file, at moving it into place, and before it exists at all.
    const Case cases[] = {
        {"the write is cut off", [](MemoryFileSystem& files) { files.crashAfterBytes = 10; },
         "Game data not saved: write /data/UserData.dat.tmp: cut off"},
        {"the rename fails", [](MemoryFileSystem& files) { files.failRename = true; },
         "Game data not saved: rename /data/UserData.dat.tmp to /data/UserData.dat: failed"},
        {"the new file cannot be made", [](MemoryFileSystem& files) { files.failCreate = true; },
         "Game data not saved: open /data/UserData.dat.tmp: Permission denied"},
    };
    // The save, its backup and the record being saved are three different records, so a failed
    // attempt that replaced either file would show.
    const auto previous = Bytes(GetStartingUserData());
    UserData older = Played();
    older.money = 55;
    const auto backup = Bytes(older);
    for (const auto& c : cases) {
        Log::Clear();
        MemoryFileSystem files;
        files.files[kPath] = previous;
        files.files[kPath + ".backup"] = backup;
        c.fault(files);
        EXPECT_FALSE(SaveFile(files, kFolder).Save(Played())) << c.name;
        EXPECT_EQ(files.files[kPath], previous) << c.name;
        EXPECT_EQ(files.files[kPath + ".backup"], backup) << c.name;
        ASSERT_FALSE(Lines().empty()) << c.name;
        // Compares the last line alone, as others may precede it: when all renames fail, a warning
        // about the backup comes before this error.
        EXPECT_EQ(Lines().back(), (std::pair<LogLevel, std::string>{LogLevel::Error, c.reason})) << c.name;
    }
}

// Start-up clears the temporary name; whatever is put there later must not block the saves after it.
TEST_F(SaveFileTest, AFilePutAtTheTemporaryNameAfterStartUpGivesWayToTheNextSave) {
    MemoryFileSystem files;
    files.files[kPath] = Bytes(GetStartingUserData());
    SaveFile save(files, kFolder);
    ASSERT_EQ(save.Load().outcome, LoadOutcome::Loaded);
    // CreateDurably refuses a name that is already taken, so the save can succeed only if it frees
    // the name first.
    files.files[kPath + ".tmp"] = {1, 2, 3};

    EXPECT_TRUE(save.Save(Played()));
    EXPECT_FALSE(files.files.contains(kPath + ".tmp"));
    EXPECT_EQ(DecodeUserData(files.files[kPath]).data, Played());
    EXPECT_EQ(DecodeUserData(files.files[kPath + ".backup"]).data, GetStartingUserData());
    EXPECT_EQ(Lines().back().second, "Game data saved!");
}

TEST_F(SaveFileTest, AFolderThatCannotBeFlushedStillSavesWithAWarning) {
    MemoryFileSystem files;
    files.failSyncFolder = true;
    // The new record is already in place when the folder is flushed, so a failed flush is a
    // warning and the save still counts as done.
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
    // Runs one step past the last byte. A cut of 0 leaves an empty temporary file, while a cut
    // equal to the size sets no fault and is the one round in which the save succeeds.
    for (std::size_t cut = 0; cut <= size; ++cut) {
        MemoryFileSystem files;
        files.files[kPath] = beforeBytes;
        if (cut < size) {
            files.crashAfterBytes = cut;
        }
        const bool saved = SaveFile(files, kFolder).Save(after);
        // Stops at the first wrong result, as the rounds after it would most likely repeat the
        // same failure.
        ASSERT_EQ(saved, cut == size) << cut;

        MemoryFileSystem restarted;
        restarted.files = files.files;
        const LoadResult loaded = SaveFile(restarted, kFolder).Load();
        ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded) << "cut after " << cut << " bytes";
        // The record is the old or the new one as a whole, never a mix, because the cut falls in
        // the temporary file and not in the save.
        EXPECT_EQ(loaded.data, saved ? after : before) << cut;
    }
}

// Whatever is at the temporary name and will not go (a folder with files in it) is kept aside, at the
// load and at every save, and the save goes on; so is anything at the backup's name that cannot be
// replaced.
TEST_F(SaveFileTest, NothingStuckAtTheTemporaryOrBackupNameBlocksSaving) {
    for (const std::string suffix : {".tmp", ".backup"}) {
        for (const bool atLoad : {true, false}) {
            SCOPED_TRACE(suffix + (atLoad ? " at the load" : " after it"));
            MemoryFileSystem files;
            files.files[kPath] = Bytes(GetStartingUserData());
            SaveFile save(files, kFolder);
            // Puts a marked file at the name and makes it impossible to remove or rename onto. It
            // can still be renamed away, which is the way out the save has to take; the mark 7
            // shows afterwards where it went.
            const auto plant = [&] {
                files.files[kPath + suffix] = {7};
                files.stuck = {kPath + suffix};
            };
            if (atLoad) {
                plant();
            }
            EXPECT_EQ(save.Load().outcome, LoadOutcome::Loaded);
            // Planting after the load means that a save has to clear the name itself.
            if (!atLoad) {
                plant();
            }
            ASSERT_TRUE(save.Save(Played()));
            // The second save turns the first one into the backup, so both files hold the same
            // record below. It also shows that the obstacle does not come back into the way.
            ASSERT_TRUE(save.Save(Played()));
            EXPECT_EQ(DecodeUserData(files.files[kPath]).data, Played());
            EXPECT_EQ(DecodeUserData(files.files[kPath + ".backup"]).data, Played());
            EXPECT_EQ(files.files[kPath + suffix + ".broken-20240506-070809"], std::vector<std::uint8_t>{7});
            EXPECT_FALSE(files.files.contains(kPath + ".tmp"));
        }
    }
}

// A folder that cannot be searched is not a damaged save: nothing is moved, a new game is played, and
// no save of the run writes over what may be a whole save there.
TEST_F(SaveFileTest, AFolderThatCannotBeSearchedIsSaidSoAndNothingIsSavedOverIt) {
    MemoryFileSystem files;
    files.files[kPath] = Bytes(Played());
    files.unsearchable = true;
    SaveFile save(files, kFolder);
    const LoadResult loaded = save.Load();
    EXPECT_EQ(loaded.outcome, LoadOutcome::Unreachable);
    EXPECT_EQ(loaded.data, GetStartingUserData());
    // A single line means that no new game was written, as that would have logged a line of its
    // own.
    ASSERT_EQ(Log::Entries().size(), 1u);
    EXPECT_EQ(Log::Entries()[0].message,
              "The game data in /data cannot be reached (look for /data/UserData.dat: Permission denied); a "
              "new game is played, and nothing is saved over what is there");
    // Decided by the load and kept for the life of this SaveFile.
    EXPECT_EQ(save.RefusesSaves(), SaveFile::Refusal::FolderUnreachable);
    files.unsearchable = false;  // the folder comes back in the same run
    // Still refused though the folder answers again: the game now running began from a new record,
    // and saving it would replace the progress that was never loaded.
    EXPECT_FALSE(save.Save(GetStartingUserData()));
    EXPECT_TRUE(save.LastSaveFailed());
    // One file means that nothing was kept aside and no temporary file was begun.
    EXPECT_EQ(files.files.size(), 1u);
    EXPECT_EQ(DecodeUserData(files.files[kPath]).data, Played());
}

// Each damaged start keeps its file aside; only the newest few stay, whatever their names' order.
TEST_F(SaveFileTest, OnlyTheNewestFilesKeptAsideStay) {
    MemoryFileSystem files;
    SaveFile save(files, kFolder);
    // All twelve fall in the same second, so their names differ by number alone: mark 1 has none,
    // mark 2 has -2, and mark 12 has -12.
    for (std::uint8_t mark = 1; mark <= 12; ++mark) {
        files.files[kPath] = {mark};
        EXPECT_EQ(save.Load().outcome, LoadOutcome::Unusable);
    }
    // Pairs each name with the mark in its file, which shows that the number in the name and the
    // content still belong together.
    std::vector<std::string> kept;
    for (const auto& [path, bytes] : files.files) {
        if (path.starts_with(kPath + ".broken-")) {
            kept.push_back(path.substr(kPath.size()) + "=" + std::to_string(bytes.at(0)));
        }
    }
    // The list is in the map's order, where -10 sorts before -8; dropping files by that order
    // would lose marks 10 to 12 and keep older ones. The numbers also go on from the highest and
    // do not fall back to names that were freed when older files went.
    const std::vector<std::string> newest = {
        ".broken-20240506-070809-10=10", ".broken-20240506-070809-11=11", ".broken-20240506-070809-12=12",
        ".broken-20240506-070809-8=8",   ".broken-20240506-070809-9=9",
    };
    EXPECT_EQ(kept, newest);
    // Stops the build if the number of files kept changes, since the list above has to change with
    // it.
    static_assert(engine::kKeptAside == 5);
}

}  // namespace
}  // namespace game
