#include "sdk/awards/ui/scroller/pooled_scroller_factory.h"

#include <stdexcept>

#include "engine/core/game_object.h"

namespace Quillfern::Awards {

std::shared_ptr<AScrollerRowItem> PooledScrollerFactory::GetItem(int index) {
    if (_provider == nullptr) {
        throw std::logic_error("PooledScrollerFactory: GetItem before InitializeFactory");
    }
    const AScrollerRowItem& reference = _provider->GetItemReference(index);
    Engine::Transform* parent = _parent != nullptr ? _parent : _poolParent;
    auto item = _pools.Take(reference.ObjectType, [&] {
        std::shared_ptr<AScrollerRowItem> made = Engine::Instantiate(reference, parent);
        return made;
    });
    item->GetTransform().SetParent(parent, Engine::WorldPositionStays::No);
    item->GetTransform().SetLocalPosition({});
    item->OnCollect();
    item->ObjectType = reference.ObjectType;
    _provider->FillItem(*item, index);
    return item;
}

void PooledScrollerFactory::ReleaseItem(AScrollerRowItem& item) {
    if (_pools.Find(item.ObjectType) != nullptr) {
        item.OnRelease();
        _pools.Return(item.ObjectType, &item);
    }
    item.GetTransform().SetParent(_poolParent, Engine::WorldPositionStays::No);
}

}  // namespace Quillfern::Awards
