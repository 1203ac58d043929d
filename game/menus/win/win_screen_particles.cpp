/*
 * Finds a particle effect below a window and starts it through a short routine on the host. The
 * routine's handle is kept so that a new request or Stop can cancel the wait; Init must run first,
 * or there is no effect to play.
 */
#include "game/menus/win/win_screen_particles.h"

#include "engine/anim/particle_system.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/template_parts.h"

namespace Harrowdeck::Menus {
namespace {

Engine::Routine PlayAfterFrames(Engine::Anim::ParticleSystem* particles) {
    co_await Engine::Wait::Frames(WinScreenParticles::StartDelayFrames);
    particles->Play();
}

}  // namespace

void WinScreenParticles::Init(const Engine::Component& window) {
    _particles = Engine::FindPart<Engine::Anim::ParticleSystem>(window, EffectName);
    auto* anchor = Engine::FindPartObject(window, AnchorName);
    _particlesAnchor = anchor ? &anchor->GetTransform() : nullptr;
}

void WinScreenParticles::RunParticles(Engine::Behaviour& host) {
    _pending.Stop();
    // Checked after the old wait is stopped, so nothing stays pending even without an effect.
    if (!_particles) return;
    if (_particlesAnchor) _particles->GetTransform().SetPosition(_particlesAnchor->Position());
    _pending = host.StartRoutine(PlayAfterFrames(_particles));
}

void WinScreenParticles::OnAppStateChanged(bool foreground, Engine::Behaviour& host) {
    if (!_particles) return;
    if (!foreground) {
        if (_particles->IsPlaying()) _particles->Pause();
    } else if (_particles->IsPaused()) {
        // Going through RunParticles also moves the effect back to its anchor.
        RunParticles(host);
    }
}

void WinScreenParticles::Stop() {
    _pending.Stop();
    if (_particles) _particles->Stop();
}

}  // namespace Harrowdeck::Menus
