// The start-up of the store and the full save, each beside the bare file work it cannot go below.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_support.h"
#include "persistence/save_file.h"
#include "persistence/user_data_nrbf.h"
#include "platform/file_system.h"
#include "simulation/full_game_record.h"

namespace bench {
namespace {

// Templates cloned, the save read and decoded, the entities restored: the store's whole creation step.
void StartUpStore(benchmark::State& state) {
    const game::GameContent& content = ShippedContent();
    DataFolder folder;
    WriteSave(folder, game::MakeFullGameRecord(content));
    for (auto _ : state) {
        auto running = std::make_unique<engine::Engine>(engine::EngineSettings{.dataFolder = folder.Path()});
        benchmark::DoNotOptimize(BuildStore(*running, content).money);
        state.PauseTiming();
        running.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUpStore)->Name("StartUp/Store")->Unit(benchmark::kMicrosecond);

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

// The store of a finished game, for saving again and again.
struct SavingGame {
    DataFolder folder;
    std::unique_ptr<engine::Engine> running;
    game::Storage* storage = nullptr;

    SavingGame() {
        WriteSave(folder, game::MakeFullGameRecord(ShippedContent()));
        running = std::make_unique<engine::Engine>(engine::EngineSettings{.dataFolder = folder.Path()});
        storage = &BuildStore(*running, ShippedContent());
    }
};

void SaveFull(benchmark::State& state) {
    SavingGame game;
    for (auto _ : state) {
        game.storage->SaveStorageEntities();
    }
}
BENCHMARK(SaveFull)->Name("Save/Full")->Unit(benchmark::kMicrosecond);

// The same bytes through the same sequence: a flushed temporary file renamed over the save, the folder
// flushed.
void SaveRawWrite(benchmark::State& state) {
    SavingGame game;
    game.storage->SaveStorageEntities();
    const auto bytes = game::EncodeUserData(game.storage->GetUserData()).value();
    const std::string path = game.folder.SaveFile().string();
    const std::string temporary = path + ".tmp";
    const std::string folder = game.folder.Path().string();
    engine::PosixFileSystem files;
    for (auto _ : state) {
        files.WriteDurably(temporary, bytes);
        files.Rename(temporary, path);
        files.SyncFolder(folder);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(SaveRawWrite)->Name("Save/RawWrite")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
