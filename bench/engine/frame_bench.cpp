// Cost of one engine frame with many behaviours updating and routines
// waiting, as a busy screen has them.

#include <benchmark/benchmark.h>

#include "engine/core/behaviour.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

namespace {

class Ticker : public Engine::Behaviour {
public:
    int ticks = 0;

protected:
    void Update() override { ++ticks; }
    void LateUpdate() override { ++ticks; }
};

Engine::Routine Blink() {
    for (;;) {
        co_await Engine::Wait::Seconds(0.5f);
        co_await Engine::Wait::NextFrame{};
    }
}

// `count` root objects, each with a ticking behaviour running a routine.
std::vector<std::shared_ptr<Engine::GameObject>> Populate(int count) {
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
    objects.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto object = Engine::GameObject::Create("card");
        object->AddComponent<Ticker>()->StartRoutine(Blink());
        objects.push_back(std::move(object));
    }
    return objects;
}

void BM_Frame(benchmark::State& state) {
    Engine::FramePump pump;
    const auto count = static_cast<int>(state.range(0));
    const auto objects = Populate(count);
    for (auto _ : state) pump.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Frame)->MeasureProcessCPUTime()->Arg(100)->Arg(1000);

// Creating and destroying one object among `range(0)` others that each run
// a routine, as a busy screen has them.
void BM_CreateAndDestroy(benchmark::State& state) {
    Engine::FramePump pump;
    const auto population = Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto object = Engine::GameObject::Create("temp");
        object->AddComponent<Ticker>()->StartRoutine(Blink());
        Engine::Destroy(*object);
        pump.Step(1.0 / 60.0);
    }
}
BENCHMARK(BM_CreateAndDestroy)->MeasureProcessCPUTime()->Arg(0)->Arg(1000)->Arg(6400);

// Destroying all of `range(0)` objects with one routine each in one frame
// (a screen closed, a scene left); the time of the destroying frame only.
void BM_DestroyAll(benchmark::State& state) {
    Engine::FramePump pump;
    const auto count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto objects = Populate(count);
        pump.Step(1.0 / 60.0);
        state.ResumeTiming();
        for (const auto& object : objects) Engine::Destroy(*object);
        pump.Step(1.0 / 60.0);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_DestroyAll)->MeasureProcessCPUTime()->Arg(1600)->Arg(6400)->Unit(benchmark::kMillisecond);

}  // namespace
