/*
 * Drives the settings' export and import buttons in a running game and compares the files on disk
 * byte for byte. A test starts a game on a data folder in the scratch folder, sets the money to a
 * telling sum, writes or reads the carried file beside that folder, and taps the button. The
 * files, the monitor's line and the money then show what happened, and a quit and a new start show
 * what the next game loads. The game has to be started before the store is touched or a save is
 * read.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/files/file_exchange.h"
#include "persistence/save_serial.h"
#include "persistence/user_data_nrbf.h"
#include "support/game_scene_fixture.h"

namespace game {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened reads as no bytes, without a failure of its own.
Bytes ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // The two iterators are not byte values, so the braces pick the vector's range constructor,
    // and each char turns into its unsigned byte.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes Encoded(const UserData& data) {
    auto bytes = EncodeUserData(data);
    // An ASSERT needs a function that returns void, so a failed encoding is only noted here.
    EXPECT_TRUE(bytes.ok());
    return bytes.value();
}

// The settings' save buttons on the desktop: the data folder is a folder of the scratch folder, so the
// exported save lands beside it, in the scratch folder too.
class SaveTransferTest : public GameSceneTest {
  protected:
    // Serves as the restart too: called again after Quit, it builds a new engine on the same
    // folder, and the save left there is what that game loads.
    void StartGame() {
        std::filesystem::create_directories(DataFolder());
        engine_ = std::make_unique<engine::Engine>(engine::EngineSettings{.dataFolder = DataFolder()});
        game_ = BuildGameScene(*engine_, ShippedContent());
        FinishTutorial();
        Run(3);
    }
    bool SettingsShown() const { return game_.soundSettings.close->GetSceneObject().IsActiveInHierarchy(); }
    std::filesystem::path DataFolder() const { return folder_.Path() / "data"; }
    std::filesystem::path Save() const { return DataFolder() / "UserData.dat"; }
    std::filesystem::path Backup() const { return DataFolder() / "UserData.dat.backup"; }
    std::filesystem::path Carried() const { return folder_.Path() / engine::FileBesideFolder::kFileName; }

    ::testing::AssertionResult InSettings(engine::Button* button) {
        // The second tap is tried only if the settings button took the first, and the failed tap's
        // own message is returned.
        if (auto shown = Tap(game_.topBar.settings); !shown) {
            return shown;
        }
        return Tap(button);
    }
    // A record of this game unlike the one the game makes at start.
    static UserData Brought() {
        UserData record = GetStartingUserData();
        // Differs from the 1234 given to the running games, so the sum alone tells which record
        // was loaded.
        record.money = 777;
        record.learnStage0Finished = record.learnStage1Finished = record.learnStage2Finished =
            record.learnStage3Finished = record.learnStage4Finished = record.learnStage5Finished = true;
        return record;
    }
};

TEST_F(SaveTransferTest, ExportSavesTheGameAsItStandsAndWritesThoseBytesBesideTheDataFolder) {
    StartGame();
    // Set in the store without saving, so the exported file can hold 1234 only if the export saves
    // the game first.
    Store().money = 1234;
    ASSERT_TRUE(InSettings(game_.soundSettings.exportSave));

    const Bytes exported = ReadAll(Carried());
    EXPECT_EQ(exported, ReadAll(Save()));
    const DecodedUserData decoded = DecodeUserData(exported);
    ASSERT_EQ(decoded.status, DecodeStatus::Decoded);
    EXPECT_EQ(decoded.data.money, 1234);
    EXPECT_EQ(MonitorLine(), "Save exported to " + Carried().string());
    EXPECT_FALSE(SettingsShown()) << "the answer is not dimmed by the settings";
}

TEST_F(SaveTransferTest, AnImportedSaveReplacesTheGameAndTheOldSaveBecomesTheBackup) {
    StartGame();
    Store().money = 1234;
    Store().SaveStorageEntities();
    // Read before the import, because these bytes have to turn up again in the backup.
    const Bytes before = ReadAll(Save());
    WriteAll(Carried(), Encoded(Brought()));

    ASSERT_TRUE(InSettings(game_.soundSettings.importSave));
    EXPECT_EQ(MonitorLine(), SaveSerial::kImportedLine);
    EXPECT_EQ(ReadAll(Backup()), before);
    // Kept whole, so the check after the quit catches a change to any byte and not just to the
    // money.
    const Bytes imported = ReadAll(Save());
    EXPECT_EQ(DecodeUserData(imported).data.money, 777);

    EXPECT_FALSE(SettingsShown()) << "the answer is not dimmed by the settings";

    // The game still running cannot write over it, not even as it quits; the next start plays it.
    ASSERT_TRUE(Tap(game_.tabs.buttons[kOresTab]));
    ASSERT_TRUE(Tap(game_.ores.rows.at(EntityType::Copper).upgrade));
    Quit();
    EXPECT_EQ(ReadAll(Save()), imported);
    StartGame();
    EXPECT_EQ(Store().GetMoney(), 777);
}

TEST_F(SaveTransferTest, ADamagedOrForeignFileIsRefusedAndChangesNothing) {
    Bytes cut = Encoded(Brought());
    cut.resize(cut.size() / 2);
    Bytes flipped = Encoded(Brought());
    // Flipping all eight bits is certain to change the byte, 0x0F to 0xF0 for instance, while the
    // length stays right.
    flipped[flipped.size() / 2] ^= 0xFF;
    const std::string text = "money=1000000000\n";
    const struct {
        const char* name;
        Bytes bytes;
    } files[] = {
        {"cut off", cut},
        {"a byte changed", flipped},
        {"a text file", Bytes(text.begin(), text.end())},
        {"a picture", Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, '\r', 'I', 'H', 'D', 'R'}},
        {"the game's catalogue", ReadAll(ShippedAssetDir() / "catalogue.json")},
        {"an empty file", {}},
    };
    // The games share one data folder, so each round sets the money and saves anew before it takes
    // the bytes to compare.
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        StartGame();
        Store().money = 1234;
        Store().SaveStorageEntities();
        Store().SaveStorageEntities();  // a backup of its own
        const Bytes save = ReadAll(Save());
        // With no backup on disk both reads would be empty and equal, and the comparison would
        // prove nothing.
        const Bytes backup = ReadAll(Backup());
        WriteAll(Carried(), file.bytes);

        ASSERT_TRUE(InSettings(game_.soundSettings.importSave));
        EXPECT_EQ(MonitorLine(), SaveSerial::kRefusedLine);
        EXPECT_EQ(ReadAll(Save()), save);
        EXPECT_EQ(ReadAll(Backup()), backup);
        EXPECT_EQ(Store().GetMoney(), 1234);
        Quit();
        StartGame();
        EXPECT_EQ(Store().GetMoney(), 1234);
        Quit();
    }
}

}  // namespace
}  // namespace game
