// Frame cost of the scene core: 10,000 objects with one updating component each.
#include <benchmark/benchmark.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"

namespace {
// The work per object is kept tiny, a rotation read and written back, so the measured time is
// mostly the engine's own cost of reaching each component.
class Spinner : public engine::Component {
protected:
    void Update() override {
        auto* o = gameObject();
        o->SetLocalRotation(o->localRotation() + 90.0f * engine::Time::deltaTime());
    }
};

void BM_FrameWithUpdatingObjects(benchmark::State& state) {
    engine::Engine engine;
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) engine::GameObject::Create("o")->AddComponent<Spinner>();
    // One frame runs before timing starts, so whatever the engine does only on the first frame
    // stays out of the figures.
    engine.Tick(1.0f / 60);
    for (auto _ : state) engine.Tick(1.0f / 60);
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
    // The rate of object updates is inverted into time per object: 10,000 objects in a 1 ms frame
    // give 100 ns.
    state.counters["ns_per_object"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * n, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWithUpdatingObjects)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The Tick is timed too, so one iteration is 1,000 create and destroy pairs plus one frame.
void BM_CreateAndDestroy(benchmark::State& state) {
    engine::Engine engine;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) {
            auto* o = engine::GameObject::Create("o");
            o->AddComponent<Spinner>();
            engine::GameObject::Destroy(o);
        }
        engine.Tick(1.0f / 60);
    }
}
BENCHMARK(BM_CreateAndDestroy)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
