// Cost of the string table at start-up and of the lookups screens make on a language change.
//   BM_LocalizingInit: Localizing::Init with the shipped "strings" and "strings-gdpr" (part of the
//                      cold start before the splash is drawn).
//   BM_FormatTaskText: one task line as the tasks window builds it: a format key filled with a
//                      value and its unit word chosen by the plural rule.
#include <benchmark/benchmark.h>

#include "engine/Preferences.h"
#include "localization/Localizing.h"
#include "localization/Plural.h"
#include "localization/Strings.h"

namespace {
void BM_LocalizingInit(benchmark::State& state) {
    engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    for (auto _ : state) {
        Localizing::Init("ru");
        benchmark::DoNotOptimize(Strings::All().size());
    }
}
BENCHMARK(BM_LocalizingInit)->Unit(benchmark::kMillisecond);

void BM_FormatTaskText(benchmark::State& state) {
    engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    Localizing::Init("ru");
    int n = 0;
    for (auto _ : state) {
        const std::string unit = Plural::GetUnits(n, Strings::Text("TaskCollectBits_UnitsOne"), Strings::Text("TaskCollectBits_UnitsTwo"),
                                                   Strings::Text("TaskCollectBits_UnitsFive"));
        benchmark::DoNotOptimize(Strings::Format("TaskCollectBits_GreaterOrEqualDescription", n, unit));
        n = (n + 1) % 200;
    }
}
BENCHMARK(BM_FormatTaskText)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
