// level_scene_bench: the level scene's own costs, offscreen at 1080 x 1920.
//
//   BM_HudFrame     the HUD's task indicators over 600 frames of a shipped level in play (every
//                   indicator polls its value; texts are rebuilt only when a shown value
//                   changes). Counters: hud_us (microseconds a frame; goal 20 or less),
//                   text_changes (frames in which some indicator text changed).
//   BM_Replay       Replay from the tasks window to the new play's first frame, the fades left
//                   out: from the moment the cover has closed until the new level has started.
//                   Counter: replay_ms (wall milliseconds; goal 250 or less).
// Run: build/bench/level_scene_bench
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/GameLoop.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "level/LevelInfo.h"
#include "main/LevelPlayer.h"
#include "runtime/Game.h"
#include "runtime/HeadlessPlay.h"
#include "runtime/Level.h"
#include "tasks/BatteryIndicator.h"
#include "tasks/BitsIndicator.h"
#include "tasks/SpeedIndicator.h"
#include "tasks/TimeIndicator.h"
#include "tasks/TouchesIndicator.h"
#include "tasks/WayIndicator.h"
#include "ui/ScenesManager.h"

namespace {

constexpr int kWidth = 1080, kHeight = 1920;

// The indicators' frame step, called by the benchmark instead of the engine.
template <typename T>
struct Stepper : T {
    using T::Update;
    static void Step(engine::Component* c) {
        if (auto* t = dynamic_cast<T*>(c)) (t->*&Stepper::Update)();
    }
};

std::shared_ptr<LevelInfo> ShippedLevel(int n) {
    const std::string file = std::string(TIBERON_RESOURCE_DIR) + "/Levels/Preset/Episode1/level_" + std::to_string(n) + ".json";
    std::string error;
    auto text = HeadlessPlay::ReadInputFile(file, &error);
    return text ? std::shared_ptr<LevelInfo>(LevelInfo::Parse(*text, &error)) : nullptr;
}

struct Run {
    engine::Engine engine;
    std::unique_ptr<engine::platform::GameLoop> loop;
    std::unique_ptr<engine::EventSystem> events;
    std::unique_ptr<LevelPlayer> player;

    bool Start(std::shared_ptr<LevelInfo> level) {
        engine::platform::GameLoop::Options o;
        o.width = kWidth;
        o.height = kHeight;
        o.offscreen = true;
        loop = std::make_unique<engine::platform::GameLoop>(engine, o);
        if (!loop->ok() || !level) return false;
        events = std::make_unique<engine::EventSystem>();
        LevelPlayer::Options po;
        po.width = kWidth;
        po.height = kHeight;
        po.seed = 3;
        po.unattended = true;
        player = std::make_unique<LevelPlayer>(*loop, level, po, std::vector<HeadlessPlay::Tap>{});
        auto playing = [] {
            const Level* l = Level::instance();
            return l && l->game && l->game->playTime() > 0.0f && ScenesManager::instance() &&
                   !ScenesManager::instance()->coverShown();
        };
        for (int i = 0; i < 240 && !playing(); ++i) player->StepFrame();
        return Level::instance() != nullptr;
    }
    ~Run() {
        player.reset();
        events.reset();
        loop.reset();
    }
};

void BM_HudFrame(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    double us = 0.0;
    int changes = 0;
    for (auto _ : state) {
        Run run;
        if (!run.Start(ShippedLevel(5))) {
            state.SkipWithError("the level scene did not start");
            return;
        }
        engine::GameObject* hud = Level::instance()->gameObject()->Find("Hud");
        std::vector<engine::Component*> indicators;
        for (auto* c : hud->GetComponentsInChildren<TaskIndicator>(true)) indicators.push_back(c);
        std::vector<engine::Text*> texts = hud->GetComponentsInChildren<engine::Text>(true);
        // The engine steps the rest of the frame; the benchmark steps the indicators itself.
        hud->SetActive(false);
        std::vector<std::string> shown;
        for (auto* t : texts) shown.push_back(t->text);
        double total = 0.0;
        changes = 0;
        for (int frame = 0; frame < 600; ++frame) {
            run.engine.Tick(HeadlessPlay::kFrameStep);
            const auto t0 = std::chrono::steady_clock::now();
            for (engine::Component* c : indicators) {
                Stepper<BatteryIndicator>::Step(c);
                Stepper<BitsIndicator>::Step(c);
                Stepper<SpeedIndicator>::Step(c);
                Stepper<WayIndicator>::Step(c);
                Stepper<TimeIndicator>::Step(c);
                Stepper<TouchesIndicator>::Step(c);
            }
            total += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            bool changed = false;
            for (size_t i = 0; i < texts.size(); ++i)
                if (texts[i]->text != shown[i]) {
                    shown[i] = texts[i]->text;
                    changed = true;
                }
            changes += changed;
        }
        us = total / 600.0;
    }
    state.counters["hud_us"] = us;
    state.counters["text_changes"] = changes;
}
BENCHMARK(BM_HudFrame)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_Replay(benchmark::State& state) {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    double ms = 0.0;
    for (auto _ : state) {
        Run run;
        if (!run.Start(ShippedLevel(5))) {
            state.SkipWithError("the level scene did not start");
            return;
        }
        const Level* old = Level::instance();
        std::chrono::steady_clock::time_point covered;
        bool isCovered = false;
        engine::ScopedConnection link = ScenesManager::OnFadeOutComplete.Add([&] {
            covered = std::chrono::steady_clock::now();
            isCovered = true;
        });
        ScenesManager::LoadScene("Level", false);  // what Replay does after its tap
        for (int i = 0; i < 600; ++i) {
            run.player->StepFrame();
            const Level* now = Level::instance();
            if (isCovered && now && now != old && now->levelInfo()) break;
        }
        if (!isCovered) {
            state.SkipWithError("the cover never closed");
            return;
        }
        ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - covered).count();
    }
    state.counters["replay_ms"] = ms;
}
BENCHMARK(BM_Replay)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
