#pragma once
// EffectPool: the table's pooled effects by pool object type. Get hands out
// an idle effect of the type (made on first need), Return takes it back.

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "game/table/effects/effect_sprites.h"
#include "game/table/effects/highlight_effects.h"

namespace Harrowdeck::GameView {

class EffectPool {
public:
    EffectPool(std::shared_ptr<const EffectSprites> sprites, Engine::Transform* parent)
        : _sprites(std::move(sprites)), _parent(parent) {}

    // An idle effect of T, active, under the pool's parent until its taker moves it.
    template <typename T>
    T& Get(PoolObjectType type) {
        auto& entries = _entries[type];
        for (auto& e : entries) {
            if (!e.taken) {
                e.taken = true;
                e.effect->Object().SetActive(true);
                return static_cast<T&>(*e.effect);
            }
        }
        entries.push_back({std::make_unique<T>(*_sprites, _parent), true});
        return static_cast<T&>(*entries.back().effect);
    }
    // Stops `effect` without completing, puts it back under the pool and idle.
    void Return(PoolObjectType type, EffectObject& effect) {
        for (auto& e : _entries[type]) {
            if (e.effect.get() != &effect) continue;
            effect.KillTween(false);
            // An effect whose object went with the object it was lent to (a scene torn down under
            // a running animation) is only marked free.
            if (!effect.Object().IsDestroyed() && !effect.Transform().IsDestroyed()) {
                effect.SetParent(_parent);
                effect.Object().SetActive(false);
            }
            e.taken = false;
        }
    }
    [[nodiscard]] std::size_t Taken(PoolObjectType type) const {
        auto it = _entries.find(type);
        if (it == _entries.end()) return 0;
        std::size_t n = 0;
        for (const auto& e : it->second) n += e.taken ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        std::unique_ptr<EffectObject> effect;
        bool taken = false;
    };
    std::shared_ptr<const EffectSprites> _sprites;
    Engine::Transform* _parent;
    std::map<PoolObjectType, std::vector<Entry>> _entries;
};

}  // namespace Harrowdeck::GameView
