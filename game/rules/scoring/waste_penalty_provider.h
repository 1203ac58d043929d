/*
 * Decides what turning the stock over costs and what its undo gives back, with one policy per draw
 * mode and a free one. The caller reports the recycle, asks for the penalty, then records what was
 * really taken, since a clamp may have made it smaller. Draw three builds on draw one and adds a
 * stored count.
 */
#pragma once
// Recycle penalties of the stock by draw mode.

#include "game/rules/scoring/scoring_configs.h"

namespace Harrowdeck::Core::Score {

class IWastePenaltyScoreProvider {
public:
    virtual ~IWastePenaltyScoreProvider() = default;
    virtual void SetPenaltyApplied(int amount) = 0;
    virtual void RecycleWaste() = 0;
    virtual void UndoRecycleWaste() = 0;
    virtual void Reset() = 0;
    // For draw three, call RecycleWaste first: the count must already include this recycle, or one
    // more would be free.
    virtual int GetPenalty() = 0;
    // Not a plain query: it can use up the recorded penalty, so ask once per undo.
    virtual int GetUndoPenalty() = 0;
};

class DrawOneCardWastePenaltyProvider : public IWastePenaltyScoreProvider {
public:
    explicit DrawOneCardWastePenaltyProvider(const ScoringConfigs& configs) : _configs(configs) {}
    // Holds one amount, 0 or negative; a newer one replaces it.
    void SetPenaltyApplied(int amount) override { _appliedPenalty = amount; }
    void RecycleWaste() override {}
    void UndoRecycleWaste() override {}
    void Reset() override {}
    int GetPenalty() override { return _configs.GetValue(GameEventType::RecycleWasteDraw1); }
    int GetUndoPenalty() override { return UndoPenalty(GameEventType::UndoRecycleWasteDraw1); }
    [[nodiscard]] int AppliedPenalty() const { return _appliedPenalty; }

protected:
    int UndoPenalty(GameEventType fallback);
    // Held by reference, so the configs must outlive the provider.
    const ScoringConfigs& _configs;
    int _appliedPenalty = 1;  // 1: none recorded
};

// The first MaxDraw3FreeRecycleWasteCount recycles of a game are free; the
// count is kept under "current_recycle_waste_count" so a continued game keeps it.
class DrawThreeCardWastePenaltyProvider final : public DrawOneCardWastePenaltyProvider {
public:
    static constexpr const char* CountKey = "current_recycle_waste_count";

    DrawThreeCardWastePenaltyProvider(IIntStore& store, const ScoringConfigs& configs);
    void RecycleWaste() override;
    void UndoRecycleWaste() override;
    void Reset() override;
    int GetPenalty() override;
    int GetUndoPenalty() override;
    [[nodiscard]] int Count() const { return _count; }

private:
    void SaveRecycleWasteCount() { _store.SetInt(CountKey, _count); }
    IIntStore& _store;
    int _count;
};

// With the new-loop group on, recycling costs nothing.
class AbNewLoopWastePenaltyProvider final : public IWastePenaltyScoreProvider {
public:
    void SetPenaltyApplied(int) override {}
    void RecycleWaste() override {}
    void UndoRecycleWaste() override {}
    void Reset() override {}
    int GetPenalty() override { return 0; }
    int GetUndoPenalty() override { return 0; }
};

}  // namespace Harrowdeck::Core::Score
