#pragma once
// Scored hints for Spider tables: every tableau-to-tableau move is scored
// and returned best first; without one, emptying a pile, the joker, the stock
// or undoing the last move for a better one. The last 15 positions are kept so
// that a move back into one of them is not proposed.

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/hints/hint_provider.h"
#include "game/rules/hints/moves_provider_base.h"

namespace Harrowdeck::Scripts::Klondike::Hint {

class SpiderHintProvider final : public MovesProviderBase, public IHintProvider {
public:
    static constexpr std::size_t GameFieldStateLimit = 15;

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
    std::optional<HintModel> GetBestMultiHint(GameFieldModel& field, std::vector<std::vector<CardModel*>>& runs);
    bool CheckIfWillBringGameToNewState(const GameFieldModel& field, int sourceIndex, int take, int targetIndex,
                                        const std::vector<CardModel*>& sourceRun) const;
    [[nodiscard]] bool Stored(const std::string& key) const;
    [[nodiscard]] int MoveCount() const { return Game.Stats.MovesCount + Game.Stats.JokersCount; }

    HintModelAdapter _hintModelAdapter;
    const Core::IColumnRuleProvider* _tableauRules;
    std::deque<std::string> _gameFieldStates;
    int _moveCountHintCalculatedFor = -1;
    std::optional<std::string> _cachedGameState;
    std::optional<HintModel> _cachedHint;
};

}  // namespace Harrowdeck::Scripts::Klondike::Hint
