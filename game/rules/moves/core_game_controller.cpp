/*
 * Judges moves, finds targets for tapped cards, carries out moves through a MoveExecutor and runs
 * the game clock. The piles apply their own rules, and the controller adds the run limit and
 * leaves out moves that change nothing. After a move or a deal, GetAutoMove looks for a completed
 * run to send to a foundation. Tick drives two things at once, the played seconds and the regular
 * score reduction. The tutorial classes put their pile locks in front of these rules and advance
 * the script after a move.
 */
#include "game/rules/moves/core_game_controller.h"

#include <cmath>

#include "game/rules/model/harrowdeck_const.h"
#include "game/rules/model/movable_run.h"
#include "game/rules/model/rules_random.h"

namespace Harrowdeck::Core {

// The executor receives this controller while it is still being built, so virtual calls made from
// the executor's constructor would not reach the tutorial overrides.
CoreGameController::CoreGameController(GameBase& game, Score::IScoreFacade* scoreFacade, float reduceTimerInSeconds)
    : Game(game),
      _scoreFacade(scoreFacade),
      _reduceTimerInSeconds(reduceTimerInSeconds),
      _moveExecutor(std::make_unique<Core::MoveExecutor>(game, *this)),
      _currentReduceScoreTimer(reduceTimerInSeconds) {}

CoreGameController::~CoreGameController() {
    Dispose();
}

void CoreGameController::Init() {
    // The part of the current interval already played; a non-positive interval has none.
    const float played = _reduceTimerInSeconds > 0.0f
                             ? std::fmod(static_cast<float>(Game.Stats.TimeInSeconds), _reduceTimerInSeconds)
                             : 0.0f;
    // With an interval of 10 and 23 saved seconds, 3 are already played and 7 remain; at exactly
    // 20 seconds a full interval starts.
    _currentReduceScoreTimer = _reduceTimerInSeconds - played;
}

bool CoreGameController::CanTakeCard(const Card* card) const {
    if (card == nullptr || !Game.ColumnProvider) return false;
    return Game.ColumnProvider->GetColumn(card->ParentId())->CanTake(card);
}

// Compares with the source's present card count, so it must be asked before the move is applied.
bool CoreGameController::ChangesNothing(const Move& move, const ICardsColumn& target) {
    const ICardsColumn* source = move.Source();
    return source != nullptr && source != &target && target.CardsCount() == 0 &&
           target.ColumnType() == source->ColumnType() && move.Count() > 0 && move.Count() == source->CardsCount();
}

bool CoreGameController::CanMove(const Move* move, const ICardsColumn* target) const {
    if (move == nullptr || target == nullptr) return false;
    if (!target->CanMove(move, target)) return false;
    // The run limit concerns only two or more cards going onto a tableau. Without rules or columns
    // to work it out from, the target's answer stands alone.
    if (target->ColumnType() != ColumnType::Tableau || move->Count() <= 1 || !Game.GameRules || !Game.ColumnProvider) {
        return true;
    }
    return move->Count() <= MovableRun::Limit(*Game.GameRules, Game.ColumnProvider->GetColumns(), *target);
}

// Piles are tried in column order, and an empty pile or one without a joker on top wins at once. A
// pile topped by a joker is only remembered: the first such pile is returned if no other fits, so
// a joker is not covered needlessly.
ICardsColumn* CoreGameController::FindTarget(const Move& move) const {
    ICardsColumn* candidate = nullptr;
    const bool sourceIsFoundation = move.Source() != nullptr && move.Source()->ColumnType() == ColumnType::Foundation;
    for (ICardsColumn* column : Game.ColumnProvider->GetColumns()) {
        if (column == nullptr || column->ColumnType() == ColumnType::Waste) continue;
        if (sourceIsFoundation && column->ColumnType() == ColumnType::Foundation) continue;
        if (column == move.Source() || ChangesNothing(move, *column) || !CanMove(&move, column)) continue;
        if (candidate == nullptr) {
            candidate = column;
            const Card* top = candidate->TopCard();
            if (top == nullptr || !top->IsJoker()) return candidate;
            continue;
        }
        const Card* top = column->TopCard();
        if (top == nullptr || !top->IsJoker()) return column;
    }
    return candidate;
}

std::optional<Move> CoreGameController::GetAutoMove(const Move& lastMove) {
    std::optional<Move> move;
    if (lastMove.MoveType() == MoveType::Distribute) {
        // A deal lands on every tableau: the first one it completed goes home.
        for (ICardsColumn* column : Game.Tableaux()) {
            // The assignment inside the condition is intended: it keeps the run that was found and
            // ends the loop at the first tableau that has one.
            if (auto* tableau = dynamic_cast<Tableau*>(column);
                tableau != nullptr && (move = tableau->GetAutoMove(MoveType::AutoMove))) {
                break;
            }
        }
    } else if (auto* tableau = dynamic_cast<Tableau*>(lastMove.Target)) {
        move = tableau->GetAutoMove(MoveType::AutoMove);
    }
    if (!move) return std::nullopt;
    // The run goes to the first empty foundation; with none free there is no automatic move, even
    // though a run is complete.
    for (ICardsColumn* foundation : Game.Foundations()) {
        if (foundation->CardsCount() == 0) {
            move->Target = foundation;
            return move;
        }
    }
    return std::nullopt;
}

void CoreGameController::ApplyMove(Move& move) {
    _moveExecutor->ApplyMove(move);
}

int CoreGameController::InvokeGameEvent(GameEventType type) {
    return _scoreFacade != nullptr ? _scoreFacade->OnGameEvent(type) : 0;
}

bool CoreGameController::CheckAutoSolve(bool store) {
    bool offer = true;
    for (const ICardsColumn* tableau : Game.Tableaux()) {
        for (const Card* card : tableau->Cards()) {
            if (!card->IsOpened()) {
                offer = false;
                break;
            }
        }
        if (!offer) break;
    }
    // In draw three the waste must be empty too; a missing waste counts as empty.
    if (offer && Game.DrawMode == DrawMode::Draw3) {
        const Waste* waste = Game.FirstWaste();
        offer = waste == nullptr || waste->CardsCount() == 0;
    }
    if (store) {
        // Raised before the new value is stored, so a listener that reads Stats still sees the old
        // one and should use the event's argument.
        if (offer != Game.Stats.AutoSolveShowed) OnAutoSolveStateChanged.Raise(offer);
        Game.Stats.AutoSolveShowed = offer;
    }
    return offer;
}

Joker* CoreGameController::CreateJoker() {
    const auto& tableaux = Game.Tableaux();
    if (tableaux.empty()) return nullptr;
    ICardsColumn* shortest = tableaux.front();
    for (ICardsColumn* tableau : tableaux) {
        // The strict comparison leaves the joker on the first of several equally short tableaux.
        if (tableau->CardsCount() < shortest->CardsCount()) shortest = tableau;
    }
    IRandomSource& random = Game.Services.Random != nullptr ? *Game.Services.Random : RulesRandom::Shared();
    const int index = random.Range(0, static_cast<int>(HarrowdeckConst::Suits.size()));
    auto joker = std::make_unique<Joker>(HarrowdeckConst::Suits[static_cast<std::size_t>(index)]);
    joker->SetOpened(true);
    // The card provider takes ownership here; the pile and the caller get only the plain pointer.
    Joker* added = static_cast<Joker*>(Game.CardProvider->AddCard(std::move(joker)));
    shortest->AddCard(added);
    // The recorded moves date from before the joker lay on its pile, so they can no longer be
    // undone.
    _moveExecutor->ClearMoves();
    return added;
}

bool CoreGameController::CheckAutoSolveSpider() const {
    if (Game.GameMode == GameMode::Tutorial) return false;
    const Waste* waste = Game.FirstWaste();
    if (waste != nullptr && waste->CardsCount() > 0) return false;
    for (const ICardsColumn* tableau : Game.Tableaux()) {
        if (tableau->GetStackLength() != tableau->CardsCount()) return false;
    }
    return true;
}

// Gives each possible tableau a priority and takes the highest, the first one on a tie. Two cards
// moved onto a run of four score 6 in the same suit and -2 in another.
ICardsColumn* CoreGameController::FindTargetSpider(const Move& move) const {
    ICardsColumn* best = nullptr;
    int bestPriority = 0;
    const Card* first = move.FirstCard();
    const int sourceId = move.Source() != nullptr ? move.Source()->Id() : 0;
    for (ICardsColumn* tableau : Game.Tableaux()) {
        int priority = 0;
        if (tableau->CardsCount() == 0) {
            const int d = std::abs(tableau->Id() - sourceId);
            // Nearer empty piles rank higher: a distance of 1 gives -100, 2 gives -150 and, by
            // integer division, 3 gives -167. The offset of -200 keeps them behind ordinary runs.
            priority = d == 0 ? -200 : (100 / d) - 200;
        } else if (first != nullptr && tableau->CanMove(first)) {
            const Card* top = tableau->TopCard();
            if (top->IsJoker()) {
                priority = -200;
            } else if (top->Suit() == first->Suit()) {
                priority = tableau->GetStackLength() + move.Count();
            } else {
                priority = move.Count() - tableau->GetStackLength();
            }
        } else {
            continue;
        }
        // The null check lets the first candidate in even when its priority is below the starting
        // 0.
        if (best == nullptr || priority > bestPriority) {
            best = tableau;
            bestPriority = priority;
        }
    }
    return best;
}

void CoreGameController::Tick(float seconds) {
    if (Game.State() == GameState::Finished || Game.GameMode == GameMode::Tutorial || _tickPaused) return;
    AddTime(seconds);
    _currentReduceScoreTimer -= seconds;
    if (_currentReduceScoreTimer <= 0.0f) {
        InvokeGameEvent(GameEventType::ReduceAmount);
        // Adding the interval instead of resetting the timer carries the overshoot along: with an
        // interval of 10, a timer at -0.3 goes on at 9.7. One call raises at most one reduction.
        _currentReduceScoreTimer += _reduceTimerInSeconds;
    }
}

void CoreGameController::AddTime(float seconds) {
    if (Game.State() != GameState::InProgress) return;
    // The fraction of a second left over is kept for the next tick, so the clock does not run slow.
    const float total = static_cast<float>(Game.Stats.TimeInSeconds) + _timeRemainder + seconds;
    // With 12 seconds stored, a remainder of 0.7 and a tick of 0.5, the total 13.2 gives 13
    // seconds and leaves 0.2.
    const int whole = static_cast<int>(std::floor(total));
    _timeRemainder = total - static_cast<float>(whole);
    // The first call raises the event even if the second has not changed, so listeners get a
    // starting value.
    if (whole != Game.Stats.TimeInSeconds || !_firstTicked) {
        _firstTicked = true;
        Game.Stats.TimeInSeconds = whole;
        OnSecondsChanged.Raise(whole);
    }
}

// The destructor calls this again after an explicit call, so each step has to bear being repeated.
void CoreGameController::Dispose() {
    OnSecondsChanged.Clear();
    OnAutoSolveStateChanged.Clear();
    if (_moveExecutor) _moveExecutor->Dispose();
}

bool TutorialCoreGameController::CanTakeCard(const Card* card) const {
    if (card == nullptr) return false;
    const ICardsColumn* column = Game.ColumnProvider->GetColumn(card->ParentId());
    // The lock is checked before the normal rules, so the tutorial can forbid a card but never
    // allow one that the rules refuse.
    if (_tutorialController.SourceColumnLocked(*column)) return false;
    return CoreGameController::CanTakeCard(card);
}

bool TutorialCoreGameController::CanMove(const Move* move, const ICardsColumn* target) const {
    if (target != nullptr && _tutorialController.TargetColumnLocked(*target)) return false;
    return CoreGameController::CanMove(move, target);
}

std::optional<Move> TutorialCoreGameController::GetAutoMove(const Move& lastMove) {
    if (lastMove.Source() != nullptr && _tutorialController.SourceColumnLocked(*lastMove.Source())) return std::nullopt;
    return CoreGameController::GetAutoMove(lastMove);
}

// Asks about the pile the cards landed on, because the finished run would leave from there. It
// calls the base version directly, so a lock on the pile the move came from does not hold the run
// back.
std::optional<Move> SpiderTutorialCoreGameController::GetAutoMove(const Move& lastMove) {
    if (lastMove.Target != nullptr && _tutorialController.SourceColumnLocked(*lastMove.Target)) return std::nullopt;
    return CoreGameController::GetAutoMove(lastMove);
}

void TutorialCoreGameController::ApplyMove(Move& move) {
    // A move onto a locked pile is dropped without a step of the script; otherwise the script
    // steps only once the move is on the table.
    if (move.Target != nullptr && _tutorialController.TargetColumnLocked(*move.Target)) return;
    CoreGameController::ApplyMove(move);
    _tutorialController.StepTutorial();
}

}  // namespace Harrowdeck::Core
