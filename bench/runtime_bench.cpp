// Routine runtime speed: a ten-minute runner play with a crowd of live characters (reported as
// simulated seconds per wall second, goal 2000 or more) and one frame of game logic with 200
// characters (goal under 0.2 ms). The runner's crowd is largest while the hero is slow (about
// 250 to 300 characters in the first minutes) and thins as it speeds up and passes routines
// sooner (about 100 near the end); live_avg and live_min report it after the first minute. Each
// runs headless (visuals:0, nothing draws, as the play command runs) and with the work that is
// only seen (visuals:1, as in a window).
// BM_CrowdWithVisuals/bits:N prints ns_per_character for N live bits with visuals on (goal: the
// four figures within 20 % of each other); BM_RunnerHeapOverAnHour prints the heap in use after
// 10 and 60 minutes of runner play and growth_pct between them (goal: 5 or less).
// Run: build/bench/runtime_bench [--benchmark_filter=Crowd]
#include <algorithm>
#include <chrono>
#include <malloc.h>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "level/LevelInfo.h"
#include "runtime/CharactersManager.h"
#include "runtime/EnemyWave.h"
#include "runtime/Game.h"
#include "runtime/HeadlessPlay.h"

#include "BenchLevels.h"

namespace {

using bench::RunnerLevel;

// The runner benchmarks' play: seed 3, for this many seconds of game time.
HeadlessPlay::Options RunnerOptions(float maxSeconds, bool visuals) {
    HeadlessPlay::Options options;
    options.runner = true;
    options.maxSeconds = maxSeconds;
    options.seed = 3;
    options.visuals = visuals;
    return options;
}

void BM_RunnerTenMinutes(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    auto level = std::shared_ptr<LevelInfo>(LevelInfo::Parse(RunnerLevel()));
    double simulated = 0.0, wall = 0.0;
    long long liveSum = 0, liveSamples = 0;
    int liveMin = 1 << 30;
    for (auto _ : state) {
        engine::Engine engine;
        HeadlessPlay play(level, RunnerOptions(600.0f, state.range(0) != 0));
        const auto start = std::chrono::steady_clock::now();
        while (play.Step()) {
            if (play.frames() % 60 == 0 && play.frames() >= 60 * 60) {  // after the first minute
                const int live = play.game().charactersManager->GetAliveCount();
                liveSum += live;
                ++liveSamples;
                liveMin = std::min(liveMin, live);
            }
        }
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += play.game().playTime();
        if (play.outcome() != HeadlessPlay::Outcome::None) state.SkipWithError("the runner play ended early");
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
    state.counters["live_avg"] = liveSamples ? static_cast<double>(liveSum) / liveSamples : 0.0;
    state.counters["live_min"] = liveMin;
}
BENCHMARK(BM_RunnerTenMinutes)->ArgName("visuals")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

// Plays the crowd level until `count` characters are alive (or a minute has passed), then
// stops every wave so the crowd holds still in number.
void GrowCrowd(HeadlessPlay& play, int count) {
    CharactersManager& cm = *play.game().charactersManager;
    for (int frame = 0; frame < 60 * 60 && cm.GetAliveCount() < count; ++frame) play.Step();
    for (auto& w : cm.enemyWaves) w->Stop();
}

// One routine with twenty long lanes on each of which ten bits run one behind the other (every
// character checks the others of its routine for touches every frame), plus the hero waiting at
// an input.
void BM_FrameWith200Characters(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::Engine engine;
    HeadlessPlay::Options options;
    options.maxSeconds = 1e6f;
    options.visuals = state.range(0) != 0;
    HeadlessPlay play(std::shared_ptr<LevelInfo>(LevelInfo::Parse(bench::CrowdLevel(20))), options);
    GrowCrowd(play, 201);
    for (auto _ : state) engine.Tick(HeadlessPlay::kFrameStep);
    state.counters["characters"] = play.game().charactersManager->GetAliveCount();
}
BENCHMARK(BM_FrameWith200Characters)->ArgName("visuals")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Logic with visuals on (eyes, circling bit parts, trails) for a crowd of N live bits: the cost
// of a frame per character (ns_per_character) should hold within 20 % from 50 to 1,600.
void BM_CrowdWithVisuals(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    const int bits = static_cast<int>(state.range(0));
    engine::Engine engine;
    HeadlessPlay::Options options;
    options.maxSeconds = 1e6f;
    options.visuals = true;
    HeadlessPlay play(std::shared_ptr<LevelInfo>(LevelInfo::Parse(bench::CrowdLevel(bits / 10))), options);
    GrowCrowd(play, bits + 1);
    for (auto _ : state) engine.Tick(HeadlessPlay::kFrameStep);
    const int alive = play.game().charactersManager->GetAliveCount();
    state.counters["characters"] = alive;
    state.counters["ns_per_character"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * std::max(1, alive),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CrowdWithVisuals)->ArgName("bits")->Arg(50)->Arg(200)->Arg(800)->Arg(1600)->Unit(benchmark::kMicrosecond);

// Heap in use (glibc's count of allocated bytes) after 10 and after 60 minutes of runner play
// with visuals on: what the chain keeps of the routines behind the hero must not grow.
void BM_RunnerHeapOverAnHour(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    auto level = std::shared_ptr<LevelInfo>(LevelInfo::Parse(RunnerLevel()));
    auto inUse = [] {
        const struct mallinfo2 m = mallinfo2();
        return static_cast<double>(m.uordblks + m.hblkhd);
    };
    double at10 = 0.0, at60 = 0.0;
    for (auto _ : state) {
        engine::Engine engine;
        HeadlessPlay play(level, RunnerOptions(3700.0f, true));
        while (play.Step()) {
            if (play.frames() == 60 * 60 * 10) at10 = inUse();
            if (play.frames() == 60 * 60 * 60) {
                at60 = inUse();
                break;
            }
        }
        if (play.outcome() != HeadlessPlay::Outcome::None) state.SkipWithError("the runner play ended early");
    }
    state.counters["heap_10min_MB"] = at10 / (1 << 20);
    state.counters["heap_60min_MB"] = at60 / (1 << 20);
    state.counters["growth_pct"] = at10 > 0.0 ? (at60 / at10 - 1.0) * 100.0 : 0.0;
}
BENCHMARK(BM_RunnerHeapOverAnHour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
