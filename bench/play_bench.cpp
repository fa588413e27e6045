// play_bench: what a frame of play costs on the software renderer at 1080 x 1920, as the level
// player draws it (background, routines, characters, effects, the read-out), next to a bare
// loop that only clears and presents a frame of the same size, measured in the same run.
//
//   BM_LevelFrame/level:N   a shipped level of the first episode, frames 30 to 330 of its play
//   BM_RunnerFrame          the shipped runner chain, frames 60 to 420 (the hero runs and the
//                           camera zooms out as it speeds up)
//   BM_RunnerTenMinutes     ten minutes of a runner that never ends, every frame drawn: the
//                           frame cost over the whole play and the peak memory of the process
//
// Counters: frame_ms and bare_ms (CPU milliseconds per frame), x_bare (their ratio; goals: a
// level 2 or less, the runner 3 or less), peak_MB (the process's peak resident memory during
// the benchmark; goal for the ten-minute runner: 100 or less).
// Run: build/bench/play_bench [--benchmark_filter=Runner]
#include <SDL.h>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/ProcessMemory.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/ui/EventSystem.h"
#include "level/Info.h"
#include "level/LevelInfo.h"
#include "localization/Localizing.h"
#include "main/LevelPlayer.h"
#include "profile/Profile.h"
#include "profile/RunnerLevelsProfile.h"
#include "runtime/HeadlessPlay.h"

#include "BenchLevels.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The process's peak resident memory since the last ResetPeakMemory, in MB.
double PeakMemoryMB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}
// What earlier benchmarks freed but the heap still holds is handed back first, so that a
// benchmark's peak is its own play's.
void ResetPeakMemory() {
    engine::platform::ProcessMemory::GiveBackFreed();
    std::ofstream("/proc/self/clear_refs") << "5";
}

// CPU milliseconds per frame of the bare loop: clear and present, nothing else.
double BareLoopMs(int frames) {
    engine::platform::SdlRenderDevice::Options o;
    o.width = kWidth;
    o.height = kHeight;
    o.offscreen = true;
    auto device = engine::platform::SdlRenderDevice::Create(o);
    if (!device) return 0.0;
    SDL_Renderer* r = device->renderer();
    auto frame = [r] {
        SDL_SetRenderDrawColor(r, 47, 107, 79, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
    };
    for (int i = 0; i < 30; ++i) frame();
    const double c0 = CpuSeconds();
    for (int i = 0; i < frames; ++i) frame();
    return (CpuSeconds() - c0) * 1000.0 / frames;
}

void StartStores() {
    static bool started = false;
    if (started) return;
    started = true;
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    Localizing::Init("");
    Info::Init();
    Profile::Init();
}

// Plays `level` in the level player offscreen: `skip` frames unmeasured, then `frames`
// measured frames, and reports them beside the bare loop.
void PlayFrames(benchmark::State& state, std::shared_ptr<LevelInfo> level, bool runner, int skip, int frames,
                std::uint32_t seed) {
    if (!level) {
        state.SkipWithError("the level did not load");
        return;
    }
    double frameMs = 0.0, bareMs = 0.0, peak = 0.0;
    for (auto _ : state) {
        bareMs = BareLoopMs(300);
        ResetPeakMemory();
        engine::Engine engine;
        engine::platform::GameLoop::Options o;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        engine::platform::GameLoop loop(engine, o);
        if (!loop.ok()) {
            state.SkipWithError("no offscreen frame");
            return;
        }
        engine::EventSystem events;
        LevelPlayer::Options po;
        po.runner = runner;
        po.seed = seed;
        po.width = kWidth;
        po.height = kHeight;
        po.unattended = true;
        LevelPlayer player(loop, level, po, {});
        for (int i = 0; i < skip; ++i) {
            player.StepFrame();
        }
        const double c0 = CpuSeconds();
        for (int i = 0; i < frames; ++i) {
            player.StepFrame();
        }
        frameMs = (CpuSeconds() - c0) * 1000.0 / frames;
        peak = PeakMemoryMB();
    }
    state.counters["frame_ms"] = frameMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["x_bare"] = bareMs > 0.0 ? frameMs / bareMs : 0.0;
    state.counters["peak_MB"] = peak;
}

void BM_LevelFrame(benchmark::State& state) {
    StartStores();
    const std::string file =
        std::string(TIBERON_RESOURCE_DIR) + "/Levels/Preset/Episode1/level_" + std::to_string(state.range(0)) + ".json";
    std::string error;
    auto text = HeadlessPlay::ReadInputFile(file, &error);
    PlayFrames(state, text ? std::shared_ptr<LevelInfo>(LevelInfo::Parse(*text)) : nullptr, false, 30, 300, 7);
}
BENCHMARK(BM_LevelFrame)->ArgName("level")->DenseRange(1, 4)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RunnerFrame(benchmark::State& state) {
    StartStores();
    PlayFrames(state, Profile::runner ? Profile::runner->GetRunnerLevelInfo() : nullptr, true, 60, 360, 6);
}
BENCHMARK(BM_RunnerFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_RunnerTenMinutes(benchmark::State& state) {
    StartStores();
    PlayFrames(state, std::shared_ptr<LevelInfo>(LevelInfo::Parse(bench::RunnerLevel())), true, 0, 60 * 60 * 10, 3);
}
BENCHMARK(BM_RunnerTenMinutes)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
