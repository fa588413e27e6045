// Editor speed: taking every jumper out and putting them back, as each drag and pick does, on
// a routine of 120 nodes whose paths cross 30 times (goal: under 16 ms, one frame).
// Run: build/bench/editor_bench
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "editor/LevelEditor.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "level/LevelInfo.h"
#include "level/RoutineInfo.h"
#include "runtime/Game.h"
#include "runtime/LevelRoutinesManager.h"
#include "runtime/Routine.h"
#include "runtime/RoutineItemsFactory.h"

namespace {

std::string Node(int id, const char* type, int x, int y, int next) {
    std::string s = "{\"id\":" + std::to_string(id) + ",\"t\":\"" + type + "\",\"x\":" + std::to_string(x) +
                    ",\"y\":" + std::to_string(y) + ",\"nxt\":[";
    if (std::string(type) != "e") s += "{\"id\":" + std::to_string(next) + ",\"e\":\"a\"}";
    return s + "]}";
}

// Thirty lanes running down, one path across all of them, and a chain of 58 more nodes (the
// begin node first) well below, which crosses nothing.
std::string CrossingLevel() {
    std::string nodes;
    int id = 1;
    auto add = [&](const std::string& n) { nodes += (nodes.empty() ? "" : ",") + n; };
    for (int i = 0; i < 58; ++i, ++id) add(Node(id, i == 0 ? "b" : (i == 57 ? "e" : "o"), 2 * i, 40, id + 1));
    for (int i = 0; i < 30; ++i, id += 2) {
        add(Node(id, "o", 2 * i + 1, 0, id + 1));
        add(Node(id + 1, "e", 2 * i + 1, 20, 0));
    }
    add(Node(id, "o", -2, 10, id + 1));
    add(Node(id + 1, "e", 62, 10, 0));
    return "{\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[" + nodes + "]}]}";
}

void BM_RemoveAndMakeJumpers(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    engine::Engine engine;
    std::shared_ptr<LevelInfo> level = LevelInfo::Parse(CrossingLevel());
    auto* root = engine::GameObject::Create("LevelEditor");
    Game* game = root->AddComponent<Game>();
    game->placement = GamePlacement::Editor;
    auto* factory = root->AddComponent<RoutineItemsFactory>();
    factory->game = game;
    auto* routines = engine::GameObject::Create("Routines", root)->AddComponent<LevelRoutinesManager>();
    routines->game = game;
    game->routineItemsFactory = factory;
    game->routinesManager = routines;
    auto* editor = root->AddComponent<LevelEditor>();
    editor->game = game;
    game->Init(level);
    for (int i = 0; i < 100 && !(editor->mainRoutine() && editor->mainRoutine()->isCreated()); ++i)
        engine.Tick(1.0f / 60.0f);
    editor->MakeJumpers();
    const size_t withJumpers = level->mainRoutine->nodes.size();
    for (auto _ : state) {
        editor->RemoveJumpers();
        editor->MakeJumpers();
        state.PauseTiming();
        engine.FlushDestroyed();
        state.ResumeTiming();
    }
    state.counters["nodes"] = 120;
    state.counters["jumpers"] = static_cast<double>(withJumpers - 120);
    engine::GameObject::Destroy(root);
    engine.FlushDestroyed();
}
BENCHMARK(BM_RemoveAndMakeJumpers)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
