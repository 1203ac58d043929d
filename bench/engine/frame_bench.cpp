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

void BM_Frame(benchmark::State& state) {
    Engine::FramePump pump;
    const auto count = static_cast<int>(state.range(0));
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
    for (int i = 0; i < count; ++i) {
        auto object = Engine::GameObject::Create("card");
        auto ticker = object->AddComponent<Ticker>();
        ticker->StartRoutine(Blink());
        objects.push_back(std::move(object));
    }
    for (auto _ : state) pump.Step(1.0 / 60.0);
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_Frame)->Arg(100)->Arg(1000);

void BM_CreateAndDestroy(benchmark::State& state) {
    Engine::FramePump pump;
    for (auto _ : state) {
        auto object = Engine::GameObject::Create("temp");
        object->AddComponent<Ticker>();
        Engine::Destroy(*object);
        pump.Step(1.0 / 60.0);
    }
}
BENCHMARK(BM_CreateAndDestroy);

}  // namespace
