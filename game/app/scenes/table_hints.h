#pragma once
// The table's hint controller for the game scene: the hint search's
// controller (refresh after moves, auto-solve and forced lists) behind the
// interface the card table asks of it, and the choice of the hint search by
// the table's rules.

#include <memory>

#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/tutorial/tutorial_controller.h"
#include "game/session/tutorial/tutorial_hint_view.h"
#include "game/table/autoplay/hint_controller.h"
#include "game/table/controller/game_controller.h"
#include "game/table/hints/hint_controller.h"
#include "game/table/hints/visual_hint_controller.h"

namespace Harrowdeck::App {

// The hint search for `game`'s rules: Spider's scored search on tables whose
// tableaux send full runs home, else the Klondike chain (its tutorial variant in the scripted tutorial).
std::unique_ptr<Scripts::Klondike::Hint::IHintProvider> CreateTableHintProvider(Core::GameBase& game,
                                                                                bool tutorial = false);

// The card table's side of the scripted tutorial: the waste block, the special hints and pointers, the hint
// animation and the stock cue. The table's parts come after the tutorial is made; until then nothing shows.
class TableTutorialHintView final : public Session::ITutorialHintView {
public:
    explicit TableTutorialHintView(const Core::GameBase& game) : _game(game) {}
    void Attach(GameView::GameController* table, GameView::HintController* hints,
                GameView::VisualHintController* visualHints) {
        _table = table;
        _hints = hints;
        _visualHints = visualHints;
    }

    void SetBlockWaste(bool blocked) override;
    void ClearEffects() override;
    void AddSpecialHint(const Session::TutorialHint& hint) override;
    void StopVisualHint() override;
    void RunTutorialHintAnimation(bool noSource) override;
    void RunWasteHint() override;
    // The stock cue is a single punch: nothing stays to stop.
    void KillWasteHint() override {}

private:
    const Core::GameBase& _game;
    GameView::GameController* _table = nullptr;
    GameView::HintController* _hints = nullptr;
    GameView::VisualHintController* _visualHints = nullptr;
};

// The table's pick-up and failed drop, told to the scripted tutorial: its hint rests while a card is held.
class TableTutorialMoves final : public GameView::ITableTutorial {
public:
    explicit TableTutorialMoves(Session::TutorialController& tutorial) : _tutorial(tutorial) {}
    void StopMove() override { _tutorial.StopMove(); }
    void ContinueTutorialHintIfNeeded() override { _tutorial.ContinueTutorialHintIfNeeded(); }

private:
    Session::TutorialController& _tutorial;
};

// The app's game mode and A/B groups the hint controller reads: with them a stuck high-score game
// raises the no-more-moves stage by itself. Either may be null (a table alone): then the table's own
// mode (Random) and every group out serve.
struct TableHintsServices {
    std::shared_ptr<const Session::GameModeProvider> Modes;
    std::shared_ptr<const HarrowdeckAbTestsController> Ab;
};

class TableHints final : public GameView::IHintController {
public:
    // `tutorEffects` shows the hint controller's tutor pointers (null: none).
    TableHints(Core::GameBase& game, Scripts::Klondike::Hint::IHintProvider& hintProvider,
               Session::ITutorEffectView* tutorEffects = nullptr, TableHintsServices services = {});

    void UpdateHints() override { _controller->UpdateHints(); }
    void AutoSolve() override { _controller->AutoSolve(); }
    GameView::HintModel UpdateHintsAutosolve() override;
    GameView::HintModel UpdateHintsForceAutosolve() override;
    // The hints of the position on the table (what the Spider auto-solve plays).
    GameView::HintModel CurrentHints() override { return _controller->CurrentHint(); }
    [[nodiscard]] GameView::HintController& Controller() { return *_controller; }

private:
    std::unique_ptr<GameView::HintController> MakeController(Core::GameBase& game,
                                                             Scripts::Klondike::Hint::IHintProvider& hintProvider,
                                                             Session::ITutorEffectView* tutorEffects);

    // The app's win-screen groups as they are when asked; every group out without the app's controller.
    struct WinscreenGroups final : GameView::IWinscreenAbGroups {
        std::shared_ptr<const HarrowdeckAbTestsController> Ab;
        [[nodiscard]] int WinscreenNewGroup() const override {
            return Ab ? static_cast<int>(Ab->WinscreenNewGroup()) : 0;
        }
        [[nodiscard]] int WinscreenOldGroup() const override {
            return Ab ? static_cast<int>(Ab->WinscreenOldGroup()) : 0;
        }
    };
    // A table alone: the new loop's group out.
    struct NoAbTests final : Session::IAbTests {
        [[nodiscard]] Session::NewLoopGroup GetNewLoopGroup() const override { return {}; }
    };

    TableHintsServices _services;
    WinscreenGroups _groups;
    NoAbTests _noAb;
    Session::GameModeProvider _ownGameMode{_noAb};
    Core::AutoSolveProvider _autoSolve;
    std::unique_ptr<GameView::HintController> _controller;
};

}  // namespace Harrowdeck::App
