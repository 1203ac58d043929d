/*
 * Builds a one-shot burst and keeps a record of which bursts are out on loan. A borrower holds
 * just the particle system, while the pool needs the effect owning it, so GetParticles files the
 * effect under its system's address and ReturnParticles looks it up there and closes the loan.
 */
#include "game/table/effects/card_particles_pool.h"

namespace Harrowdeck::GameView {

CardParticles::CardParticles(const EffectSprites& sprites, Engine::Transform* parent)
    : EffectObject("CardParticles", parent) {
    _particleSystem = _object->AddComponent<Engine::Anim::ParticleSystem>();
    auto& ps = *_particleSystem;
    ps.playOnAwake = false;
    ps.loop = false;
    ps.duration = 0.5f;
    ps.startLifetime = 0.4f;
    ps.startSpeed = {1.0f, 2.5f};
    ps.startSize = 0.1f;
    ps.rateOverTime = 0;
    // With the rate over time at zero, this burst is the system's one source of particles.
    ps.bursts = {{0, 16}};
    ps.shapeAngle = 180;
    ps.shapeRadius = 0.3f;
    ps.simulationSpace = Engine::Anim::ParticleSystem::Space::World;
    ps.startColor = Engine::Color::White();
    ps.endColor = {1, 1, 1, 0};
    ps.sprite = sprites.Get("particle");
    ps.Stop(Engine::Anim::ParticleSystem::StopBehavior::StopEmittingAndClear);  // Awake started it
    _object->SetActive(false);
}

Engine::Anim::ParticleSystem* CardParticlesPool::GetParticles() {
    auto& effect = _pool.Get<CardParticles>(CardParticles::Type);
    _lent[&effect.Particles()] = &effect;
    return &effect.Particles();
}

void CardParticlesPool::ReturnParticles(Engine::Anim::ParticleSystem& particles) {
    auto it = _lent.find(&particles);
    if (it == _lent.end()) return;
    // Read before the erase, which invalidates `it`.
    CardParticles* effect = it->second;
    _lent.erase(it);
    _pool.Return(CardParticles::Type, *effect);
}

}  // namespace Harrowdeck::GameView
