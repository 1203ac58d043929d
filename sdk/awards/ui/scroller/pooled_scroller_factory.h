#pragma once
// PooledScrollerFactory: the scroller's row factory over one pool per row
// template (keyed by the template's ObjectType), so rows of one type share a
// pool. Rows are collected under the scroller's content and filled by the
// data provider.

#include <map>
#include <memory>
#include <string>

#include "sdk/awards/ui/scroller/pooling.h"
#include "sdk/awards/ui/scroller/scroller_row_item.h"

namespace Quillfern::Awards {

class PooledScrollerFactory : public IScrollerFactory {
public:
    // `poolParent` holds the released rows (inactive).
    explicit PooledScrollerFactory(Engine::Transform* poolParent) : _poolParent(poolParent) {}

    void InitializeFactory(IScrollerDataProvider& provider) override { _provider = &provider; }
    std::shared_ptr<AScrollerRowItem> GetItem(int index) override;
    void ReleaseItem(AScrollerRowItem& item) override;
    void SetParent(Engine::Transform* parent) override { _parent = parent; }

    [[nodiscard]] const std::map<std::string, Pooling<AScrollerRowItem>>& Pools() const { return _pools; }

private:
    IScrollerDataProvider* _provider = nullptr;
    Engine::Transform* _poolParent;
    Engine::Transform* _parent = nullptr;
    std::map<std::string, Pooling<AScrollerRowItem>> _pools;
};

}  // namespace Quillfern::Awards
