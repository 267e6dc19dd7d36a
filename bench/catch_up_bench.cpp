// The start-up catch-up at its worst: every slot producing the shortest cycle of its line, every ore
// open, the game left 300 seconds ago. Its floor is the same step when nothing is owed.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "format/digit_utils.h"
#include "simulation/full_game_record.h"
#include "simulation/headless_game.h"

namespace bench {
namespace {

// A fixed clock, so that the time owed is the same in every iteration however long the run lasts.
const engine::DateTime kNow = engine::DateTime::FromCivil(2024, 6, 1, 12, 0, 0, engine::DateTimeKind::Local);

std::int64_t StockOfAll(const game::Storage& storage) {
    std::int64_t stock = 0;
    for (const auto* list : {&storage.GetAllOre(), &storage.GetAllAlloy(), &storage.GetAllSimpleProducts(),
                             &storage.GetAllSmartProducts()}) {
        for (engine::SceneObject* object : *list) {
            stock += object->GetComponent<game::BaseEntity>()->GetCurrentCount();
        }
    }
    return stock;
}

// The game starts from an ordinary full save; the record being measured is built in memory and put
// straight into the store.
void CatchUp(benchmark::State& state, double secondsAway) {
    DataFolder folder;
    WriteSave(folder, game::MakeFullGameRecord(ShippedContent()));
    game::HeadlessGame running(ShippedContent(), {.dataFolder = folder.Path()});
    game::Storage& storage = running.GetStore();
    game::UserData record = game::MakeFullGameRecord(ShippedContent(), game::SlotFill::ShortestCycle);
    if (secondsAway > 0) {
        // With 300 seconds away and the clock at 12:00:00, the pause falls at 11:55:00; with 0 the
        // record keeps the pause time it was made with.
        const auto ticks = static_cast<std::int64_t>(secondsAway * engine::DateTime::kTicksPerSecond);
        record.dateTimeOfPause = engine::DateTime(kNow.Ticks() - ticks, engine::DateTimeKind::Local);
    }
    engine::DateTime::SetNowSource([] { return kNow; });
    storage.userData = record;
    const std::int64_t before = StockOfAll(storage);
    // One catch-up outside the timing, so that counting the stock before and after it costs the
    // measured loop nothing.
    storage.InitTimeAfterPause();
    state.counters["units_credited"] = static_cast<double>(StockOfAll(storage) - before);
    for (auto _ : state) {
        // Each pass starts from the same record. The copy is timed too, but in the floor as well.
        storage.userData = record;
        storage.InitTimeAfterPause();
    }
    // The source is shared by the whole process, so it is reset for the benchmarks that follow.
    engine::DateTime::SetNowSource({});
}

void CatchUpWorst(benchmark::State& state) {
    CatchUp(state, game::DigitUtils::MAX_TIME_AWAY_SECONDS);
}
BENCHMARK(CatchUpWorst)->Name("CatchUp/Worst")->Unit(benchmark::kMicrosecond);

void CatchUpNothingOwed(benchmark::State& state) {
    CatchUp(state, 0);
}
BENCHMARK(CatchUpNothingOwed)->Name("CatchUp/NothingOwed")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
