// Reading level text: the time grows with the size of the level, not with its square.
#include <benchmark/benchmark.h>

#include <string>

#include "level/LevelInfo.h"

namespace {
// One routine of n nodes in a chain, each also linked back to the first.
std::string Chain(int n) {
    std::string text = "{\"mr\":1,\"rtn\":[{\"id\":1,\"b\":1,\"nod\":[";
    for (int i = 1; i <= n; ++i) {
        if (i > 1) text += ',';
        text += "{\"id\":" + std::to_string(i) + ",\"t\":\"o\",\"x\":0,\"y\":" + std::to_string(i) + ",\"nxt\":[{\"id\":" +
                std::to_string(i + 1) + "},{\"id\":1}]}";
    }
    return text + "]}]}";
}
}  // namespace

static void BM_ReadLevel(benchmark::State& state) {
    const std::string text = Chain(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(LevelInfo::Parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadLevel)->RangeMultiplier(4)->Range(250, 4000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
