#pragma once
// The game scene's pool of effect objects (particle bursts, outlines,
// glows, flares, tap marks), reused by type instead of being made and
// destroyed for every move. Every pooled object and every template carries
// a PoolObject. The pooled objects are one ObjectPool (the idle one that
// joined first is reused); any number of templates and objects works.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "sdk/core/pool/object_pool.h"

namespace Harrowdeck::Utils {

enum class PoolObjectType : std::int32_t {
    None = 0,
    ParticleSystem = 1,
    SpriteRenderer = 2,
    ParticleSystemNextStage = 3,
    ParticleSystemHighscore = 4,
    ParticleSystemHighscoreRotated = 5,
    ColumnOutline = 6,
    FaceUpFlare = 7,
    CardOutlineAnimation = 8,
    CardParticlesNew = 9,
    TapAnimation = 10,
    FoundationOutlineAnimation = 11,
    WinParticles = 12,
    CardsGlowWinAnimation = 13,
    WasteGlowWinAnimation = 14,
    WinGlow = 15
};

class PoolObject : public Engine::Behaviour {
public:
    PoolObjectType _poolObjectType = PoolObjectType::None;
    // How many copies the pool makes at its start (read from the template).
    std::int32_t _initialCount = 0;

    [[nodiscard]] PoolObjectType Type() const { return _poolObjectType; }
    [[nodiscard]] std::int32_t InitialCount() const { return _initialCount; }
    [[nodiscard]] Engine::Transform& Transform() { return GetGameObject().GetTransform(); }
};

class Pool : public Engine::Behaviour {
public:
    // One template per type, in the order their copies are made.
    std::vector<std::shared_ptr<PoolObject>> _poolObjectsTemplates;

    // An idle object of the type (the one that joined first), activated; or
    // a new copy of the type's template, which joins the pool when it is
    // returned. Null when the type has no template or the copy has no T.
    template <typename T>
    std::shared_ptr<T> GetPoolObject(PoolObjectType type) {
        auto object = Take(type);
        return object ? object->GetGameObject().GetComponent<T>() : nullptr;
    }
    // Deactivates the object, puts it under the pool (keeping its world
    // position) and adds it to the list unless it is there.
    void ReturnObjectToPool(const std::shared_ptr<PoolObject>& poolObject);
    // The first template of the type, or null.
    [[nodiscard]] std::shared_ptr<PoolObject> GetTemplate(PoolObjectType type) const;
    // Empties the list; the pool is not used afterwards.
    void Dispose();

    // Every object of the pool, idle or taken, in the order they joined it.
    [[nodiscard]] std::vector<std::shared_ptr<PoolObject>> Objects() const { return _poolObjects.All(); }

protected:
    void Start() override;

private:
    std::shared_ptr<PoolObject> Take(PoolObjectType type);
    std::shared_ptr<PoolObject> MakeCopy(const PoolObject& original);
    Quillfern::Pool::ObjectPool<PoolObject> _poolObjects{Quillfern::Pool::Reuse::FirstJoined};
};

}  // namespace Harrowdeck::Utils
