/*
 * Runs auto-solve as one coroutine on the host: take the first hint, let the mover play it, then
 * ask for hints again until none is left. Both games share one routine handle, one input lock and
 * the ForceAutoSolve flag, which chooses between the normal and the forced list and is cleared
 * when a run starts or finishes. A run that finishes by itself goes through Complete; one that is
 * cut short goes through Stop, and each of them gives the lock back.
 */
#include "game/table/autoplay/auto_play_runner.h"

#include "game/rules/model/cards_column.h"

namespace Harrowdeck::GameView {

using Scripts::Klondike::Hint::HintType;

AutoPlayRunner::AutoPlayRunner(Engine::Behaviour& host, Core::GameBase& game, Core::CoreGameController& controller,
                               CardsMover& mover, CardTableView& table, const CardAnimationSettings& settings,
                               const ICardMoveTimeProvider& moveTime, Core::InputLocker* locker)
    : _host(host),
      _game(game),
      _controller(controller),
      _mover(mover),
      _table(table),
      _settings(settings),
      _moveTime(moveTime),
      _locker(locker) {}

AutoPlayRunner::~AutoPlayRunner() {
    // The routine works on this object's members, so it has to end before they go.
    Stop();
    AutoSolveStarted.Clear();
}

void AutoPlayRunner::RunAutoSolve(IHintController& hints) {
    if (_routine.IsRunning()) return;
    // The coroutine keeps hints by reference, so the controller has to outlive the run.
    _routine = _host.StartRoutine(AutoSolveRoutineKlondike(hints));
}

void AutoPlayRunner::RunAutoSolveSpider(IHintController& hints) {
    if (_routine.IsRunning()) return;
    _routine = _host.StartRoutine(AutoSolveRoutineSpider(hints));
}

void AutoPlayRunner::Stop() {
    _routine.Stop();
    // A stopped routine never reaches Complete, so the lock is released here. AutoSolveStarted
    // (false) is not raised on this path.
    if (_lock) _lock->Unlock();
    _lock.reset();
}

HintModel AutoPlayRunner::Refresh(IHintController& hints) {
    if (ForceAutoSolve) return hints.UpdateHintsForceAutosolve();
    HintModel model = hints.UpdateHintsAutosolve();
    // Only the NoMoves type switches to the forced list, and the switch holds for the rest of the
    // run. An empty list of another type is returned as it is and ends the Klondike run.
    if (model.HintType == HintType::NoMoves) {
        ForceAutoSolve = true;
        model = hints.UpdateHintsForceAutosolve();
    }
    return model;
}

Engine::Routine AutoPlayRunner::AutoSolveRoutineKlondike(IHintController& hints) {
    if (_locker != nullptr) _lock = _locker->LockInput(true);
    AutoSolveStarted.Raise(true);
    ForceAutoSolve = false;
    HintModel model = hints.UpdateHintsAutosolve();
    // An empty first list still sweeps the jokers and falls back to the forced list.
    bool completed = false;
    while (true) {
        if (completed) {
            co_await Complete();
            co_return;
        }
        if (!model.Hints.empty()) {
            const auto hint = model.Hints.front();
            const Core::Card* first = hint.Move.FirstCard();
            // A hint that starts with a joker is not played; SweepJokers below takes jokers off
            // the tableaux instead.
            if (first == nullptr || !first->IsJoker()) {
                co_await _mover.WaitAutoMove(hint.Move, Core::MoveType::AutoMove);
                if (hint.NextMove) co_await _mover.WaitAutoMove(*hint.NextMove, Core::MoveType::AutoMove);
                // Raised once for the hint and its follow-up together, after both have landed.
                _mover.InvokeMoveFinished();
            }
        }
        // A pass that played nothing still waits here, so the loop cannot spin within one frame.
        co_await Engine::Wait::EndOfFrame();
        // Sweeping comes before Refresh, so the new hints are worked out on tableaux without
        // jokers on top.
        co_await SweepJokers();
        model = Refresh(hints);
        // The forced list is not checked against the rules: a move the table refuses ends the run.
        if (ForceAutoSolve && !model.Hints.empty() && !IsPlayable(model.Hints.front().Move)) model = {};
        if (model.Hints.empty()) {
            completed = true;
            ForceAutoSolve = false;
        }
    }
}

Engine::Routine AutoPlayRunner::Complete() {
    // Input returns before the delay below, and also when the game was not won.
    if (_lock) _lock->Unlock();
    _lock.reset();
    if (_game.Result != Core::GameResult::Won) co_return;
    co_await Engine::Wait::Seconds(_settings.AutoMoveDelay);
    AutoSolveStarted.Raise(false);
}

Engine::Routine AutoPlayRunner::AutoSolveRoutineSpider(IHintController& hints) {
    if (_locker != nullptr) _lock = _locker->LockInput(true);
    AutoSolveStarted.Raise(true);
    ForceAutoSolve = false;
    hints.UpdateHints();
    HintModel model = hints.CurrentHints();
    int played = 0;
    while (true) {
        // A Spider foundation takes full runs only: a forced move of a single card there ends the run.
        if (ForceAutoSolve && !model.Hints.empty() && !IsPlayable(model.Hints.front().Move)) model = {};
        // After 500 hints the next one is not played: the branch below empties the model and the
        // run completes.
        if (!model.Hints.empty() && _game.Result == Core::GameResult::NoResult && played < MaxSpiderHints) {
            ++played;
            const Core::Move move = model.Hints.front().Move;
            co_await _mover.WaitAutoMove(move, Core::MoveType::AutoMove);
            // The full run that this move completes goes home right after it.
            if (auto run = _controller.GetAutoMove(move)) co_await _mover.WaitAutoMove(*run, Core::MoveType::AutoMove);
            _mover.InvokeMoveFinished();
            // The forced list is played as it stands; the table's hints are asked again after each move.
            if (ForceAutoSolve) {
                model = hints.UpdateHintsForceAutosolve();
            } else {
                hints.UpdateHints();
                model = hints.CurrentHints();
            }
            continue;
        }
        co_await Engine::Wait::EndOfFrame();
        if (_game.Result == Core::GameResult::NoResult && played < MaxSpiderHints) {
            if (!ForceAutoSolve) {
                hints.UpdateHints();
                model = hints.CurrentHints();
                // The switch takes effect in this same pass, as the next line already asks for the
                // forced list.
                if (model.HintType == HintType::NoMoves || model.Hints.empty()) ForceAutoSolve = true;
            }
            if (ForceAutoSolve) model = hints.UpdateHintsForceAutosolve();
            if (ForceAutoSolve && !model.Hints.empty() && !IsPlayable(model.Hints.front().Move)) model = {};
        } else {
            model = {};
        }
        // A hint to put a free card on a joker also ends the run, although the list is not empty.
        if (model.Hints.empty() || model.HintType == HintType::PutFreeCardOnJoker) {
            ForceAutoSolve = false;
            co_await Complete();
            co_return;
        }
    }
}

bool AutoPlayRunner::IsPlayable(const Core::Move& move) const {
    if (move.Source() == nullptr || move.FirstCard() == nullptr || move.Target == nullptr) return false;
    // The rules are asked about the move the source column itself gives for this card, not about
    // the hint's own. If the column gives none, the hint is not playable.
    auto actual = move.Source()->GetMove(move.FirstCard());
    return actual && _controller.CanMove(&*actual, move.Target);
}

Engine::Routine AutoPlayRunner::SweepJokers() {
    Core::Waste* waste = _game.FirstWaste();
    const ColumnView* wasteView = _table.ColumnViewOf(waste);
    if (wasteView == nullptr) co_return;
    for (Core::ICardsColumn* tableau : _game.Tableaux()) {
        // A loop, because removing one joker may uncover another.
        while (tableau->TopCard() != nullptr && tableau->TopCard()->IsJoker()) {
            Core::Card* joker = tableau->TopCard();
            CardView* view = _table.ViewOf(joker);
            if (view == nullptr) break;
            view->SetSortingLayer(CardView::SelectionSortingLayer);
            const Core::Vector3 target = wasteView->Position();
            const float duration = _moveTime.GetMoveTime(Core::MoveType::AutoMove, view->Position(), target);
            view->CurrentColumn = tableau->ColumnType();
            view->DoMove(target, duration, _settings.GetCurve(true), 0, {});
            // DoMove gets an empty callback, so the flight is waited out by its duration. A Stop
            // during the wait leaves the joker in its tableau.
            co_await Engine::Wait::Seconds(duration);
            joker->SetOpened(false);
            view->UpdateSide();
            view->StopMove(false);
            view->SetPosition(target);
            view->SetSortingLayer(CardView::SortingLayer);
            view->SetSortingOrder(0);
            // The joker leaves the model only after its flight, which lets the loop see the next
            // top card. The waste is just the place it flies to; nothing here adds the joker to
            // it.
            tableau->Remove(joker);
        }
    }
}

}  // namespace Harrowdeck::GameView
