/*
 * Solves a table greedily, without a search: each call looks at the open top cards outside the
 * foundations and gives the lowest one a foundation takes, or else a turn of the stock. AutoSolve
 * comes first in a run, as it sets the draw to one card and clears the count of idle turns that
 * later calls build up. That count is what ends a run in which only stock turns are left.
 */
#include "game/table/autoplay/hint_controller.h"

#include "game/rules/model/cards_column.h"

namespace Harrowdeck::GameView {

using Scripts::Klondike::Hint::HintItem;
using Scripts::Klondike::Hint::HintType;

void FoundationAutoSolveHints::AutoSolve() {
    // The stock deals one card at a time from here on.
    if (_game.GameRules && !_game.GameRules->Wastes.empty()) _game.GameRules->Wastes.front().DrawCount = 1;
    _idleStockTurns = 0;
}

HintModel FoundationAutoSolveHints::UpdateHintsAutosolve() {
    HintModel model;
    const auto* foundations = _game.ColumnProvider->TryGetColumns(Core::ColumnType::Foundation);
    if (foundations == nullptr) return model;
    Core::ICardsColumn* bestSource = nullptr;
    Core::ICardsColumn* bestTarget = nullptr;
    for (Core::ICardsColumn* source : _game.ColumnProvider->GetColumns()) {
        if (source->ColumnType() == Core::ColumnType::Foundation) continue;
        Core::Card* top = source->TopCard();
        if (top == nullptr || !top->IsOpened()) continue;
        // Equal ranks are skipped too, so of two aces the one in the column listed first is
        // played.
        if (bestSource != nullptr && Core::ToInt(top->Rank()) >= Core::ToInt(bestSource->TopCard()->Rank())) continue;
        for (Core::ICardsColumn* foundation : *foundations) {
            if (!foundation->CanMove(top)) continue;
            bestSource = source;
            bestTarget = foundation;
            break;
        }
    }
    if (bestSource != nullptr) {
        _idleStockTurns = 0;
        Core::Move move(bestSource, bestSource->TopCard(), Core::MoveType::Move);
        move.Target = bestTarget;
        model.HintType = HintType::GeneralMoves;
        model.Hints.emplace_back(std::move(move));
        return model;
    }
    // Nothing goes home: turn the stock, but not for ever (a full cycle without a play ends it).
    Core::Waste* waste = _game.FirstWaste();
    // With a steady count of 5, idle counts 0 to 6 pass, so seven turns in a row are offered and
    // the eighth call gives an empty model.
    if (waste == nullptr || waste->CardsCount() == 0 || _idleStockTurns > waste->CardsCount() + 1) return model;
    if (auto move = waste->GetMove(nullptr)) {
        ++_idleStockTurns;
        model.HintType = HintType::TurnWaste;
        model.Hints.emplace_back(std::move(*move));
    }
    return model;
}

}  // namespace Harrowdeck::GameView
