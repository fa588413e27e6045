// Campaign verification speed: `tiberon-tool verify` over the shipped campaign (every level
// with its solutions and an idle play, then ten minutes of the runner), reported as simulated
// game seconds per wall second on one core. Goal: 1000 or more.
// Run: build/bench/campaign_bench
#include <chrono>
#include <filesystem>

#include <benchmark/benchmark.h>

#include "devtools/CampaignVerifier.h"
#include "engine/Log.h"

namespace {

void BM_VerifyCampaign(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    double simulated = 0.0, wall = 0.0;
    for (auto _ : state) {
        CampaignVerifier::Options options;
        options.root = std::filesystem::path(TIBERON_RESOURCE_DIR).parent_path();
        CampaignVerifier verifier(options);
        const auto start = std::chrono::steady_clock::now();
        CampaignVerifier::Summary summary = verifier.Run();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += summary.simulatedSeconds;
        state.counters["levels"] = summary.playable;
    }
    state.counters["sim_s_per_wall_s"] = simulated / wall;
}
BENCHMARK(BM_VerifyCampaign)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
