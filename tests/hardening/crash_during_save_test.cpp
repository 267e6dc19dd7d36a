// A game killed at any moment of a save must start again from the record before it or the one it was
// writing, never from a damaged file, and the next start leaves no file of the cut-off save behind. A
// child process saves in a loop and is killed at random moments: once through the save file alone, once
// through the store's full save of the real game. INDUSTRY_SAVE_KILLS sets the kills of each (200).
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "content/game_content.h"
#include "core/storage.h"
#include "engine/files/file_system.h"
#include "persistence/save_file.h"
#include "screens/game_scene.h"
#include "simulation/full_game_record.h"
#include "support/forked_child.h"
#include "support/scratch_folder.h"

namespace game {
namespace {

constexpr int kDefaultKills = 200;
// Kills fall anywhere within this many of the child's saves, so every step of a save gets its share.
constexpr int kSavesPerWait = 3;

// The k-th record the child writes: the finished game's, told apart by its money and stock.
UserData NumberedRecord(const UserData& base, std::int32_t k) {
    UserData record = base;
    record.money = k;
    for (auto& [type, entity] : record.entities) {
        entity.currentCount = k;
    }
    return record;
}

int Kills() {
    const char* text = std::getenv("INDUSTRY_SAVE_KILLS");
    const int kills = text != nullptr ? std::atoi(text) : 0;
    return kills > 0 ? kills : kDefaultKills;
}

// Saves record k and says whether it was saved.
using SaveNumbered = std::function<bool(std::int32_t k)>;

// A child process that saves record after record from `first` on and reports each one saved.
class SavingChild {
  public:
    SavingChild(const SaveNumbered& save, std::int32_t first)
        : child_([&](int report) { SaveForever(save, first, report); }) {}

    // Whether the child started and is about to make its first save.
    bool WaitUntilSaving() {
        std::int32_t ready = 0;
        return child_.Started() && child_.Read(ready);
    }

    // Kills the child; the last record it reported saved, if any.
    std::optional<std::int32_t> Kill() {
        child_.Kill();
        std::optional<std::int32_t> last;
        for (std::int32_t k = 0; child_.Read(k);) {
            last = k;
        }
        return last;
    }

  private:
    [[noreturn]] static void SaveForever(const SaveNumbered& save, std::int32_t first, int report) {
        const std::int32_t ready = 0;
        [[maybe_unused]] ssize_t written = ::write(report, &ready, sizeof ready);
        for (std::int32_t k = first;; ++k) {
            if (save(k)) {
                written = ::write(report, &k, sizeof k);
            }
        }
    }

    testing_support::ForkedChild child_;
};

// How long one save takes on this disk now: the median of a few.
std::chrono::microseconds TimeOfOneSave(const std::function<void()>& saveOnce) {
    std::vector<std::chrono::microseconds> times;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        saveOnce();
        times.push_back(
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start));
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// What the kills found.
struct KillFigures {
    std::int32_t saved = 0;  // the newest record known to be whole on disk
    int unreported = 0;      // kills that came after a save landed but before the child said so
};

// Kills children saving through `save`, each at a random moment within a few saves of `oneSave`, and
// after each starts again from the folder: the record there is the last one saved or the one after, as
// `expected` makes it, and no file of the cut-off save is left.
void KillWhileSaving(const std::string& folder, const SaveNumbered& save,
                     const std::function<UserData(std::int32_t)>& expected, std::chrono::microseconds oneSave,
                     KillFigures& figures) {
    engine::PosixFileSystem files;
    SaveFile start(files, folder);
    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> waitMicroseconds(0, kSavesPerWait * oneSave.count());
    const int kills = Kills();
    for (int kill = 0; kill < kills; ++kill) {
        SavingChild child(save, figures.saved + 1);
        ASSERT_TRUE(child.WaitUntilSaving());
        std::this_thread::sleep_for(std::chrono::microseconds(waitMicroseconds(random)));
        const std::int32_t reported = child.Kill().value_or(figures.saved);

        const LoadResult loaded = start.Load();
        ASSERT_EQ(loaded.outcome, LoadOutcome::Loaded) << "after kill " << kill;
        ASSERT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(start.TemporaryPath())))
            << "kill " << kill << " left the cut-off save's file past the next start";
        const auto k = static_cast<std::int32_t>(loaded.data.money);
        ASSERT_TRUE(k == reported || k == reported + 1)
            << "kill " << kill << " left record " << k << " after record " << reported << " was saved";
        ASSERT_EQ(loaded.data, expected(k)) << "kill " << kill << " left a mixed record";
        figures.unreported += k == reported + 1 ? 1 : 0;
        figures.saved = k;
    }
}

TEST(CrashDuringSave, EveryKillOfTheSaveFileLeavesTheOldRecordOrTheNewOne) {
    const GameContentLoad load = LoadGameContent(ShippedAssetDir());
    ASSERT_TRUE(load.IsUsable());
    const UserData base = MakeFullGameRecord(load.content);
    testing_support::ScratchFolder folder;
    engine::PosixFileSystem files;
    SaveFile save(files, folder.Path().string());
    ASSERT_TRUE(save.Save(NumberedRecord(base, 0)));
    const auto oneSave = TimeOfOneSave([&] { save.Save(NumberedRecord(base, 0)); });

    KillFigures figures;
    KillWhileSaving(
        folder.Path().string(), [&](std::int32_t k) { return save.Save(NumberedRecord(base, k)); },
        [&](std::int32_t k) { return NumberedRecord(base, k); }, oneSave, figures);
    RecordProperty("kills", Kills());
    RecordProperty("microseconds_per_save", static_cast<int>(oneSave.count()));
    RecordProperty("records_saved", figures.saved);
    RecordProperty("kills_after_an_unreported_save", figures.unreported);
}

// The game's own save path: the shipped game's store, built once and inherited by every child, saves
// whole with its money telling the records apart.
TEST(CrashDuringSave, EveryKillOfTheStoresFullSaveLeavesTheOldRecordOrTheNewOne) {
    const GameContentLoad load = LoadGameContent(ShippedAssetDir());
    ASSERT_TRUE(load.IsUsable());
    testing_support::ScratchFolder folder;
    engine::Engine engine({.dataFolder = folder.Path()});
    const GameScene game = BuildGameScene(engine, load.content);
    Storage& store = *game.storage;
    engine.RunFrames(2, 0.25f);
    const auto saveNumbered = [&](std::int32_t k) {
        store.money = k;
        store.SaveStorageEntities();
        return true;
    };
    saveNumbered(0);
    const UserData base = store.GetUserData();
    const auto oneSave = TimeOfOneSave([&] { saveNumbered(0); });

    KillFigures figures;
    KillWhileSaving(
        folder.Path().string(), saveNumbered,
        [&](std::int32_t k) {
            UserData record = base;
            record.money = k;
            return record;
        },
        oneSave, figures);
    RecordProperty("kills", Kills());
    RecordProperty("microseconds_per_save", static_cast<int>(oneSave.count()));
    RecordProperty("kills_after_an_unreported_save", figures.unreported);
}

}  // namespace
}  // namespace game
