// One frame of the finished game headless, beside one frame of the same engine and scene with every game
// behaviour switched off: what the game's own logic adds to the engine's walk. Each is measured with warm
// caches, frame after frame, and with the caches flushed before every frame, as the windowed game has
// them after drawing.
#include <benchmark/benchmark.h>

#include <cstring>
#include <typeinfo>
#include <vector>

#include "bench_support.h"
#include "simulation/full_game_record.h"
#include "simulation/headless_game.h"

namespace bench {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;  // past every first-frame step and the splash
// Larger than any cache level, so that sweeping it leaves none of the game's data cached.
constexpr std::size_t kSweepBytes = std::size_t{48} << 20;
// The sweep takes far longer than the frame, so the cold runs take a fixed, small number of frames.
constexpr int kColdFrames = 200;

// Whether a behaviour is the game's rather than the engine's: its class lives in namespace game.
bool IsGameBehaviour(const engine::Behaviour& behaviour) {
    return std::strncmp(typeid(behaviour).name(), "N4game", 6) == 0;
}

void StepFrames(benchmark::State& state, bool withGameBehaviours, bool coldCaches) {
    DataFolder folder;
    WriteSave(folder, game::MakeFullGameRecord(ShippedContent()));
    game::HeadlessGame game(ShippedContent(), {.dataFolder = folder.Path()});
    engine::Engine& running = game.GetEngine();
    running.RunFrames(kWarmUpFrames, kFrameTime);
    int active = 0;
    for (engine::Behaviour* behaviour : running.GetScene().FindAll<engine::Behaviour>(true)) {
        if (!withGameBehaviours && IsGameBehaviour(*behaviour)) {
            behaviour->SetEnabled(false);
        }
        active += behaviour->IsActiveAndEnabled() ? 1 : 0;
    }
    running.RunFrames(kWarmUpFrames, kFrameTime);
    std::vector<char> sweep(coldCaches ? kSweepBytes : 0);
    for (auto _ : state) {
        if (coldCaches) {
            state.PauseTiming();
            for (std::size_t i = 0; i < sweep.size(); i += 64) {
                ++sweep[i];
            }
            state.ResumeTiming();
        }
        running.Step(kFrameTime);
    }
    state.counters["behaviours"] = active;
}

void FrameGame(benchmark::State& state) {
    StepFrames(state, true, false);
}
BENCHMARK(FrameGame)->Name("Frame/Game")->Unit(benchmark::kMicrosecond);

void FrameEngineOnly(benchmark::State& state) {
    StepFrames(state, false, false);
}
BENCHMARK(FrameEngineOnly)->Name("Frame/EngineOnly")->Unit(benchmark::kMicrosecond);

void FrameGameColdCaches(benchmark::State& state) {
    StepFrames(state, true, true);
}
BENCHMARK(FrameGameColdCaches)
    ->Name("Frame/GameColdCaches")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kColdFrames);

void FrameEngineOnlyColdCaches(benchmark::State& state) {
    StepFrames(state, false, true);
}
BENCHMARK(FrameEngineOnlyColdCaches)
    ->Name("Frame/EngineOnlyColdCaches")
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kColdFrames);

}  // namespace
}  // namespace bench
