// menu_bench: the menu screens' own costs, offscreen at 1080 x 1920 on the software renderer,
// with the shipped catalogues and a new player's progress.
//
//   BM_BuildEpisodesList   the scene "EpisodesList" made from its template until its first frame
//                          has been drawn (the scene fade left out). Counter: build_ms (wall
//                          milliseconds; goal 60 or less).
//   BM_BuildEpisodeLevels  the same for "EpisodeLevels" (goal 40 or less).
//   BM_SwipeFrame          a frame of the episodes pager while a finger drags it: the content
//                          moves, the backdrops slide and fade, the frame is drawn. Counter:
//                          frame_cpu_ms (processor milliseconds a frame; goal 4 or less).
// Run: build/bench/menu_bench
#include <chrono>
#include <ctime>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Templates.h"
#include "engine/platform/GameLoop.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "level/Info.h"
#include "localization/Localizing.h"
#include "profile/Profile.h"
#include "screens/EpisodesList.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr float kStep = 1.0f / 60.0f;

struct Screen {
    engine::Engine engine;
    std::unique_ptr<engine::platform::GameLoop> loop;
    std::unique_ptr<engine::EventSystem> events;

    bool Open() {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        engine::platform::GameLoop::Options o;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        loop = std::make_unique<engine::platform::GameLoop>(engine, o);
        if (!loop->ok()) return false;
        events = std::make_unique<engine::EventSystem>();
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        Localizing::Init("en");
        if (!Info::IsInited()) Info::Init();
        Profile::Init();
        Profile::currentLevelsList = Profile::preset;
        return true;
    }
    // Wall milliseconds from making the scene to its first drawn frame.
    double Build(const char* scene) {
        const auto t0 = std::chrono::steady_clock::now();
        engine::Templates::Instantiate(std::string("Scenes/") + scene);
        loop->RunFrame(kStep, true);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }
};

void BuildBench(benchmark::State& state, const char* scene) {
    double ms = 0.0;
    for (auto _ : state) {
        Screen s;
        if (!s.Open()) {
            state.SkipWithError("no offscreen frame");
            return;
        }
        ms = s.Build(scene);
    }
    state.counters["build_ms"] = ms;
}

void BM_BuildEpisodesList(benchmark::State& state) { BuildBench(state, "EpisodesList"); }
void BM_BuildEpisodeLevels(benchmark::State& state) { BuildBench(state, "EpisodeLevels"); }
BENCHMARK(BM_BuildEpisodesList)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildEpisodeLevels)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_SwipeFrame(benchmark::State& state) {
    Screen s;
    if (!s.Open()) {
        state.SkipWithError("no offscreen frame");
        return;
    }
    s.Build("EpisodesList");
    // Let every picture come into the caches first, as it has on a device after the fade.
    for (int i = 0; i < 10; ++i) s.loop->RunFrame(kStep, true);
    engine::GameObject* content = nullptr;
    for (engine::GameObject* root : s.engine.roots())
        if (auto* list = root->GetComponent<EpisodesList>()) content = list->pager.scrollContent->gameObject();
    if (!content) {
        state.SkipWithError("no episodes pager");
        return;
    }
    auto* rect = content->GetComponent<engine::RectTransform>();
    double cpu = 0.0;
    int frames = 0;
    float dx = -24.0f;
    for (auto _ : state) {
        engine::Vector3 p = rect->anchoredPosition();
        if (p.x < -3000.0f || p.x > 0.0f) dx = -dx;
        p.x += dx;
        rect->SetAnchoredPosition(p);
        const std::clock_t c0 = std::clock();
        s.loop->RunFrame(kStep, true);
        cpu += 1000.0 * static_cast<double>(std::clock() - c0) / CLOCKS_PER_SEC;
        ++frames;
    }
    state.counters["frame_cpu_ms"] = frames ? cpu / frames : 0.0;
}
BENCHMARK(BM_SwipeFrame)->Iterations(240)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
