/*
 * Keeps a list's rows in circulation: a spare row is switched on again before the factory is asked
 * for another, and released rows are switched off and stored. Copies come from the same factory
 * but stay out of that circulation.
 */
#include "sdk/tournaments/ui/leaderboards/leaderboard_list_pool.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"

namespace Quillfern::Tournaments {

std::shared_ptr<LeaderboardPlayerEntryView> LeaderboardListPool::SpawnItem(Engine::GameObject& parent, float y) {
    auto row = _rows.TakeSpare();
    if (row) {
        row->EnableItem(true);
    } else {
        if (!_factory) return nullptr;
        row = _factory(parent);
        if (!row) return nullptr;
        // Only a newly built row is registered here; a spare is one the pool knows already.
        _rows.AddInUse(row);
    }
    row->Rt()->SetAnchoredPosition({0, y});
    return row;
}

std::shared_ptr<LeaderboardPlayerEntryView> LeaderboardListPool::CreateCopy(LeaderboardPlayerEntryView& row,
                                                                            bool forWidget) {
    auto* parent = row.GetTransform().Parent();
    if (!_factory || parent == nullptr) return nullptr;
    // Built under the row's own parent first, so that the anchored position copied below means the
    // same spot; only then does the copy change parents, keeping its world position.
    auto copy = _factory(parent->GetGameObject());
    if (!copy) return nullptr;
    copy->Position = row.Position;
    copy->GetGameObject().SetName("RowCopy");
    copy->Rt()->SetAnchoredPosition(row.Rt()->AnchoredPosition());
    Engine::Transform* target = parent->Parent();
    if (forWidget && target != nullptr && target->Parent() != nullptr) target = target->Parent();
    if (target != nullptr) copy->GetTransform().SetParent(target, Engine::WorldPositionStays::Yes);
    return copy;
}

void LeaderboardListPool::DespawnItem(LeaderboardPlayerEntryView& row) {
    row.HidePopover();
    row.EnableItem(false);
    // A released row answers to no index until it is spawned again.
    row.GetGameObject().SetName("PooledRow");
    row.Position = -1;
    _rows.Return(&row);
}

}  // namespace Quillfern::Tournaments
