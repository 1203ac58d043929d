#pragma once
// LeaderboardListPool: the rows a LeaderboardList reuses. A released row is
// switched off, named "PooledRow" and kept under the content for the next
// row that scrolls in; the pool never shrinks and destroys no row.

#include <functional>
#include <memory>
#include <vector>

#include "sdk/core/pool/object_pool.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Quillfern::Tournaments {

class LeaderboardPlayerEntryView;

class LeaderboardListPool {
public:
    // Builds a new row under the given parent.
    using Factory = std::function<std::shared_ptr<LeaderboardPlayerEntryView>(Engine::GameObject& parent)>;

    LeaderboardListPool() = default;
    explicit LeaderboardListPool(Factory factory) : _factory(std::move(factory)) {}

    // A pooled row switched on, or a new one under `parent`, placed at
    // anchored (0, y).
    std::shared_ptr<LeaderboardPlayerEntryView> SpawnItem(Engine::GameObject& parent, float y);
    // Switches the row off and keeps it for later.
    void DespawnItem(LeaderboardPlayerEntryView& row);
    // A new row beside `row` (same parent, place and index), then moved, on
    // the same spot on screen, to the parent's parent (one level higher still
    // for the widget): it no longer scrolls with the content. The caller owns
    // it.
    std::shared_ptr<LeaderboardPlayerEntryView> CreateCopy(LeaderboardPlayerEntryView& row, bool forWidget);
    // Every row made so far, live or pooled.
    [[nodiscard]] std::size_t Created() const { return _rows.InUseCount() + _rows.SpareCount(); }
    [[nodiscard]] std::size_t Pooled() const { return _rows.SpareCount(); }

private:
    Factory _factory;
    Pool::ObjectPool<LeaderboardPlayerEntryView> _rows;  // the last row switched off comes back first
};

}  // namespace Quillfern::Tournaments
