/*
 * Gives the scroller filled rows and takes them back into one pool per ObjectType.
 * InitializeFactory must come before GetItem; the provider then picks the template and fills the
 * row once it is active under the current parent.
 */
#include "sdk/awards/ui/scroller/pooled_scroller_factory.h"

#include <stdexcept>

namespace Quillfern::Awards {

std::shared_ptr<AScrollerRowItem> PooledScrollerFactory::GetItem(int index) {
    if (_provider == nullptr) {
        throw std::logic_error("PooledScrollerFactory: GetItem before InitializeFactory");
    }
    const AScrollerRowItem& reference = _provider->GetItemReference(index);
    auto [pool, added] = _pools.try_emplace(reference.ObjectType);
    if (added) {
        // The pool keeps a pointer to this template and copies it later, so the provider must keep
        // the template alive.
        pool->second.Initialize(reference, _poolParent);
    }
    auto item = pool->second.Collect(_parent, Engine::Vector3{}, true);
    item->ObjectType = reference.ObjectType;
    _provider->FillItem(*item, index);
    return item;
}

void PooledScrollerFactory::ReleaseItem(AScrollerRowItem& item) {
    const auto pool = _pools.find(item.ObjectType);
    if (pool != _pools.end()) {
        pool->second.Release(&item);
    }
    item.GetTransform().SetParent(_poolParent, Engine::WorldPositionStays::No);
}

}  // namespace Quillfern::Awards
