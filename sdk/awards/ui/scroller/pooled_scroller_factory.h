#pragma once
// PooledScrollerFactory: the scroller's row factory over one pool per row
// template (keyed by the template's ObjectType), so rows of one type share a
// pool; a take reuses the spare row of that type made first. Rows are
// collected under the scroller's content and filled by the data provider;
// released rows wait, inactive, under the pool parent.

#include <memory>
#include <string>

#include "sdk/awards/ui/scroller/scroller_row_item.h"
#include "sdk/ui/list/view_pools.h"

namespace Quillfern::Awards {

class PooledScrollerFactory : public IScrollerFactory {
public:
    using RowPools = UI::ViewPools<AScrollerRowItem, std::string>;

    // `poolParent` holds the released rows (inactive).
    explicit PooledScrollerFactory(Engine::Transform* poolParent) : _poolParent(poolParent) {}

    void InitializeFactory(IScrollerDataProvider& provider) override { _provider = &provider; }
    std::shared_ptr<AScrollerRowItem> GetItem(int index) override;
    void ReleaseItem(AScrollerRowItem& item) override;
    void SetParent(Engine::Transform* parent) override { _parent = parent; }

    [[nodiscard]] const RowPools& Pools() const { return _pools; }

private:
    IScrollerDataProvider* _provider = nullptr;
    Engine::Transform* _poolParent;
    Engine::Transform* _parent = nullptr;
    RowPools _pools{Pool::Reuse::FirstJoined};
};

}  // namespace Quillfern::Awards
