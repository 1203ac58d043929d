// Feeds arbitrary bytes as a template's "ParticleSystem" component: reading
// must never crash, a refused component must leave the system as it was, an
// accepted one must write and read back to the same form, and the system it
// gives must simulate a second of frames in bounded time.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/anim/particle_system_template.h"
#include "engine/core/frame_pump.h"
#include "engine/core/game_object.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Engine::FramePump pump;
    static auto object = Engine::GameObject::Create("Sparks");
    static auto system = object->AddComponent<Engine::Anim::ParticleSystem>();
    static const nlohmann::json defaults = Engine::Anim::WriteParticleSystem(*system);

    const auto component =
        nlohmann::json::parse(std::string(reinterpret_cast<const char*>(data), size), nullptr, false);
    if (component.is_discarded()) return 0;
    if (!Engine::Anim::ReadParticleSystem(defaults, *system).Ok()) std::abort();
    system->Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);
    if (!Engine::Anim::ReadParticleSystem(component, *system).Ok()) {
        if (Engine::Anim::WriteParticleSystem(*system) != defaults) std::abort();
        return 0;
    }
    const auto written = Engine::Anim::WriteParticleSystem(*system);
    Engine::Anim::ParticleSystem again(*system);
    if (!Engine::Anim::ReadParticleSystem(written, again).Ok() || Engine::Anim::WriteParticleSystem(again) != written)
        std::abort();
    system->Play();
    for (int i = 0; i < 30; ++i) system->Simulate(1.0f / 30);
    if (system->Particles().size() > static_cast<std::size_t>(Engine::Anim::MaxParticlesLimit)) std::abort();
    return 0;
}
