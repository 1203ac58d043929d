#pragma once
// What the card table needs of the hint controller, and the auto-solve
// hints used when no hint controller is given.

#include "game/rules/hints/hint_model.h"
#include "game/rules/model/game_base.h"

namespace Harrowdeck::GameView {

using Scripts::Klondike::Hint::HintModel;

class IHintController {
public:
    virtual ~IHintController() = default;
    // Refreshes the hints after a move or an undo.
    virtual void UpdateHints() = 0;
    // The hints of the last UpdateHints (a Spider auto-solve plays them); none by default.
    virtual HintModel CurrentHints() { return {}; }
    // Auto-solve is about to start (the stock then deals one card at a time, without pass limit).
    virtual void AutoSolve() = 0;
    // The auto-solve list: moves to the foundations and tableaux; NoMoves when there is none.
    virtual HintModel UpdateHintsAutosolve() = 0;
    // The forced list: the lowest remaining card to a foundation.
    virtual HintModel UpdateHintsForceAutosolve() = 0;
};

// Auto-solve from the foundations: the lowest-ranked card a foundation takes from a tableau
// top, a free cell or the waste top; else a stock draw or turn-back; NoMoves when the table
// offers none of these. Used until a hint controller is given; it always finishes a Klondike
// game whose tableau cards are all face up.
class FoundationAutoSolveHints final : public IHintController {
public:
    explicit FoundationAutoSolveHints(Core::GameBase& game) : _game(game) {}
    void UpdateHints() override {}
    void AutoSolve() override;
    HintModel UpdateHintsAutosolve() override;
    HintModel UpdateHintsForceAutosolve() override { return UpdateHintsAutosolve(); }

private:
    Core::GameBase& _game;
    int _idleStockTurns = 0;
};

}  // namespace Harrowdeck::GameView
