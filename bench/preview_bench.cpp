// preview_bench: the level preview's skin blend on a 200-node routine, headless.
//
//   BM_PreviewRecolourStep  one step of the blend as the tween makes it each frame: a new blend
//                           factor and the four shared colours applied. Every piece of the
//                           preview draws through the four materials, so the step costs the
//                           same for any number of nodes. Counter: step_us (goal under 100).
//   BM_PreviewBlendFrame    a whole engine frame of the built preview while a blend runs.
//                           Counter: frame_us.
// Run: build/bench/preview_bench
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/Info.h"
#include "level/LevelInfo.h"
#include "level/SkinInfo.h"
#include "runtime/Routine.h"
#include "screens/PreviewRoutinesManager.h"
#include "screens/WindowedGame.h"

namespace {

// A chain of `n` nodes snaking over a grid, each linked to the next.
std::shared_ptr<LevelInfo> Chain(int n) {
    std::string nodes;
    for (int i = 1; i <= n; ++i) {
        const int row = (i - 1) / 20, col = (i - 1) % 20;
        const int x = row % 2 ? 19 - col : col;
        nodes += std::string(i > 1 ? "," : "") + "{\"id\":" + std::to_string(i) + ",\"t\":\"" + (i == 1 ? "b" : i % 7 ? "t" : "mc") +
                 "\",\"x\":" + std::to_string(x * 2) + ",\"y\":" + std::to_string(row * 2) + ",\"nxt\":[" +
                 (i < n ? "{\"id\":" + std::to_string(i + 1) + ",\"e\":\"a\"}" : std::string()) + "]}";
    }
    return LevelInfo::Parse("{\"id\":\"bench\",\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[" + nodes + "]}]}");
}

struct Preview {
    engine::Engine engine;
    PreviewRoutinesManager* manager = nullptr;

    Preview() {
        engine::Log::SetSink([](engine::LogLevel, std::string_view, std::string_view) {});
        Info::Init();
        Game* game = WindowedGame::Build<PreviewRoutinesManager>(nullptr, GamePlacement::Preview, false);
        game->Init(Chain(200));
        manager = dynamic_cast<PreviewRoutinesManager*>(game->routinesManager.get());
        engine.RunUntil([this] { return manager->mainRoutine && manager->mainRoutine->isCreated(); }, 600);
    }
};

void BM_PreviewRecolourStep(benchmark::State& state) {
    Preview p;
    p.manager->ChangeSkin(*Info::GetSkin("2"));
    float f = 0.0f;
    double total = 0.0;
    long long steps = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        f = f >= 1.0f ? 0.0f : f + 0.01f;
        p.manager->skinFactor = f;
        p.manager->ApplyColors();
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        ++steps;
        benchmark::DoNotOptimize(p.manager->previewFrameMaterial->color);
    }
    state.counters["step_us"] = steps ? total / static_cast<double>(steps) : 0.0;
}
BENCHMARK(BM_PreviewRecolourStep);

void BM_PreviewBlendFrame(benchmark::State& state) {
    Preview p;
    int i = 0;
    double total = 0.0;
    long long frames = 0;
    for (auto _ : state) {
        if (!p.manager->isBlending()) p.manager->ChangeSkin(*Info::GetSkin(++i % 2 ? "3" : "1"));
        const auto t0 = std::chrono::steady_clock::now();
        p.engine.Tick(1.0f / 60.0f);
        total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        ++frames;
    }
    state.counters["frame_us"] = frames ? total / static_cast<double>(frames) : 0.0;
    state.counters["nodes"] = p.manager->mainRoutine ? static_cast<double>(p.manager->mainRoutine->nodes.size()) : 0.0;
}
BENCHMARK(BM_PreviewBlendFrame);

}  // namespace

BENCHMARK_MAIN();
