// Profile start-up and list saves against a store on disk.
//   BM_ProfileInit: Profile::Init with the shipped catalogues and a store that holds progress
//                   (three task records each) for every campaign and runner level. Goal < 20 ms.
//   BM_SaveLevels/200: one change of a level in a 200-level campaign list, which writes the whole
//                   list record. Goal < 2 ms. The in-memory variant shows the cost without disk.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "level/Info.h"
#include "profile/PresetLevelsProfile.h"
#include "profile/Profile.h"

namespace fs = std::filesystem;

namespace {

fs::path BenchDir(const char* name) {
    fs::path dir = fs::temp_directory_path() / ("tiberon-bench-" + std::to_string(::getpid()) + "-" + name);
    fs::remove_all(dir);
    return dir;
}

void UseDiskStore(const fs::path& dir) {
    auto store = engine::Preferences::Open(dir);
    if (!store) std::abort();
    engine::Preferences::SetCurrent(std::move(store));
}

// Every level of every campaign and runner list completed with results on all three tasks.
void FillProgress() {
    Profile::Init();
    for (PresetLevelsProfile* list :
         {Profile::preset.get(), static_cast<PresetLevelsProfile*>(Profile::strong.get())}) {
        for (auto& level : list->levels()) {
            level->Complete();
            for (auto& task : level->tasks()) task->UpdateFromJSON(engine::Json::Parse(R"({"s":1,"lv":12.5,"bv":9.5})").value);
        }
        list->SaveLevels();
    }
    for (auto& level : Profile::runner->levels()) level->Complete();
    Profile::runner->SaveLevels();
    for (int i = 0; i < 20; ++i) Profile::custom->AddLevel();
    Profile::SetFirstRunDone(true);
}

void BM_ProfileInit(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    if (!Info::IsInited()) Info::Init();
    fs::path dir = BenchDir("init");
    UseDiskStore(dir);
    FillProgress();
    for (auto _ : state) {
        Profile::Init();
        benchmark::DoNotOptimize(Profile::preset->GetCompletedLevelsCount());
    }
    state.counters["levels"] = static_cast<double>(Profile::preset->levels().size() + Profile::strong->levels().size() +
                                                   Profile::runner->levels().size());
    engine::Preferences::SetCurrent(nullptr);
    fs::remove_all(dir);
}
BENCHMARK(BM_ProfileInit)->Unit(benchmark::kMillisecond);

LevelsListInfo Campaign(int levels) {
    std::string text = "{\"eps\":[";
    for (int e = 0; e * 16 < levels; ++e) {
        text += (e ? "," : "") + std::string("{\"id\":\"") + std::to_string(e + 1) + "\",\"s\":\"1\",\"p\":\"E\",\"lvs\":[";
        for (int i = e * 16; i < std::min(levels, e * 16 + 16); ++i)
            text += (i > e * 16 ? "," : "") + std::string("{\"id\":\"") + std::to_string(i + 1) + "\",\"p\":\"l\"}";
        text += "]}";
    }
    return LevelsListInfo::FromJSON(engine::Json::Parse(text + "]}").value);
}

void SaveLevels(benchmark::State& state, bool onDisk) {
    fs::path dir = BenchDir("save");
    if (onDisk)
        UseDiskStore(dir);
    else
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    PresetLevelsProfile list("Preset", Campaign(static_cast<int>(state.range(0))));
    for (auto& level : list.levels())
        for (auto& task : level->tasks()) task->UpdateFromJSON(engine::Json::Parse(R"({"s":1,"lv":12.5,"bv":9.5})").value);
    auto& level = *list.levels()[list.levels().size() / 2];
    bool skipped = false;
    for (auto _ : state) {
        skipped = !skipped;
        level.SetState(skipped ? LevelState::Skipped : LevelState::Uncompleted);  // saves the list
    }
    state.counters["bytes"] = static_cast<double>(engine::Preferences::Current().GetString("Preset.Levels").size());
    engine::Preferences::SetCurrent(nullptr);
    fs::remove_all(dir);
}

void BM_SaveLevels(benchmark::State& state) { SaveLevels(state, true); }
void BM_SaveLevelsInMemory(benchmark::State& state) { SaveLevels(state, false); }
BENCHMARK(BM_SaveLevels)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveLevelsInMemory)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
