// driver_bench: how fast a scripted run of the whole game goes (`tiberon --input`), at
// 1080 x 1920 with one screenshot where the script asks for it and every other frame laid out
// but not drawn. `x_real_time` is seconds of game time per second of wall time; the goal is 30
// or more. One run: the start-up, the splash, the intro with a tap and its skip button, and a
// dialog opened on the bench scene, pressed and reloaded.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/App.h"
#include "app/Bench.h"
#include "app/GameScenes.h"
#include "engine/Engine.h"
#include "engine/platform/DriverScript.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/ScriptRunner.h"
#include "engine/ui/EventSystem.h"

namespace {

std::string ShotFile() { return (std::filesystem::temp_directory_path() / "driver_bench_shot.png").string(); }

void RunScript(benchmark::State& state, const std::string& text, const std::string& window) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    auto script = engine::platform::DriverScript::Parse(text, &error);
    if (!script) {
        state.SkipWithError(error.c_str());
        return;
    }
    double gameSeconds = 0.0;
    for (auto _ : state) {
        engine::Engine engine;
        engine::platform::GameLoop::Options options;
        options.offscreen = true;
        engine::platform::GameLoop loop(engine, options);
        engine::EventSystem events;
        GameScenes::Register(engine.scenes());
        App::Options app;
        if (!window.empty()) {
            engine::OpenableWindows::Request request;
            request.window = window;
            Bench::Configure(request);
            app.firstScene = Bench::kScene;
        }
        App::Configure(app);
        engine.scenes().LoadSceneNow(GameScenes::kBoot);
        const int status = engine::platform::ScriptRunner(loop, *script, {}).Run();
        if (status != 0) state.SkipWithError("the script did not end with quit");
        gameSeconds += engine.time().unscaledTime;
    }
    state.counters["x_real_time"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
    std::filesystem::remove(ShotFile());
}

void BM_StartUpAndIntro(benchmark::State& state) {
    RunScript(state, "4 tap 540 900\n+0.5 click SkipButton\n12 shot " + ShotFile() + "\n30 quit\n", "");
}
BENCHMARK(BM_StartUpAndIntro)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DialogOnTheBench(benchmark::State& state) {
    RunScript(state, "1.5 shot " + ShotFile() + "\n2 click YesButton\n+1 click ReloadButton\n+2 click NoButton\n20 quit\n",
              "ConfirmDialog");
}
BENCHMARK(BM_DialogOnTheBench)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
