#pragma once
// HintController: the hint state of the game on the table — the hinted moves
// and the HintType that says what kind of help fits the position. It
// refreshes from the rules engine's hint search after every finished move,
// builds its own lists for auto-solve (safe moves, and a forced list that
// sends the lowest card to a foundation), and places the tutorial's special
// hints and pointer effects. In high-score mode it raises the process-wide
// no-more-moves stage when the search finds nothing.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/game_base.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/tutorial/tutorial_hint_view.h"
#include "sdk/core/event.h"

namespace Harrowdeck::GameView {

using Scripts::Klondike::Hint::HintItem;
using Scripts::Klondike::Hint::HintType;

// The two win-screen A/B groups the stage depends on, as their numbers
// (value 3 is each test's hint variant). The composition root adapts the
// game's A/B controller to it.
class IWinscreenAbGroups {
public:
    static constexpr int HintGroup = 3;
    virtual ~IWinscreenAbGroups() = default;
    [[nodiscard]] virtual int WinscreenNewGroup() const = 0;
    [[nodiscard]] virtual int WinscreenOldGroup() const = 0;
};

// The table's card controller reaches it through its own IHintController
// (UpdateHints, AutoSolve, the auto-solve lists as a HintModel: CurrentHint).
class HintController {
public:
    // Keeps the collaborators; `tutorEffects` may be null (no pointers shown).
    // Copies the game's tableaux and foundations and takes its first waste.
    HintController(Core::GameBase& game, Scripts::Klondike::Hint::IHintProvider& hintProvider,
                   Core::IAutoSolveProvider& autoSolveProvider, Session::ITutorEffectView* tutorEffects,
                   const IWinscreenAbGroups& abGroups, const Session::GameModeProvider& gameModeProvider);
    HintController(const HintController&) = delete;
    HintController& operator=(const HintController&) = delete;
    virtual ~HintController();

    [[nodiscard]] const std::vector<HintItem>& Hints() const { return _hints; }
    [[nodiscard]] Scripts::Klondike::Hint::HintType HintType() const { return _hintType; }
    // The current list and type as one hint.
    [[nodiscard]] Scripts::Klondike::Hint::HintModel CurrentHint() const;

    // Adopts a fresh answer of the hint search; in high-score mode a stuck,
    // unfinished game raises the no-more-moves stage.
    virtual void UpdateHints();
    // The safe moves auto-solve plays: tableau to tableau (only runs that turn
    // a card, uncover a joker or empty their pile onto another), tableau and
    // waste to a foundation, waste to a tableau, else a card still in the stock.
    void UpdateHintsAutosolve();
    void UpdateHintsAutoplay() { UpdateHintsAutosolve(); }
    // The lowest card of the waste and the tableaux (turned face up if it is
    // not) to the first foundation that takes it.
    void UpdateHintsForceAutosolve();
    // From now on the game draws one card at a time and may turn the stock
    // over without limit.
    void AutoSolve();

    void InvokeNoMoreMovesStage();
    void InvokeNoMoreMovesStageDebug() { InvokeNoMoreMovesStage(); }
    // Raises the stage only when neither win-screen group is its hint variant
    // and the hint type is NoMoves.
    void InvokeNoMoreMovesStageExternal();

    // The process-wide stage event; it outlives every controller.
    static Quillfern::Core::Event<>& NoMoreMovesStage();

    // Raised when auto-solve finds a joker on top of a tableau.
    std::function<void(Core::ICardsColumn*)> JokerHint;

    // The tutorial's special hint. A source index outside the tableaux only
    // clears the effects.
    void AddSpecialHint(Core::ColumnType typeFrom, int numberFrom, Core::ColumnType typeTo, int numberCard);
    void AddSpecialHint(Core::ICardsColumn& toColumn);
    void AddEffectEmptyTableaux();
    void AddEffectEmptyTableau(int tableauId);
    void ClearEffects();
    [[nodiscard]] std::size_t EffectsCount() const { return _effects.size(); }

    // Drops the stage's subscribers and the joker callback.
    void Dispose();

protected:
    // Returns the hint added, or null when the lock rules refuse it.
    HintItem* AddHint(Core::ICardsColumn* source, Core::ICardsColumn* target, Core::Card* card);
    void AddTableauMoves();
    void AddWasteMoves();
    void AddWasteMoves(Core::Card* topCard);
    bool AddMoveToFoundation(Core::ICardsColumn* column, Core::Card* topCard);
    void AddMovesToTargetTableau(Core::ICardsColumn* target, Core::ICardsColumn* source, int targetRank,
                                 int targetSuit);
    bool IsMoveWhenOpenCard();
    void GetCardsFromWasteAndTableaus();
    Core::ICardsColumn* GetSourceColumn(const Core::Card* card) const;
    [[nodiscard]] bool IsSourceColumnLocked(const Core::ICardsColumn* column) const;
    [[nodiscard]] bool IsTargetColumnLocked(const Core::ICardsColumn* column) const;
    [[nodiscard]] bool IsAnyCardLocked(const Core::Move& move) const;
    void AddPointer(Core::ICardsColumn& column);
    // A pointer on every candidate that takes `card`; returns the first of them.
    Core::ICardsColumn* PointAtAccepting(const std::vector<Core::ICardsColumn*>& candidates, const Core::Card* card);

    Core::GameBase& _game;
    std::vector<HintItem> _hints;
    Scripts::Klondike::Hint::HintType _hintType = Scripts::Klondike::Hint::HintType::NoMoves;
    std::vector<int> _effects;
    Scripts::Klondike::Hint::IHintProvider& _hintProvider;
    Core::IAutoSolveProvider& _autoSolveProvider;
    const Core::IPassesLimitProvider* _passesLimitProvider;
    std::unique_ptr<Core::IPassesLimitProvider> _unlimitedPasses;
    Session::ITutorEffectView* _tutorEffects;
    std::vector<Core::ICardsColumn*> _tableaux;
    std::vector<Core::ICardsColumn*> _foundations;
    Core::Waste* _waste;
    std::vector<Core::Card*> _allCards;
    const IWinscreenAbGroups& _abGroups;
    const Session::GameModeProvider& _gameModeProvider;
};

// The Spider variant: a stuck position raises the stage only when no column
// can give up a full run and the stock is empty.
class SpiderHintController final : public HintController {
public:
    using HintController::HintController;
    void UpdateHints() override;
};

}  // namespace Harrowdeck::GameView
