// Routine runtime speed: a ten-minute runner play with a crowd of live characters (reported as
// simulated seconds per wall second, goal 2000 or more) and one frame of game logic with 200
// characters (goal under 0.2 ms). The runner's crowd is largest while the hero is slow (about
// 250 to 300 characters in the first minutes) and thins as it speeds up and passes routines
// sooner (about 100 near the end); live_avg and live_min report it after the first minute. Each runs headless (visuals:0, nothing draws, as the play
// command runs) and with the work that is only seen (visuals:1, as in a window).
// Run: build/bench/runtime_bench
#include <algorithm>
#include <chrono>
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

namespace {

std::string Node(int id, const char* type, float x, float y, int next, const char* extra = "") {
    return "{\"id\":" + std::to_string(id) + ",\"t\":\"" + type + "\",\"x\":" + std::to_string(x) + ",\"y\":" +
           std::to_string(y) + ",\"nxt\":[" + (next ? "{\"id\":" + std::to_string(next) + ",\"e\":\"a\"}" : "") + "]" +
           extra + "}";
}

// A runner routine: the hero's way (80 units, a battery refill halfway) and two side lanes on
// which bit waves keep emitting.
std::string RunnerRoutine(int id, float bend) {
    std::string nodes = Node(1, "ub", 0, 0, 2) + "," + Node(2, "o", bend, 20, 3) + "," +
                        Node(3, "a", 0, 40, 4, ",\"k\":\"bf\"") + "," + Node(4, "o", -bend, 60, 5) + "," +
                        Node(5, "ue", 0, 80, 0);
    nodes += "," + Node(11, "o", 6, 0, 12) + "," + Node(12, "i", 6, 80, 0) + "," + Node(21, "o", -6, 0, 22) + "," +
             Node(22, "i", -6, 80, 0);
    const std::string waves = R"({"id":1,"t":"b","n":11,"d":0.2,"p":1,"s":2},{"id":2,"t":"b","n":21,"d":0.7,"p":1,"s":2})";
    return "{\"id\":" + std::to_string(id) + ",\"b\":1,\"nod\":[" + nodes + "],\"dtl\":[],\"enm\":[" + waves + "]}";
}

std::string RunnerLevel() {
    std::string level = R"({"tsk":[],"mr":1,"rtn":[{"id":1,"b":1,"nod":[)" + Node(1, "b", 0, 0, 2) + "," +
                        Node(2, "ue", 0, 4, 0) + "],\"dtl\":[],\"enm\":[]}";
    for (int i = 0; i < 3; ++i) level += "," + RunnerRoutine(i + 2, 1.0f + i);
    return level + "]}";
}

void BM_RunnerTenMinutes(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    auto level = std::shared_ptr<LevelInfo>(LevelInfo::Parse(RunnerLevel()));
    double simulated = 0.0, wall = 0.0;
    long long liveSum = 0, liveSamples = 0;
    int liveMin = 1 << 30;
    for (auto _ : state) {
        engine::Engine engine;
        HeadlessPlay::Options options;
        options.runner = true;
        options.maxSeconds = 600.0f;
        options.seed = 3;
        options.visuals = state.range(0) != 0;
        HeadlessPlay play(level, options);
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

// One routine with twenty long lanes on each of which ten bits run one behind the other (every
// character checks the others of its routine for touches every frame), plus the hero waiting at
// an input.
void BM_FrameWith200Characters(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    std::string nodes = Node(1, "b", 0, 0, 2) + "," + Node(2, "i", 0, 2, 0);
    std::string waves;
    for (int lane = 0; lane < 20; ++lane) {
        const int from = 10 + 2 * lane;
        nodes += "," + Node(from, "o", 3.0f + lane, 0, from + 1) + "," + Node(from + 1, "i", 3.0f + lane, 100000, 0);
        waves += std::string(lane ? "," : "") + "{\"id\":" + std::to_string(lane + 1) + ",\"t\":\"b\",\"n\":" +
                 std::to_string(from) + ",\"d\":0,\"p\":0.5,\"s\":4}";
    }
    const std::string level =
        R"({"tsk":[],"mr":1,"rtn":[{"id":1,"b":1,"nod":[)" + nodes + R"(],"dtl":[],"enm":[)" + waves + "]}]}";
    engine::Engine engine;
    HeadlessPlay::Options options;
    options.maxSeconds = 1e6f;
    options.visuals = state.range(0) != 0;
    HeadlessPlay play(std::shared_ptr<LevelInfo>(LevelInfo::Parse(level)), options);
    CharactersManager& cm = *play.game().charactersManager;
    for (int frame = 0; frame < 60 * 60 && cm.GetAliveCount() < 201; ++frame) play.Step();
    for (auto& w : cm.enemyWaves) w->Stop();
    for (auto _ : state) engine.Tick(HeadlessPlay::kFrameStep);
    state.counters["characters"] = cm.GetAliveCount();
}
BENCHMARK(BM_FrameWith200Characters)->ArgName("visuals")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
