#pragma once
// EffectPool: the table's pooled effects by pool object type, one
// ObjectPool each. Get hands out an idle effect of the type (made on first
// need), Return takes it back.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/table/effects/effect_sprites.h"
#include "game/table/effects/highlight_effects.h"
#include "sdk/core/pool/object_pool.h"

namespace Harrowdeck::GameView {

class EffectPool {
public:
    EffectPool(std::shared_ptr<const EffectSprites> sprites, Engine::Transform* parent)
        : _sprites(std::move(sprites)), _parent(parent) {}

    // An idle effect of T (the one made first), active, under the pool's parent until its taker moves it.
    template <typename T>
    T& Get(PoolObjectType type) {
        auto& pool = PoolOf(type);
        if (auto idle = pool.TakeSpare()) {
            idle->Object().SetActive(true);
            return static_cast<T&>(*idle);
        }
        auto made = std::make_shared<T>(*_sprites, _parent);
        pool.AddInUse(made);
        return *made;
    }
    // Stops `effect` without completing, puts it back under the pool and idle;
    // an effect of another pool or type is left alone.
    void Return(PoolObjectType type, EffectObject& effect) {
        auto& pool = PoolOf(type);
        if (!pool.IsSpare(&effect) && !pool.Return(&effect)) return;
        effect.KillTween(false);
        // An effect whose object went with the object it was lent to (a scene torn down under
        // a running animation) is only marked free.
        if (!effect.Object().IsDestroyed() && !effect.Transform().IsDestroyed()) {
            effect.SetParent(_parent);
            effect.Object().SetActive(false);
        }
    }
    [[nodiscard]] std::size_t Taken(PoolObjectType type) const {
        auto it = _pools.find(type);
        return it == _pools.end() ? 0 : it->second.InUseCount();
    }

private:
    Quillfern::Pool::ObjectPool<EffectObject>& PoolOf(PoolObjectType type) {
        return _pools.try_emplace(type, Quillfern::Pool::Reuse::FirstJoined).first->second;
    }

    std::shared_ptr<const EffectSprites> _sprites;
    Engine::Transform* _parent;
    std::map<PoolObjectType, Quillfern::Pool::ObjectPool<EffectObject>> _pools;  // idle effects in the order made
};

}  // namespace Harrowdeck::GameView
