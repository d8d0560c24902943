// Speed of the match simulation: one full game between two top-league clubs with its play-by-play
// log and key steps, and a steered game of 30 runs as a match day may play it.
#include <benchmark/benchmark.h>

#include "BenchPorts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/core/BaseDebug.h"
#include "sim/GameSim.h"

namespace {

using namespace Pellagon;
using namespace Pellagon::Sim;

// The game's ports and its players, once.
void LoadPlayers() {
    static const bool loaded = [] {
        BaseDebug::Enable = false;
        Bench::FillPortsOnce();
        ConfigManger::Instance().LoadTable<ConfPlayer>("ConfPlayer");
        return true;
    }();
    (void)loaded;
}

GameSim PlayOne() {
    GameSim game;
    game.InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::LAD, nullptr, std::nullopt, false, true, false);
    game.Run();
    return game;
}

void BM_BuildSides(benchmark::State& state) {
    LoadPlayers();
    for (auto _ : state) {
        GameSim game;
        game.InitData(ConfMatchEnum::MPB, ConfTeamEnum::NYY, ConfTeamEnum::LAD, nullptr, std::nullopt, false, true, false);
        benchmark::DoNotOptimize(game);
    }
}
BENCHMARK(BM_BuildSides)->Unit(benchmark::kMicrosecond);

void BM_FullGame(benchmark::State& state) {
    LoadPlayers();
    for (auto _ : state) {
        GameSim game = PlayOne();
        benchmark::DoNotOptimize(game.GetKeySteps());
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullGame)->Unit(benchmark::kMicrosecond);

// The match day keeps the last of up to 30 runs.
void BM_SteeredGame30Runs(benchmark::State& state) {
    LoadPlayers();
    for (auto _ : state) {
        for (int run = 0; run < 29; ++run)
            benchmark::DoNotOptimize(PlayOne().IsDraw());
        GameSim kept = PlayOne();
        benchmark::DoNotOptimize(kept.GetKeySteps());
    }
    state.counters["games/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SteeredGame30Runs)->Unit(benchmark::kMillisecond);

}  // namespace
