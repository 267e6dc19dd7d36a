// The start-up and the full save, each beside the bare file work it cannot go below.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <vector>

#include "bench_support.h"
#include "engine/files/file_system.h"
#include "persistence/save_file.h"
#include "persistence/user_data_nrbf.h"
#include "simulation/full_game_record.h"
#include "simulation/headless_game.h"

namespace bench {
namespace {

// The scene built and the store's creation step: templates cloned, the save read and decoded, entities
// and factory slots restored. The store needs the finished scene to restore the slots into.
void StartUpScene(benchmark::State& state) {
    DataFolder folder;
    WriteSave(folder, game::MakeFullGameRecord(ShippedContent()));
    for (auto _ : state) {
        std::optional<game::HeadlessGame> game(std::in_place, ShippedContent(),
                                               game::HeadlessGame::Settings{.dataFolder = folder.Path()});
        benchmark::DoNotOptimize(game->GetStore().money);
        state.PauseTiming();
        game.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpScene)->Name("StartUp/Scene")->Unit(benchmark::kMicrosecond);

void StartUpReadBytes(benchmark::State& state) {
    DataFolder folder;
    WriteSave(folder, game::MakeFullGameRecord(ShippedContent()));
    engine::PosixFileSystem files;
    std::vector<std::uint8_t> bytes;
    for (auto _ : state) {
        benchmark::DoNotOptimize(files.Read(folder.SaveFile().string(), game::kMaxSaveFileBytes, bytes));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(StartUpReadBytes)->Name("StartUp/ReadBytes")->Unit(benchmark::kMicrosecond);

// A finished game, for saving again and again.
struct SavingGame {
    DataFolder folder;
    std::optional<game::HeadlessGame> game;

    SavingGame() {
        WriteSave(folder, game::MakeFullGameRecord(ShippedContent()));
        game.emplace(ShippedContent(), game::HeadlessGame::Settings{.dataFolder = folder.Path()});
    }
    game::Storage& Store() { return game->GetStore(); }
};

// What every purchase and sale costs: the entities and the production into the record, the record
// encoded, written beside the save, flushed and renamed over it.
void SaveFull(benchmark::State& state) {
    SavingGame saving;
    for (auto _ : state) {
        saving.Store().SaveStorageEntities();
    }
}
BENCHMARK(SaveFull)->Name("Save/Full")->Unit(benchmark::kMicrosecond);

// The same bytes through the same sequence: a flushed new temporary file, the save rotated to the
// backup and the temporary file renamed over it, the folder flushed.
void SaveRawWrite(benchmark::State& state) {
    SavingGame saving;
    saving.Store().SaveStorageEntities();
    const auto bytes = game::EncodeUserData(saving.Store().GetUserData()).value();
    const std::string path = saving.folder.SaveFile().string();
    const std::string temporary = path + std::string(game::kTemporarySuffix);
    const std::string backup = path + std::string(game::kBackupSuffix);
    const std::string folder = saving.folder.Path().string();
    engine::PosixFileSystem files;
    for (auto _ : state) {
        files.Remove(temporary);
        files.CreateDurably(temporary, bytes);
        files.Rename(path, backup);
        files.Rename(temporary, path);
        files.SyncFolder(folder);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(SaveRawWrite)->Name("Save/RawWrite")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
