// Cost of the particle systems' frame work: one simulation step of a system
// holding N live particles (the per-frame update of a burst on the event
// screen), and its drawing into a camera's list.

#include <benchmark/benchmark.h>

#include "engine/anim/particle_system.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"

namespace {

// A system kept at `count` particles: every step lets as many die as it emits.
std::shared_ptr<Engine::Anim::ParticleSystem> Steady(Engine::GameObject& object, int count) {
    auto ps = object.AddComponent<Engine::Anim::ParticleSystem>();
    ps->maxParticles = count;
    ps->startLifetime = 1;
    ps->rateOverTime = static_cast<float>(count);
    ps->gravityModifier = 1;
    ps->startSpeed = {1, 4};
    ps->shapeRadius = 2;
    ps->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);
    ps->Play();
    for (int i = 0; i < 90; ++i) ps->Simulate(1.0f / 60);
    return ps;
}

void BM_ParticleStep(benchmark::State& state) {
    Engine::FramePump pump;
    auto object = Engine::GameObject::Create("Sparks");
    auto ps = Steady(*object, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ps->Simulate(1.0f / 60);
        benchmark::DoNotOptimize(ps->Particles().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParticleStep)->MeasureProcessCPUTime()->Arg(100)->Arg(1000)->Arg(10000);

void BM_ParticleSubmit(benchmark::State& state) {
    Engine::FramePump pump;
    auto object = Engine::GameObject::Create("Sparks");
    auto ps = Steady(*object, static_cast<int>(state.range(0)));
    auto cameraObject = Engine::GameObject::Create("Camera");
    auto camera = cameraObject->AddComponent<Engine::Camera>();
    const auto view = Engine::CameraView::Of(*camera, 0);
    for (auto _ : state) {
        Engine::DrawList list;
        list.Clear(1080, 1920);
        ps->Submit(view, list);
        benchmark::DoNotOptimize(list.Items().data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParticleSubmit)->MeasureProcessCPUTime()->Arg(100)->Arg(1000)->Arg(10000);

}  // namespace
