#pragma once
// ViewPools<View, Key>: one ObjectPool of views per template key, for lists
// whose items come from several templates (a header row and a plain row
// each reuse their own views). A take hands out a spare of the key's
// template or makes one; what a spare looks like (inactive, under a holder)
// is the owner's business. Main thread only.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "sdk/core/pool/object_pool.h"

namespace Quillfern::UI {

template <typename View, typename Key = int>
class ViewPools {
public:
    using Ptr = std::shared_ptr<View>;
    using Pool = Quillfern::Pool::ObjectPool<View>;

    explicit ViewPools(Quillfern::Pool::Reuse reuse = Quillfern::Pool::Reuse::LastReturned) : _reuse(reuse) {}

    // A spare view of `key`'s template, or else a new one from `make` (null
    // when it makes none), now in use.
    Ptr Take(const Key& key, const std::function<Ptr()>& make) { return PoolOf(key).Take(make); }
    // Hands a view back to `key`'s pool; false for a view that is spare
    // already (a view made elsewhere joins the pool).
    bool Return(const Key& key, const Ptr& view) { return PoolOf(key).Return(view); }
    // The same for a view held by a plain pointer; false also for a view the pool does not hold.
    bool Return(const Key& key, const View* view) { return PoolOf(key).Return(view); }

    // The pool of one template, null before its first take.
    [[nodiscard]] const Pool* Find(const Key& key) const {
        const auto it = _pools.find(key);
        return it == _pools.end() ? nullptr : &it->second;
    }
    [[nodiscard]] const std::map<Key, Pool>& Pools() const { return _pools; }
    // Every view made so far, in use or spare, over all templates.
    [[nodiscard]] std::size_t Made() const {
        std::size_t made = 0;
        for (const auto& [key, pool] : _pools) made += pool.InUseCount() + pool.SpareCount();
        return made;
    }
    [[nodiscard]] std::size_t Spares() const {
        std::size_t spares = 0;
        for (const auto& [key, pool] : _pools) spares += pool.SpareCount();
        return spares;
    }
    // Every view held, template by template.
    [[nodiscard]] std::vector<Ptr> All() const {
        std::vector<Ptr> views;
        for (const auto& [key, pool] : _pools) {
            auto some = pool.All();
            views.insert(views.end(), some.begin(), some.end());
        }
        return views;
    }
    // Forgets every view and template.
    void Clear() { _pools.clear(); }

private:
    Pool& PoolOf(const Key& key) { return _pools.try_emplace(key, _reuse).first->second; }

    Quillfern::Pool::Reuse _reuse;
    std::map<Key, Pool> _pools;
};

}  // namespace Quillfern::UI
