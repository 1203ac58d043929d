/*
 * Turns pointer input into card moves and carries the table from the deal to the win screen. Init
 * builds the mover and the auto-play runner, so it has to run before StartGame or any input. A
 * press creates a move that is held both by the mover and as the drag; release or click hands it
 * back to the mover, which applies it or flies the cards home. The mover's MoveFinished event then
 * lets a win that was waiting for its cards go ahead. Delayed callbacks are guarded by _lifetime,
 * which Dispose renews before it frees the mover.
 */
#include "game/table/controller/game_controller.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/tween.h"
#include "engine/core/application.h"
#include "game/rules/model/cards_column.h"
#include "game/table/views/component_interactive_2d.h"

namespace Harrowdeck::GameView {
namespace {

using Core::ColumnType;
using Core::MoveType;

// The shift is done on an unsigned value, so layer 31 is valid too; layer 3 gives 8. Layers
// outside 0 to 31 are not allowed.
constexpr std::uint32_t LayerBit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}
constexpr std::uint32_t CardMask = LayerBit(CardView::CardLayer);
constexpr std::uint32_t ColumnMask = LayerBit(CardView::ColumnLayer);

}  // namespace

// The hit buffer is sized once and shared by GetCardView and GetColumn, so each lookup overwrites
// the results of the one before.
GameController::GameController() : _hits(HitsCount) {}

GameController::~GameController() {
    Dispose();
}

void GameController::Log(const std::string& text) const {
    std::fprintf(stderr, "[table] %s\n", text.c_str());
}

void GameController::Init(GameControllerServices services) {
    _s = services;
    CardsMoverServices mover;
    mover.Game = _s.Game;
    mover.Controller = _s.Controller;
    mover.Table = _s.Table;
    mover.Settings = _s.Settings;
    mover.MoveTime = _s.MoveTime;
    mover.Animations = _s.Animations;
    mover.AutoFoundation = _s.AutoFoundation;
    mover.InputLocker = _s.InputLocker;
    mover.HintProvider = _s.HintProvider;
    mover.IsTutorial = _s.IsTutorial;
    mover.Scores = _s.Scores;
    mover.ScoresEnabled = _s.ScoresEnabled;
    // The mover comes before the runner, which is given a reference to it.
    _cardsMover = std::make_unique<GameView::CardsMover>(*this, mover);
    _cardsMover->SetInterstitials(_moveInterstitials);
    _defaultHints = std::make_unique<FoundationAutoSolveHints>(*_s.Game);
    _autoPlayRunner = std::make_unique<AutoPlayRunner>(*this, *_s.Game, *_s.Controller, *_cardsMover, *_s.Table,
                                                       *_s.Settings, *_s.MoveTime, _s.InputLocker);
    // Dispose resets these tokens by index and expects exactly four, so a new subscription here
    // needs a matching change there.
    if (_s.Input != nullptr) {
        _inputTokens.push_back(_s.Input->PointerDown.Subscribe([this](Core::Vector3 p) { OnPointerDown(p); }));
        _inputTokens.push_back(_s.Input->PointerUp.Subscribe([this](Core::Vector3 p) { OnPointerUp(p); }));
        _inputTokens.push_back(_s.Input->PointerMoved.Subscribe([this](Core::Vector3 p) { OnPointerMoved(p); }));
        _inputTokens.push_back(_s.Input->PointerClick.Subscribe([this](Core::Vector3 p) { OnPointerClick(p); }));
    }
    // Locks left over from earlier screens go.
    if (_s.InputLocker != nullptr) _s.InputLocker->UnlockInput();
    _s.Controller->CheckAutoSolve(false);
    _stateToken = _s.Game->SubscribeGameStateChanged([this](Core::GameState state) { OnGameStateChanged(state); });
    // Second half of the delayed win: OnGameStateChanged sets the flag while cards are in flight,
    // and the next finished move clears it and calls OnWin.
    _moveFinishedToken = _cardsMover->MoveFinished.Subscribe([this] {
        if (!_winPending) return;
        _winPending = false;
        OnWin();
    });
    // The waste sign: recycle while the stock can be turned back, empty once it cannot.
    for (const auto& column : _s.Table->Columns()) {
        if (column->Column().ColumnType() != ColumnType::Waste) continue;
        ColumnView* waste = column.get();
        Core::GameBase* game = _s.Game;
        waste->SetPassesLimitReachedProvider([game] {
            return game->PassesLimitProvider != nullptr && game->PassesLimitProvider->IsPassesLimitReached();
        });
        // A turn-back uses up a pass without changing the pile's card count.
        _wasteSignToken = _cardsMover->MoveFinished.Subscribe([waste] { waste->UpdateView(); });
        _autoSolveSignToken =
            _autoPlayRunner->AutoSolveStarted.Subscribe([waste](bool) { waste->SetEmptyWasteSprite(); });
    }
    _initialized = true;
}

void GameController::StartGame() {
    UpdateHints();
    if (_s.IsNewGame) {
        StartNewGame();
        return;
    }
    StartLoadedGame();
}

// CreateCards(false) raises CardsDealFinished before it returns, so its listeners run before the
// automatic moves are looked for, and they have to be subscribed before StartGame.
void GameController::StartLoadedGame() {
    CreateCards(false);
    CheckAutoMove();
}

void GameController::StartNewGame() {
    _s.Controller->ApplyBasePoints();
    Play(SoundType::NewDeal);
    CreateCards(true);
}

bool GameController::IsSpiderGame() const {
    return _s.Game->GameRules != nullptr && _s.Game->GameRules->SendsFullRunsHome();
}

bool GameController::PlaysStagedDeal() const {
    // A Spider table deals out of a full stock in stages.
    if (!IsSpiderGame()) return false;
    const Core::Waste* waste = _s.Game->FirstWaste();
    // The comparison is strict: a stock with exactly DealStockTopPlace cards, or fewer, gets the
    // plain deal.
    return waste != nullptr && waste->CardsCount() > CardsMover::DealStockTopPlace;
}

void GameController::CreateCards(bool isNewGame) {
    const bool staged = isNewGame && PlaysStagedDeal();
    // Paired with OnMoveFinished below, so that the whole setup counts as one move for the mover.
    _cardsMover->OnStartMove();
    // The first waste pile is where a plain new deal starts; without one the start stays at the
    // default position.
    Core::Vector3 start;
    for (const auto& column : _s.Table->Columns()) {
        if (column->Column().ColumnType() == ColumnType::Waste) {
            start = column->Position();
            break;
        }
    }
    // The staged deal takes the cards from their slots itself.
    const bool fromStart = isNewGame && !staged;
    for (const auto& view : _s.Table->Cards()) {
        const ColumnView* pile = _cardsMover->ViewOfPile(view->Card().ParentId());
        // A new plain deal stacks the cards at the start point so that SetCardPosition can send
        // them out from there. Loaded games and staged deals put them straight on their places,
        // and a card without a pile view falls back to the start point.
        view->SetPosition(fromStart || pile == nullptr ? start : pile->GetCardPosition(view->Card()));
        const Core::ICardsColumn* column = pile != nullptr ? &pile->Column() : nullptr;
        _cardsMover->SetCardPosition(MoveType::Distribute, column != nullptr ? column->ColumnType() : ColumnType::None,
                                     *view, false, false, false, 0, 1, false, false);
    }
    // Which cards may be dragged depends on the whole pile, so this waits until each card has been
    // given its place.
    for (Core::ICardsColumn* tableau : _s.Game->Tableaux()) _cardsMover->UpdateCardsCanMove(tableau);
    _cardsMover->OnMoveFinished(nullptr, true);
    // Undo refuses to work while this is set, so it is cleared once the setup is done.
    _cardsMover->IsAnimating = false;
    if (staged) {
        // The staged deal reports its own end, so both the dealt flag and the event wait for its
        // callback and the timers below are skipped.
        _cardsMover->DealCardsAnimation(_lifetime.Guard([this] {
            _cardDealt = true;
            CardsDealFinished.Raise();
        }));
        return;
    }
    // Both steps outlive the table when it is left early; the lifetime keeps them off a gone controller.
    Engine::Anim::DelayedCall(CardDealtDelay, _lifetime.Guard([this] { _cardDealt = true; }));
    // A loaded game has no deal to wait for, so its duration is 0 and the event is raised right
    // here; a new deal raises it after the longest deal animation.
    const float dealt = isNewGame ? _s.Settings->Distribute.MaxAnimationDuration : 0;
    if (dealt <= 0) {
        CardsDealFinished.Raise();
    } else {
        Engine::Anim::DelayedCall(dealt, _lifetime.Guard([this] { CardsDealFinished.Raise(); }));
    }
}

void GameController::CheckAutoMove() {
    for (Core::ICardsColumn* column : _s.Game->Tableaux()) {
        if (auto* tableau = dynamic_cast<Core::Tableau*>(column))
            _cardsMover->ApplyAutoMoveWithMaxMoveDelay(tableau->GetAutoMove(MoveType::AutoMove));
    }
}

void GameController::Dispose() {
    // The destructor calls this as well, so a second call, or one without Init, has to do nothing.
    if (!_initialized) return;
    _initialized = false;
    // Renewing comes first, so that delayed callbacks guarded earlier can no longer reach this
    // controller while it is taken apart.
    _lifetime.Renew();
    _autoFoundationRoutine.Stop();
    HideJokerPointer();
    _jokerHint = nullptr;
    if (_autoPlayRunner) _autoPlayRunner->Stop();
    _stateToken.Reset();
    if (_s.Input != nullptr && _inputTokens.size() == 4) {
        _inputTokens[0].Reset();
        _inputTokens[1].Reset();
        _inputTokens[2].Reset();
        _inputTokens[3].Reset();
    }
    _inputTokens.clear();
    _moveFinishedToken.Reset();
    _wasteSignToken.Reset();
    _autoSolveSignToken.Reset();
    CardsDealFinished.Clear();
    MissTap.Clear();
    GameWon.Clear();
    WinAnimationEnded.Clear();
    // The runner refers to the mover, so it is released first.
    _autoPlayRunner.reset();
    _cardsMover.reset();
}

// ---- sounds and hints ----

void GameController::Play(SoundType sound, float delay) {
    if (_sounds != nullptr) _sounds->PlaySound(sound, delay);
}

// Only the turn-back sound uses the delay, with negative values raised to 0; the other sounds
// start at once, and types not listed are silent.
void GameController::PlayMoveSound(MoveType type, float delay) {
    switch (type) {
        case MoveType::Move:
        case MoveType::Open:
            Play(SoundType::Cards);
            break;
        case MoveType::TurnBack:
            Play(SoundType::Flip, delay > 0 ? delay : 0);
            break;
        case MoveType::Distribute:
            Play(SoundType::SpiderDealFromWaste);
            break;
        case MoveType::AutoMove:
        case MoveType::AutoMoveToFoundation:
            Play(SoundType::SpiderMoveToFoundation);
            break;
        default:
            break;
    }
}

void GameController::UpdateHints() {
    if (_hintController != nullptr) _hintController->UpdateHints();
}

// ---- undo and auto-solve ----

bool GameController::Undo() {
    // Undoing while cards are in flight would work against the running animations, so the press is
    // refused.
    if (_cardsMover->IsAnimating || _cardsMover->IsMoving) return false;
    auto move = _s.Controller->GetUndoMove();
    if (!move) return false;
    // A card still held by the player goes back first, so that the undo starts from the piles as
    // the model has them.
    DropDragMove();
    std::vector<CardView*> collected;
    // Runs back through automatic moves up to and including the first move that is not one. With
    // the history tap, auto, auto, one press undoes all three; it also stops when the history is
    // empty.
    while (move) {
        // A move the table made by itself (a full run sent home, a card sent to a foundation)
        // goes back together with the move before it: one press takes back the player's move.
        const bool automatic =
            move->MoveType() == MoveType::AutoMove || move->MoveType() == MoveType::AutoMoveToFoundation;
        _cardsMover->UndoMove(*move);
        if (!automatic) break;
        for (const Core::Card* card : move->Cards()) {
            if (CardView* view = _s.Table->ViewOf(card)) collected.push_back(view);
        }
        move = _s.Controller->GetUndoMove();
    }
    // Cards of the automatic moves may have been hidden under others on their pile. They are shown
    // once the whole chain is back; the move that ends the loop adds none.
    for (CardView* view : collected) view->SetActive(true);
    Play(SoundType::Undo);
    // Counts presses, not moves: a chain of three undone moves adds one.
    ++_s.Game->Stats.UsedUndoCount;
    // The undo itself was stored with the move list; the count is stored here.
    if (_s.SaveGame) _s.SaveGame();
    return true;
}

void GameController::AutoSolve() {
    // A second start during a run is ignored, so two runs cannot move the same cards.
    if (_autoPlayRunner->IsRunning()) return;
    // Without a hint controller, the foundation hints built in Init lead the run.
    IHintController& hints = _hintController != nullptr ? *_hintController : *_defaultHints;
    _s.Game->IsAutoSolveStarted = true;
    hints.AutoSolve();
    if (IsSpiderGame()) {
        _autoPlayRunner->RunAutoSolveSpider(hints);
    } else {
        _autoPlayRunner->RunAutoSolve(hints);
    }
}

// ---- the joker hint ----

void GameController::ShowJokerEffectHint() {
    for (Core::ICardsColumn* tableau : _s.Game->Tableaux()) {
        const Core::Card* top = tableau->TopCard();
        if (top != nullptr && top->IsJoker()) {
            _jokerHint = tableau;
            break;
        }
    }
    if (_jokerHint == nullptr || _tutorEffects == nullptr) return;
    if (_s.Table->ViewOf(_jokerHint->TopCard()) == nullptr) return;
    // An earlier pointer has to go first: its routine would otherwise go on, and its id would be
    // overwritten and could no longer be destroyed.
    HideJokerPointer();
    _jokerPointerRoutine = StartRoutine(JokerPointerRoutine(_jokerHint));
}

// The effect's id is kept in a member, not in the routine, so HideJokerPointer can stop the
// routine at either wait and still remove the effect.
Engine::Routine GameController::JokerPointerRoutine(const Core::ICardsColumn* pile) {
    co_await Engine::Wait::Seconds(JokerPointerDelay);
    _jokerPointer = _tutorEffects->CreateTutorEffect(pile->ColumnType(), pile->Id(), false);
    co_await Engine::Wait::Seconds(JokerPointerSeconds);
    DestroyJokerPointer();
}

void GameController::HideJokerPointer() {
    _jokerPointerRoutine.Stop();
    DestroyJokerPointer();
}

// An id of 0 means no pointer is shown; setting it back makes repeated calls harmless.
void GameController::DestroyJokerPointer() {
    if (_jokerPointer != 0 && _tutorEffects != nullptr) _tutorEffects->DestroyTutorEffect(_jokerPointer);
    _jokerPointer = 0;
}

// ---- pointer ----

CardView* GameController::GetCardView() {
    const int count = _s.Input->GetIntersections(CardMask, _hits);
    CardView* best = nullptr;
    for (int i = 0; i < count; ++i) {
        // Hits whose collider does not belong to a card view are passed over.
        auto* view = ComponentInteractive2D::GetObject<CardView>(_hits[static_cast<std::size_t>(i)].collider.get());
        if (view == nullptr) continue;
        if (best == nullptr) {
            best = view;
            continue;
        }
        const Core::ICardsColumn* pile = _s.Game->ColumnProvider->GetColumn(view->Card().ParentId());
        const bool waste = pile != nullptr && pile->ColumnType() == ColumnType::Waste;
        // Among overlapping cards the waste gives the lowest place and the other piles the
        // highest: tableau hits at places 3 and 5 pick 5, waste hits at 20 and 21 pick 20.
        if (waste ? view->Card().Place() < best->Card().Place() : view->Card().Place() > best->Card().Place())
            best = view;
    }
    return best;
}

ColumnView* GameController::GetColumn(CardView* dragged) {
    // A dragged card is tested with its whole collider, so it can reach a pile the pointer itself
    // is not over; without one the pointer's position decides.
    const int count = dragged == nullptr
                          ? _s.Input->GetIntersections(CardMask | ColumnMask, _hits)
                          : _s.Input->GetIntersectionsBox(CardMask | ColumnMask, _hits, dragged->Collider());
    std::vector<ColumnView*> hitList;
    for (int i = 0; i < count; ++i) {
        const Engine::Collider2D* collider = _hits[static_cast<std::size_t>(i)].collider.get();
        if (auto* pile = ComponentInteractive2D::GetObject<ColumnView>(collider)) {
            hitList.push_back(pile);
            continue;
        }
        auto* card = ComponentInteractive2D::GetObject<CardView>(collider);
        if (card == nullptr) continue;
        ColumnView* pile = _cardsMover->ViewOfPile(card->Card().ParentId());
        if (pile == nullptr) continue;
        // One open waste card among the hits ends the whole lookup with no pile, even if other
        // piles were hit as well.
        if (pile->Column().ColumnType() == ColumnType::Waste && card->Card().IsOpened()) return nullptr;
        hitList.push_back(pile);
    }
    if (hitList.empty()) return nullptr;
    ColumnView* chosen = nullptr;
    if (_cardsMover->GameMove) {
        const Core::Vector3 from = dragged != nullptr ? dragged->Position() : _s.Input->WorldPointerPosition();
        const bool joker = dragged != nullptr && dragged->Card().IsJoker();
        float bound = 10000;
        for (ColumnView* candidate : hitList) {
            // Only piles that accept the current move compete for the nearest place.
            if (!_s.Controller->CanMove(&_cardsMover->GameMove->Move(), &candidate->Column())) continue;
            const Core::Vector3 p = candidate->Position();
            // A joker is matched by column alone. From (0, 0), with piles at (1, 4) and (2, 0), a
            // joker takes the first (1 < 2), while another card takes the second (2 < 4.12).
            const float d = joker ? std::fabs(p.x - from.x) : std::hypot(p.x - from.x, p.y - from.y);
            if (d < bound) {
                bound = d;
                chosen = candidate;
            }
        }
    }
    // With no legal pile the first hit is returned, so callers have to ask CanMove again before
    // they use it as a target.
    return chosen != nullptr ? chosen : hitList.front();
}

void GameController::OnPointerDown(Core::Vector3 position) {
    CardView* view = GetCardView();
    auto& current = _cardsMover->GameMove;
    if (current && current->Move().Target != nullptr && view != nullptr) {
        const auto& cards = current->Move().Cards();
        // Pressing a card of the last move itself does not finish the flights of the whole pile;
        // that is for the other cards of its target.
        const bool inMove = std::find(cards.begin(), cards.end(), &view->Card()) != cards.end();
        if (!inMove && view->Card().ParentId() == current->Move().Target->Id()) {
            // A press on cards that are still landing completes their flight.
            for (const Core::Card* card : current->Move().Target->Cards()) {
                if (CardView* landing = _s.Table->ViewOf(card)) landing->StopMove(true);
            }
        }
    }
    // `current` refers to the mover's own field, so this drops the mover's move along with the
    // drag before a new one is made.
    current.reset();
    _dragMove.reset();
    if (view != nullptr) {
        // Taking hold of a card ends a running automatic sequence: its loop checks this flag
        // before each move.
        _autoFoundationStarted = false;
        if (view->IsMoving) {
            // Only a card turning over on its way to or from the stock may be taken in flight:
            // it lands at once.
            if (!view->WasteOpenAnimateStart) return;
            view->StopMove(true);
            view->SetActive(true);
        }
        _cardsMover->CreateCardMove(*view, position);
        if (_cardsMover->GameMove) {
            // The same move stays in the mover and is kept here for the drag. No move may have
            // been created, and then there is nothing to drag.
            _dragMove = _cardsMover->GameMove;
            if (_tutorial != nullptr) _tutorial->StopMove();
        }
        return;
    }
    const ColumnView* pile = GetColumn(nullptr);
    const bool effect =
        _s.Animations->TapAnimationEnabled() && (pile == nullptr || pile->Column().ColumnType() != ColumnType::Waste);
    // Raised for each press that hits no card, even over an empty pile; the tap effect is left out
    // over the waste.
    MissTap.Raise(position, effect);
}

void GameController::OnPointerMoved(Core::Vector3 position) {
    if (!_dragMove) return;
    const Core::ICardsColumn* source = _dragMove->Move().Source();
    if (source != nullptr && source->ColumnType() == ColumnType::Foundation) {
        _dragMove->MoveToPosition(position);
        // Has to follow the move: what is covered depends on where the dragged card is now, and
        // the card below must show as soon as the top one is pulled off.
        _cardsMover->HideInvisibleCards(source);
        return;
    }
    _dragMove->MoveToPosition(position);
}

void GameController::OnPointerUp(Core::Vector3 position) {
    // A release alone does not let the automatic run look for cards; OnPointerClick sets the flag
    // again for taps.
    _isAutoFoundationInput = false;
    if (_dragMove) {
        // The drag ends here whatever happens next, so later pointer movement no longer shifts the
        // cards.
        _cardsMover->GameMove = std::move(_dragMove);
        _dragMove.reset();
    }
    // Nothing was picked up, so the release may be a press on a pile, such as turning the stock.
    if (!_cardsMover->GameMove) {
        TryColumnClick(position);
        return;
    }
    GameMove& move = *_cardsMover->GameMove;
    if (move.CardViews().empty()) return;
    ColumnView* target = GetColumn(move.CardViews().front());
    if (target == nullptr || !_s.Controller->CanMove(&move.Move(), &target->Column())) {
        _autoFoundationStarted = false;
        // A copy, because the calls below work on the mover, whose current move may change while
        // they still need the refused one.
        const Core::Move refused = move.Move();
        _cardsMover->InvokeMoveFailed(&refused, target);
        _cardsMover->MoveBack(MoveType::TurnBack, &refused, false);
        _cardsMover->OnMoveFinished(&refused, false);
        if (_tutorial != nullptr) _tutorial->ContinueTutorialHintIfNeeded();
        return;
    }
    // A move that has already been applied must not be applied a second time by the release.
    if (!move.IsApplied) {
        _autoFoundationStarted = false;
        move.Move().Target = &target->Column();
        _cardsMover->ApplyMove();
    }
}

void GameController::OnPointerClick(Core::Vector3 position) {
    if (_dragMove) {
        _cardsMover->GameMove = std::move(_dragMove);
        _dragMove.reset();
    }
    if (_cardsMover->GameMove) {
        // The release may already have applied this move, and then the click has nothing left to
        // do.
        if (_cardsMover->GameMove->IsApplied) return;
        // Set before TryAutoMove, since the run it may start searches for cards only while this
        // flag is on.
        _isAutoFoundationInput = true;
        _cardsMover->TryAutoMove([this] { _autoFoundationStarted = false; });
        return;
    }
    _isAutoFoundationInput = true;
    TryColumnClick(position);
}

void GameController::TryColumnClick(Core::Vector3 position) {
    ColumnView* pile = GetColumn(nullptr);
    if (pile == nullptr) return;
    _autoFoundationStarted = false;
    // Only the waste answers a press on the pile itself, and not while it is blocked.
    if (pile->Column().ColumnType() != ColumnType::Waste || _isBlockWaste) return;
    auto move = pile->Column().GetMove(nullptr);
    // No move and a move without cards are both reported as failed; the first is passed on as
    // null.
    if (!move || move->Cards().empty()) {
        _cardsMover->InvokeMoveFailed(move ? &*move : nullptr, pile);
        return;
    }
    _cardsMover->CreateGameMove(position, std::move(*move));
    _cardsMover->ApplyMove();
}

void GameController::DropDragMove() {
    if (!_dragMove) return;
    _cardsMover->GameMove = std::move(_dragMove);
    _dragMove.reset();
    // Copied because the mover's move is reset at the end, and MoveBack and OnMoveFinished need it
    // until then.
    const Core::Move move = _cardsMover->GameMove->Move();
    if (!_cardsMover->GameMove->CardViews().empty()) {
        _cardsMover->MoveBack(MoveType::TurnBack, &move, true);
        _cardsMover->OnMoveFinished(&move, false);
    }
    _cardsMover->GameMove.reset();
}

// ---- automatic moves to the foundations ----

void GameController::StartAutoMoveToFoundationRoutine(std::function<void()> afterEachMove,
                                                      std::function<void()> atEnd) {
    // Two runs at once would share the started flag and the mover's current move, so the earlier
    // one is stopped.
    _autoFoundationRoutine.Stop();
    _autoFoundationRoutine = StartRoutine(AutoMoveToFoundationRoutine(std::move(afterEachMove), std::move(atEnd)));
}

// Sends free cards home one at a time, waiting for each to land before it searches again, since
// each move can uncover the next. It ends when no move is found, when a joker comes up or when the
// started flag is cleared.
Engine::Routine GameController::AutoMoveToFoundationRoutine(std::function<void()> afterEachMove,
                                                            std::function<void()> atEnd) {
    _autoFoundationStarted = true;
    std::shared_ptr<Core::InputLock> lock;
    if (_s.InputLocker != nullptr) lock = _s.InputLocker->LockInput(false);
    co_await Engine::Wait::Seconds(_s.Settings->AutoMoveToFoundationDelay);
    bool completed = false;
    while (!completed && _autoFoundationStarted) {
        std::optional<Core::Move> move;
        // Once auto-solve has been offered, no move is searched for, so the loop ends and the
        // check after it takes over.
        if (!_s.Game->Stats.AutoSolveShowed && _isAutoFoundationInput) {
            // Tableau cards go first; the waste is asked only when the tableaux have nothing to
            // give.
            move = _s.AutoFoundation->TryGetAutoMoveTableauToFoundation(*_s.Game);
            if (!move) move = _s.AutoFoundation->TryGetAutoMoveWasteToFoundation(*_s.Game);
        }
        // A joker ends the run: it is never moved home by itself.
        if (!move || (move->FirstCard() != nullptr && move->FirstCard()->IsJoker())) {
            completed = true;
            break;
        }
        Core::ICardsColumn* source = move->Source();
        // With no more cards than the move takes, nothing is left to open or unlock, and the index
        // below would be negative.
        if (source != nullptr && source->ColumnType() == ColumnType::Tableau && source->CardsCount() > move->Count()) {
            // The card left on top after the move: with 5 cards and 1 moving, index 5 - 1 - 1 = 3.
            const Core::Card* under =
                source->Cards()[static_cast<std::size_t>(source->CardsCount() - move->Count() - 1)];
            if (!under->IsOpened()) {
                // Recorded in the move itself, so that the card is turned up as part of it. A card
                // already open is instead checked for unlocking.
                move->MoveAction = move->MoveAction | Core::AdditionalMoveAction::OpenCardInSource;
            } else if (auto* tableau = dynamic_cast<Core::Tableau*>(source);
                       tableau != nullptr && tableau->UnlockCards(tableau->GetStack(), move->FirstCard())) {
                move->MoveAction = move->MoveAction | Core::AdditionalMoveAction::UnlockCardInSource;
            }
        }
        _cardsMover->CreateGameMove({1, 1, 1}, *move);
        co_await _cardsMover->WaitAutoMove(*move, MoveType::AutoMoveToFoundation);
        if (afterEachMove) afterEachMove();
        // Raised after each card, so a win that was waiting for the last flight is handled here.
        _cardsMover->InvokeMoveFinished();
        co_await Engine::Wait::EndOfFrame();
    }
    // The flags and the lock are given back before AutoSolve or atEnd runs, so neither starts with
    // the input still held by this run.
    _autoFoundationStarted = false;
    _isAutoFoundationInput = false;
    if (lock) lock->Unlock();
    // If auto-solve was offered and the game is not yet won, it starts in place of atEnd, which is
    // then not called.
    if (_s.Game->Stats.AutoSolveShowed && _s.Game->Result != Core::GameResult::Won) {
        AutoSolve();
    } else if (atEnd) {
        atEnd();
    }
}

// ---- the end of the game ----

void GameController::OnGameStateChanged(Core::GameState state) {
    if (state != Core::GameState::Finished || _winHandled) return;
    if (_s.Game->Result == Core::GameResult::Lost) {
        if (_endServices != nullptr) _endServices->OnGameLost();
        return;
    }
    if (_s.Game->Result != Core::GameResult::Won) return;
    // The model is won as the last move is applied; the win waits until its cards have landed.
    if (_cardsMover->IsAnimating || _cardsMover->IsMoving) {
        _winPending = true;
        return;
    }
    OnWin();
}

void GameController::OnWin() {
    // OnWin is reached directly and through the pending flag; this makes it count once.
    if (_winHandled) return;
    _winHandled = true;
    if (_endServices != nullptr) _endServices->OnGameWon();
    // A subscriber takes over the win from here, so the step after the animation is not called by
    // this method.
    if (GameWon.HasSubscribers()) {
        GameWon.Raise();
        return;
    }
    Log("game won; no win animation is built, going on to the win screen");
    OnWinAnimationEnded(false);
}

void GameController::OnWinAnimationEnded(bool /*skipped*/) {
    // A tutorial ends with the event alone, without the end services or a win screen.
    if (_s.Game->GameMode == Core::GameMode::Tutorial) {
        WinAnimationEnded.Raise();
        return;
    }
    if (_endServices == nullptr) {
        AfterTheWin();
        return;
    }
    // The end services may call back much later, so the callback is guarded against a table that
    // has been left.
    _endServices->BeforeWinScreen(_lifetime.Guard([this] { AfterTheWin(); }));
}

void GameController::AfterTheWin() {
    // A won high-score stage has no screen: the run goes on to its next stage.
    if (_s.Game->GameMode != Core::GameMode::HighScore) {
        ShowWinScreen();
    } else if (_winScreens != nullptr) {
        _winScreens->StartNextStage();
    } else {
        Log("high-score stage won; nothing is built to start the next stage");
    }
}

void GameController::ShowWinScreen() {
    if (_winScreens != nullptr) {
        _winScreens->ShowWinScreen();
        return;
    }
    Log("game won; no win screen is built yet");
}

void GameController::SetMoveInterstitials(IMoveInterstitials* interstitials) {
    // Works before and after Init: the pointer is stored for Init to pass on, and handed over at
    // once when the mover exists.
    _moveInterstitials = interstitials;
    if (_cardsMover) _cardsMover->SetInterstitials(interstitials);
}

}  // namespace Harrowdeck::GameView
