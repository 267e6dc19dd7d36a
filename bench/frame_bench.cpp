// One frame of the finished game headless, beside one frame of the same engine and scene with every game
// behaviour switched off: what the game's own logic adds to the engine's walk.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <cstdio>
#include <string>
#include <typeinfo>

#include "bench_support.h"
#include "simulation/full_game_record.h"

namespace bench {
namespace {

constexpr float kFrameTime = 1.0f / 60.0f;
constexpr int kWarmUpFrames = 120;  // past every first-frame step and the splash

// Whether a behaviour is the game's rather than the engine's: its class lives in namespace game.
bool IsGameBehaviour(const engine::Behaviour& behaviour) {
    return std::strncmp(typeid(behaviour).name(), "N4game", 6) == 0;
}

void StepFrames(benchmark::State& state, bool withGameBehaviours) {
    DataFolder folder;
    WriteSave(folder, game::MakeFullGameRecord(ShippedContent()));
    RunningGame game(folder);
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
    for (auto _ : state) {
        running.Step(kFrameTime);
    }
    state.counters["behaviours"] = active;
}

void FrameGame(benchmark::State& state) {
    StepFrames(state, true);
}
BENCHMARK(FrameGame)->Name("Frame/Game")->Unit(benchmark::kMicrosecond);

void FrameEngineOnly(benchmark::State& state) {
    StepFrames(state, false);
}
BENCHMARK(FrameEngineOnly)->Name("Frame/EngineOnly")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace bench
namespace bench { namespace {
void FrameCold(benchmark::State& state) {
    DataFolder folder;
    WriteSave(folder, game::MakeFullGameRecord(ShippedContent()));
    RunningGame game(folder);
    engine::Engine& running = game.GetEngine();
    running.RunFrames(kWarmUpFrames, kFrameTime);
    std::vector<char> junk(64 << 20);
    for (auto _ : state) {
        state.PauseTiming();
        for (std::size_t i = 0; i < junk.size(); i += 64) junk[i]++;
        state.ResumeTiming();
        running.Step(kFrameTime);
    }
}
BENCHMARK(FrameCold)->Name("Tmp/FrameCold")->Unit(benchmark::kMicrosecond);
}}
namespace bench { namespace {
void CountKinds(benchmark::State& state) {
    DataFolder folder;
    WriteSave(folder, game::MakeFullGameRecord(ShippedContent()));
    RunningGame game(folder);
    engine::Engine& running = game.GetEngine();
    running.RunFrames(kWarmUpFrames, kFrameTime);
    std::map<std::string, int> live, all;
    for (engine::Behaviour* behaviour : running.GetScene().FindAll<engine::Behaviour>(true)) {
        all[typeid(*behaviour).name()]++;
        if (behaviour->IsActiveAndEnabled()) live[typeid(*behaviour).name()]++;
    }
    for (auto& [k, v] : all) std::printf("%-50s all %5d live %5d\n", k.c_str(), v, live[k]);
    for (auto _ : state) {}
}
BENCHMARK(CountKinds)->Name("Tmp/Count")->Iterations(1);
}}
