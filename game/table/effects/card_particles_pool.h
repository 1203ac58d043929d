#pragma once
// The old-style burst of a card landing on a foundation: `CardParticles`, one pooled particle
// effect, and `CardParticlesPool`, which lends an EffectPool's bursts to card views
// (CardView::RunParticles) and takes them back.

#include <map>

#include "engine/anim/particle_system.h"
#include "game/table/effects/effect_object.h"
#include "game/table/effects/effect_pool.h"
#include "game/table/views/card_view.h"

namespace Harrowdeck::GameView {

// A white burst on the effect's own object, so that the card view it is lent to carries the
// whole effect and the pool gets the whole effect back.
class CardParticles final : public EffectObject {
public:
    static constexpr PoolObjectType Type = PoolObjectType::ParticleSystem;
    CardParticles(const EffectSprites& sprites, Engine::Transform* parent);

    [[nodiscard]] Engine::Anim::ParticleSystem& Particles() const { return *_particleSystem; }

private:
    std::shared_ptr<Engine::Anim::ParticleSystem> _particleSystem;
};

class CardParticlesPool final : public ICardParticlesPool {
public:
    explicit CardParticlesPool(EffectPool& pool) : _pool(pool) {}

    Engine::Anim::ParticleSystem* GetParticles() override;
    // Takes back a burst this pool lent; any other particle system is left alone.
    void ReturnParticles(Engine::Anim::ParticleSystem& particles) override;

private:
    EffectPool& _pool;
    std::map<const Engine::Anim::ParticleSystem*, CardParticles*> _lent;
};

}  // namespace Harrowdeck::GameView
