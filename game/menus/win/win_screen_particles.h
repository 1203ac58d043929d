#pragma once
// The celebration particles of a win screen: each start request moves the
// effect to its anchor and starts it two frames later (a new request
// restarts that wait); going to the background pauses a playing effect,
// coming back starts a paused one again the same way.

#include "engine/core/routine.h"

namespace Engine {
class Behaviour;
class Component;
class Transform;
}  // namespace Engine
namespace Engine::Anim {
class ParticleSystem;
}

namespace Harrowdeck::Menus {

class WinScreenParticles {
public:
    static constexpr const char* EffectName = "Particles";
    static constexpr const char* AnchorName = "ParticlesAnchor";
    static constexpr int StartDelayFrames = 2;

    // Finds the effect and its anchor (either may be missing) below `window`.
    void Init(const Engine::Component& window);
    // `host` runs the wait (the window).
    void RunParticles(Engine::Behaviour& host);
    // Foreground is true when the app came back.
    void OnAppStateChanged(bool foreground, Engine::Behaviour& host);
    void Stop();

    [[nodiscard]] Engine::Anim::ParticleSystem* Effect() const { return _particles; }
    [[nodiscard]] bool StartPending() const { return _pending.IsRunning(); }

private:
    Engine::Anim::ParticleSystem* _particles = nullptr;
    Engine::Transform* _particlesAnchor = nullptr;
    Engine::RoutineHandle _pending;
};

}  // namespace Harrowdeck::Menus
