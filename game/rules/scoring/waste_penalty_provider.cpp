/*
 * Prices stock recycles and their undo from the configured values, the saved recycle count and the
 * one recorded penalty.
 */
#include "game/rules/scoring/waste_penalty_provider.h"

namespace Harrowdeck::Core::Score {

// A recorded -30 returns 30 and is then cleared to 1, so a second call falls back to the
// configured value. A recorded 0 counts as a penalty too.
int DrawOneCardWastePenaltyProvider::UndoPenalty(GameEventType fallback) {
    if (_appliedPenalty <= 0) {
        const int applied = _appliedPenalty;
        _appliedPenalty = 1;
        return -applied;
    }
    return _configs.GetValue(fallback);
}

DrawThreeCardWastePenaltyProvider::DrawThreeCardWastePenaltyProvider(IIntStore& store, const ScoringConfigs& configs)
    : DrawOneCardWastePenaltyProvider(configs), _store(store), _count(store.GetInt(CountKey, 0)) {}

void DrawThreeCardWastePenaltyProvider::RecycleWaste() {
    ++_count;
    SaveRecycleWasteCount();
}

void DrawThreeCardWastePenaltyProvider::UndoRecycleWaste() {
    --_count;
    SaveRecycleWasteCount();
}

void DrawThreeCardWastePenaltyProvider::Reset() {
    _count = 0;
    SaveRecycleWasteCount();
}

int DrawThreeCardWastePenaltyProvider::GetPenalty() {
    if (_count <= _configs.MaxDraw3FreeRecycleWasteCount) return 0;
    return _configs.GetValue(GameEventType::RecycleWasteDraw3);
}

// With a limit of 3 this starts at count 3, the count left after UndoRecycleWaste reverts the
// fourth, first charged recycle.
int DrawThreeCardWastePenaltyProvider::GetUndoPenalty() {
    if (_count < _configs.MaxDraw3FreeRecycleWasteCount) return 0;
    return UndoPenalty(GameEventType::UndoRecycleWasteDraw3);
}

}  // namespace Harrowdeck::Core::Score
