#pragma once
// Scored hints for Spider tables: every tableau-to-tableau move is scored
// and returned best first; without one, emptying a pile, the joker, the stock
// or undoing the last move for a better one; with none of these, a short plan
// of run moves that turns a face-down card or completes a run, followed to its
// end. The last 15 positions are kept so that a move back into one of them is
// not proposed.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/hints/hint_provider.h"
#include "game/rules/hints/moves_provider_base.h"
#include "game/rules/hints/spider_plan_search.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

class SpiderHintProvider final : public MovesProviderBase, public IHintProvider {
public:
    static constexpr std::size_t GameFieldStateLimit = 15;
    // Moves that join cards of one suit into a longer run score above this.
    static constexpr int JoinScore = 13;

    explicit SpiderHintProvider(Core::GameBase& game);

    HintModel GetHint() override;
    void OnBeforeUndoMove() override;
    void ClearCache();
    HintModel GetBestHint(GameFieldModel& field, bool allowMultiStage);
    std::vector<MoveModel> GetAllTableauMoves(GameFieldModel& field, const std::vector<std::vector<CardModel*>>& runs);

    // Per tableau every card (+75 face up) and a 0, then the stock size modulo 256;
    // at least 125 bytes, longer when the table needs it. Jokers of every suit have a byte.
    static std::string GetGameState(const std::vector<ColumnModel*>& tableaux, const ColumnModel* waste);

private:
    using PlannedMove = RunMove;
    // Per tableau the key bytes of its cards, bottom first.
    static void ReadCardBytes(const std::vector<ColumnModel*>& tableaux, std::vector<std::string>& bytes);
    // The state key from the tableaux' key bytes into `key` (its buffer is reused), of the
    // position after `move` when it is given.
    static void WriteGameState(const std::vector<std::string>& bytes, const ColumnModel* waste, const PlannedMove* move,
                               std::string& key);
    // The move of a run to the first empty tableau that gains something, or none.
    std::optional<MoveModel> GetEmptyColumnMove(const GameFieldModel& field,
                                                const std::vector<std::vector<CardModel*>>& runs);
    // Whether, after the top `take` cards of tableau `sourceIndex` went to the empty tableau
    // `emptyIndex`, the uncovered card takes part in a move that joins runs of one suit.
    bool JoinsAfterMove(const GameFieldModel& field, int sourceIndex, int take, int emptyIndex);
    // The number of runs on top of the pile's highest face-down card; -1 when it has none.
    [[nodiscard]] int RunsAboveClosedCard(const ColumnModel& column) const;
    std::optional<HintModel> GetBestMultiHint(GameFieldModel& field, std::vector<std::vector<CardModel*>>& runs);
    // The next move of the plan being followed when the table is the one it expects;
    // otherwise the plan is dropped.
    std::optional<HintModel> NextPlannedMove(const GameFieldModel& field);
    // A new plan when no single move gains anything; its first move.
    std::optional<HintModel> StartPlan(const GameFieldModel& field);
    HintModel CreatePlannedHint(const GameFieldModel& field, const PlannedMove& move);
    bool CheckIfWillBringGameToNewState(const GameFieldModel& field, int sourceIndex, int take, int targetIndex);
    [[nodiscard]] bool Stored(const std::string& key) const;
    [[nodiscard]] int MoveCount() const { return Game.Stats.MovesCount + Game.Stats.JokersCount; }

    HintModelAdapter _hintModelAdapter;
    const Core::IColumnRuleProvider* _tableauRules;
    std::deque<std::string> _gameFieldStates;
    int _moveCountHintCalculatedFor = -1;
    std::optional<std::string> _cachedGameState;
    std::optional<HintModel> _cachedHint;
    // The plan being followed, the index of its next move and the table expected before it.
    std::vector<PlannedMove> _plan;
    std::size_t _planStep = 0;
    std::string _planKey;
    // Buffers reused between requests: the state keys, the top card and the key bytes of each tableau.
    std::string _stateKey;
    std::string _candidateKey;
    std::vector<const CardModel*> _tops;
    std::vector<std::string> _cardBytes;
};

}  // namespace Harrowdeck::Scripts::Klondike::Hint
