/*
 * Turns card moves into table motion: the model changes first, then the card views fly to the
 * slots it gives them. CreateGameMove fills GameMove, ApplyMove may hold it behind an
 * interstitial, and ApplyMoveInternal starts the flights through MoveBack, SetCardPosition and
 * StartMovingCard, which land in OnCardMoved. IsMoving covers the departures and _animationsCount
 * the flights in the air; IsAnimating drops once both are clear. _currentMove is a copy used for
 * settling the piles, because a follow-up move replaces GameMove. FinishMove raises the closing
 * events, unless a scheduled automatic move takes over and ends in its own FinishMove.
 */
#include "game/table/mover/cards_mover.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/anim/tween.h"
#include "game/rules/hints/hint_provider.h"
#include "game/rules/model/passes_limit_provider.h"

namespace Harrowdeck::GameView {
namespace {

using Core::ColumnType;
using Core::MoveType;

// Compares x and y and ignores z, so two points that differ just in depth count as the same place.
bool Near(Core::Vector3 a, Core::Vector3 b, float epsilon) {
    return std::fabs(a.x - b.x) < epsilon && std::fabs(a.y - b.y) < epsilon;
}

// Equal up to a relative 1e-6, with a floor of eight times the smallest float.
bool Approximately(float a, float b) {
    // At 5 the bound is 5e-6. With both values 0 the relative part is 0 too, and the strict
    // comparison below would call them different; the floor makes 0 equal to 0.
    const float bound = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::min() * 8);
    return std::fabs(b - a) < bound;
}

// A missing pile reads as None, so callers can compare types without a null check of their own,
// and a test for a real type also proves the pointer is not null.
ColumnType TypeOf(const Core::ICardsColumn* column) {
    return column != nullptr ? column->ColumnType() : ColumnType::None;
}

}  // namespace

CardsMover::CardsMover(ICardsMoverHost& host, CardsMoverServices services) : _host(host), _s(services) {}

CardsMover::~CardsMover() {
    // The table may be on its way out too: only the deal's routine and its lock go.
    _dealCardsRoutine.Stop();
    if (_dealCardsLock) _dealCardsLock->Unlock();
}

// With no delay the step runs at once, inside the caller, before the caller's next line. Whatever
// the step reads must therefore be set before Defer is called. A real delay wraps the step in the
// lifetime guard and links the call to the routine host's game object.
void CardsMover::Defer(float seconds, std::function<void()> step) {
    if (seconds <= 0) {
        step();
        return;
    }
    Engine::Anim::DelayedCall(seconds, _lifetime.Guard(std::move(step))).SetLink(_host.RoutineHost().GetGameObject());
}

// Cards without a view are left out, so the result can be shorter than the input and an index into
// it need not match the index of the card.
std::vector<CardView*> CardsMover::ViewsOf(const std::vector<Core::Card*>& cards) const {
    std::vector<CardView*> views;
    views.reserve(cards.size());
    for (const Core::Card* card : cards) {
        if (CardView* view = _s.Table->ViewOf(card)) views.push_back(view);
    }
    return views;
}

// The result can be null, and callers test it before placing a card.
ColumnView* CardsMover::ViewOfPile(int pileId) const {
    return _s.Table->ColumnViewOf(_s.Game->ColumnProvider->GetColumn(pileId));
}

// Without a provider there is no limit, so the answer is false.
bool CardsMover::IsPassesLimitReached() const {
    return _s.Game->PassesLimitProvider != nullptr && _s.Game->PassesLimitProvider->IsPassesLimitReached();
}

// ---- table helpers ----

void CardsMover::HideInvisibleCards(const Core::ICardsColumn* column) {
    if (ColumnView* view = _s.Table->ColumnViewOf(column)) view->HideInvisibleCards();
}

// The model works out which cards can move before the views are refreshed; in the other order the
// views would show the previous answer.
void CardsMover::UpdateCardsCanMove(Core::ICardsColumn* column) {
    if (column == nullptr) return;
    column->UpdateCardsCanMove();
    for (CardView* view : ViewsOf(column->Cards())) view->UpdateCanMoveCard();
}

// Shows the card and both of its neighbours, at place - 1 and place + 1. For place 0 in a pile of
// three, -1 is skipped and the card at place 1 is shown.
void CardsMover::ActivateCurrentAndPreviousCard(CardView& view) {
    view.SetActive(true);
    Core::ICardsColumn* column = _s.Game->ColumnProvider->GetColumn(view.Card().ParentId());
    if (column == nullptr) return;
    const int place = view.Card().Place();
    for (int p : {place - 1, place + 1}) {
        if (p < 0 || p >= column->CardsCount()) continue;
        if (CardView* other = _s.Table->ViewOf(column->Cards()[static_cast<std::size_t>(p)])) other->SetActive(true);
    }
}

// ---- preparing ----

void CardsMover::CreateCardMove(CardView& view, Core::Vector3 pointer) {
    // The view hands out its card as const, while the calls below work with a mutable pointer to
    // the same card.
    auto* card = const_cast<Core::Card*>(&view.Card());
    if (!_s.Controller->CanTakeCard(card)) return;
    Core::ICardsColumn* column = _s.Game->ColumnProvider->GetColumn(card->ParentId());
    if (column == nullptr) return;
    // A pile that offers no move for this card leaves GameMove as it was, just like the early
    // returns above.
    if (auto move = column->GetMove(card)) CreateGameMove(pointer, std::move(*move));
}

void CardsMover::CreateGameMove(Core::Vector3 pointer, Core::Move move) {
    std::vector<CardView*> views;
    for (CardView* view : ViewsOf(move.Cards())) {
        // A card still sliding to its slot gets there before it is taken.
        if (!view->IsMoving) view->StopMove(true);
        // Undefined with all flags off gives the plain landing steps: the resting layer and order,
        // and IsMoving cleared, so that SetCardPosition will accept the card later. It also lowers
        // _animationsCount, which ApplyMoveInternal sets back to zero before counting its own
        // flights.
        OnCardMoved(*view, MoveType::Undefined, false, false, false);
        views.push_back(view);
    }
    // The views are collected before this line because the move and its card list are moved from
    // here. Any move prepared earlier is replaced.
    GameMove.emplace(pointer, std::move(move), std::move(views), CardView::SelectionSortingLayer);
}

// ---- applying ----

void CardsMover::ApplyMove() {
    // The apply step is handed over as a continuation: when one of the two calls returns true the
    // move waits for it, and applying it here as well would play it twice. In a tutorial the move
    // is applied directly.
    if (GameMove && !_s.IsTutorial) {
        auto apply = _lifetime.Guard([this] { ApplyMoveInternal(); });
        if (TryShowDistributeInterstitialBeforeMove(apply)) return;
        if (TryShowFoundationInterstitialBeforeMove(apply)) return;
    }
    ApplyMoveInternal();
}

// Changes the model and starts the flights. The source pile gets its delays before the controller
// applies the move, and the views are placed after it, because slots are looked up from each
// card's parent and place in the model.
void CardsMover::ApplyMoveInternal() {
    if (!GameMove) return;
    IsMoving = true;
    IsAnimating = true;
    _animationsCount = 0;
    GameMove->IsApplied = true;
    Core::Move& move = GameMove->Move();
    // The cards left behind wait for the moved ones to leave before they slide or brighten.
    if (ColumnView* sourceView = _s.Table->ColumnViewOf(move.Source())) {
        // The time until the last card has left: at 0.05 s per card, three cards give 0.15 s.
        const float leaving = move.MoveCardDelay() * static_cast<float>(move.Count());
        sourceView->SetDelayForNextCardsSqueeze(leaving);
        sourceView->SetDelayForUpdateCanMove(leaving);
    }
    // From here on the cards' ParentId and Place describe the table after the move, while the
    // views still stand where they were.
    _s.Controller->ApplyMove(move);
    _currentMove = move;
    _host.PlayMoveSound(move.MoveType(), 0);
    const float endDelay = move.MoveCardDelay() * static_cast<float>(move.Count());
    Core::ICardsColumn* source = move.Source();
    if (TypeOf(source) == ColumnType::Waste) {
        // The cards left in the waste slide to new slots. In another kind of pile the new top card
        // is shown and refreshed once the moved cards have left.
        WasteReposition(move);
    } else if (source != nullptr && source->TopCard() != nullptr) {
        if (CardView* top = _s.Table->ViewOf(source->TopCard())) {
            Defer(endDelay, [top, &s = *_s.Settings] {
                top->SetActive(true);
                top->UpdateState(s.OpenDelay, s.OpenDuration);
            });
        }
    }
    // This is the forward flight as well as the way back: each view goes to the slot its card has
    // in the model now, which is the target pile after an applied move.
    MoveBack(move.MoveType(), &move, false);
    // Has to follow MoveBack, since SetCardPosition gives cards their pile's own sorting order and
    // would overwrite the one set here.
    if (move.MoveType() == MoveType::Distribute) FixCardsInterCrossWhenDistribute(move);
    // A copy, because `move` refers into GameMove, which an automatic move may replace before the
    // deferred step runs.
    const Core::Move applied = move;
    // Until the last card has left, IsMoving keeps an early landing from settling the piles. The
    // flights may still be in the air when this runs; their count then holds IsAnimating up.
    Defer(endDelay, [this, applied] {
        IsMoving = false;
        CheckAnimationFinished();
        UpdateCardsCanMove(applied);
    });
    ShowPoints(applied);
    // A won game skips the search for a follow-up and passes false, so no automatic run to the
    // foundations is started.
    if (_s.Game->Result == Core::GameResult::Won) {
        FinishMove(false);
        return;
    }
    // A scheduled automatic move brings its own FinishMove, so finishing here too would raise the
    // closing events early.
    if (GetAndApplyAutoMove(applied)) return;
    FinishMove(IsMoveToFoundation(&applied));
}

// Looks for a target when the prepared move has none. The callback runs as soon as a prepared move
// exists, before the search, so it is also called when the cards end up flying back.
void CardsMover::TryAutoMove(const std::function<void()>& onSuccess) {
    if (!GameMove) return;
    if (onSuccess) onSuccess();
    Core::Move& move = GameMove->Move();
    if (move.Target == nullptr) move.Target = _s.Controller->FindTarget(move);
    if (move.Target == nullptr) {
        // No target: the model is untouched, so MoveBack sends the cards to the slots they came
        // from. Nothing is deferred on this path, so IsMoving is cleared right away.
        const Core::Move copy = move;
        MoveBack(move.MoveType(), &copy, false);
        IsMoving = false;
        CheckAnimationFinished();
        UpdateCardsCanMove(copy);
        return;
    }
    ApplyMove();
}

// Sends the prepared cards to the slots the model gives them. A missing target marks a refused
// move, and just the first card of the group shakes for it.
void CardsMover::MoveBack(MoveType type, const Core::Move* move, bool instant) {
    if (!GameMove) return;
    const Core::Move& prepared = GameMove->Move();
    bool shake = false;
    if (type == MoveType::TurnBack)
        shake = TypeOf(prepared.Source()) == ColumnType::Tableau && prepared.Target == nullptr;
    else if (type == MoveType::Move)
        shake = prepared.Target == nullptr;
    const ColumnType targetType = move != nullptr ? TypeOf(move->Target) : ColumnType::None;
    const bool toFoundation = IsMoveToFoundation(move);
    const auto views = GameMove->CardViews();
    // With the waste animation on, a turn-back gathers its cards over the stock in waves instead
    // of leaving one by one at the move's own delay.
    const bool newTurnBack = _s.Animations->WasteAnimationEnabled() && move != nullptr &&
                             move->MoveType() == MoveType::TurnBack && type == MoveType::TurnBack;
    const std::size_t n = views.size();
    // Splits the cards into at most three waves, 0.1 s apart. With 24 cards a wave is 8: cards 0-7
    // start at 0, 8-15 at 0.1 s and 16-23 at 0.2 s. With fewer than four cards each one is its own
    // wave.
    const float waves = n < 4 ? 1.0f : static_cast<float>(n) / 3.0f;
    for (std::size_t i = 0; i < n; ++i) {
        CardView& view = *views[i];
        float delay = 0;
        if (newTurnBack)
            delay = instant ? 0 : std::trunc(static_cast<float>(i) / waves) * 0.1f;
        else if (!instant && move != nullptr)
            delay = static_cast<float>(i) * move->MoveCardDelay();
        SetCardPosition(type, targetType, view, toFoundation, false, shake && i == 0, delay, 1, instant, newTurnBack);
        view.UpdateSide();
        // Only a face-up card takes hits.
        view.SetInteractive(view.Card().IsOpened());
        // A card that was already in its slot (a tap that found no move) landed before its face
        // state was refreshed, which lit its shadow again: its pile puts it out as a landing does.
        if (!view.IsMoving) {
            // The waste is left out here; CheckWasteCards hides its covered cards once no flight
            // is counted.
            const Core::ICardsColumn* pile = _s.Game->ColumnProvider->GetColumn(view.Card().ParentId());
            if (pile != nullptr && pile->ColumnType() != ColumnType::Waste) HideInvisibleCards(pile);
        }
    }
}

// Opens a motion that OnMoveFinished must close: while IsMoving is set, CheckAnimationFinished
// returns early and IsAnimating stays up.
void CardsMover::OnStartMove() {
    IsMoving = true;
    IsAnimating = true;
    _animationsCount = 0;
}

// IsMoving has to be cleared before the check, or the check would return at once. A null move just
// skips the refresh of the piles.
void CardsMover::OnMoveFinished(const Core::Move* move, bool /*firstMove*/) {
    IsMoving = false;
    CheckAnimationFinished();
    if (move != nullptr) UpdateCardsCanMove(*move);
}

// Without a target the cards fly back to their source, so a refused move that began on a
// foundation counts as going to one.
bool CardsMover::IsMoveToFoundation(const Core::Move* move) {
    if (move == nullptr) return false;
    if (move->Target != nullptr) return move->Target->ColumnType() == ColumnType::Foundation;
    return TypeOf(move->Source()) == ColumnType::Foundation;
}

// An undo carries cards back to the move's source, so it is the source that must be a foundation
// here. Moves between two foundations do not count.
bool CardsMover::IsUndoMoveToFoundation(const Core::Move& move) {
    const Core::ICardsColumn* source = move.Source();
    return source != nullptr && move.Target != nullptr && source != move.Target &&
           move.Target->ColumnType() != ColumnType::Foundation && source->ColumnType() == ColumnType::Foundation;
}

void CardsMover::UpdateCardsCanMove(const Core::Move& move) {
    // A deal puts cards on many piles while the move names a single target, so all tableau piles
    // are refreshed.
    if (move.MoveType() == MoveType::Distribute) {
        for (Core::ICardsColumn* tableau : _s.Game->Tableaux()) UpdateCardsCanMove(tableau);
        return;
    }
    UpdateCardsCanMove(move.Source());
    // When source and target are one pile, as in a stock draw, it is refreshed once.
    if (move.Target != move.Source()) UpdateCardsCanMove(move.Target);
}

// ---- placing cards ----

void CardsMover::SetCardPosition(MoveType type, ColumnType targetType, CardView& view, bool toFoundation, bool isUndo,
                                 bool shake, float delay, float timeScale, bool instant, bool wasteTurnBack) {
    // Each card counted below is matched by one OnCardMoved, at once or at landing. A new exit
    // after the count must keep that pairing, or IsAnimating would never drop. A card already in
    // flight is left to finish, except that with the waste animation on a reposition snaps it to
    // its slot.
    bool snap = false;
    if (view.IsMoving) {
        if (type != MoveType::WasteReposition || !_s.Animations->WasteAnimationEnabled()) return;
        snap = true;
    }
    // Counted before any of the exits, since OnCardMoved takes one off on each of them.
    ++_animationsCount;
    view.IsMoving = true;
    ColumnView* pile = ViewOfPile(view.Card().ParentId());
    if (pile == nullptr) {
        OnCardMoved(view, type, false, shake, toFoundation);
        return;
    }
    const Core::Vector3 slot = pile->GetCardPosition(view.Card());
    // A gathering waste keeps its old order in the air and gets the new one in the landing
    // callback.
    if (!wasteTurnBack) pile->SetCardSortingOrder(view);
    view.CurrentColumn = targetType;
    // Already in place: nothing flies, but the landing steps still run. This is how a tapped card
    // without a move gets its shake.
    if (Near(slot, view.Position(), MoveCardEpsilon)) {
        view.StopMove(false);
        OnCardMoved(view, type, false, shake, toFoundation);
        return;
    }
    const bool jump = !wasteTurnBack && MoveWasteTurnBackCardInstant(view, type, slot);
    // Placed without a flight. A card that jumps during a waste turn-back is also switched off,
    // while one placed for another reason stays in sight.
    if (snap || (!wasteTurnBack && (instant || jump))) {
        view.StopMove(true);
        view.SetPosition(slot);
        view.SetActive(!jump);
        OnCardMoved(view, type, false, shake, toFoundation);
        return;
    }
    // StartMovingCard does not wake the cards of a turn-back, so the card is switched on here,
    // without its neighbours.
    if (type == MoveType::TurnBack) view.SetActive(true);
    TryForceCompleteWasteMovingCard(type, view, slot);
    std::shared_ptr<Core::InputLock> lock;
    // An undo or a gathering waste holds a lock of its own until this card lands, on top of the
    // one StartMovingCard takes.
    if ((isUndo || wasteTurnBack) && _s.InputLocker != nullptr) lock = _s.InputLocker->LockInput(true);
    StartMovingCard(type, view, slot, shake, toFoundation, delay, timeScale, isUndo, wasteTurnBack,
                    [lock, pile, &view] {
                        // Runs at landing, before OnCardMoved: the order is read from the pile the
                        // card now belongs to.
                        if (lock) lock->Unlock();
                        pile->SetCardSortingOrder(view);
                        view.UpdateSide();
                    });
}

void CardsMover::StartMovingCard(MoveType type, CardView& view, Core::Vector3 target, bool shake, bool toFoundation,
                                 float delay, float timeScale, bool isUndo, bool wasteTurnBack,
                                 std::function<void()> onCompleted) {
    if (type != MoveType::TurnBack) ActivateCurrentAndPreviousCard(view);
    // A refused move is timed as SwapBack. The changed type also reaches OnCardMoved, which
    // therefore does not treat a card returning to a foundation as a new arrival there.
    if (type == MoveType::Move && GameMove && GameMove->Move().Target == nullptr) type = MoveType::SwapBack;
    const Core::Vector3 from = view.Position();
    // With the default SwapBack timing, 2 units at 40 per second would take 0.05 s, which is
    // raised to the minimum of 0.1 s. The two waste motions below are not given this duration.
    const float duration = _s.MoveTime->GetMoveTime(type, from, target) * timeScale;
    std::shared_ptr<Core::InputLock> lock;
    if (_s.InputLocker != nullptr) lock = _s.InputLocker->LockInput(type == MoveType::Distribute);
    // Stopping an earlier slide may carry the view to that slide's end, so the position saved
    // above is put back and the new flight starts where the card was seen.
    view.StopMove(true);
    view.SetPosition(from);
    // Lifts the card above those at rest; OnCardMoved puts it back on the normal layer.
    view.SetSortingLayer(CardView::SelectionSortingLayer);
    auto moved = _lifetime.Guard([this, &view, type, shake, toFoundation, onCompleted = std::move(onCompleted)] {
        onCompleted();
        OnCardMoved(view, type, true, shake, toFoundation);
        // Must come after OnCardMoved, which takes this card off the count: CheckWasteCards acts
        // when the count is zero.
        CheckWasteCards(type, view);
    });
    // The lock is released outside the guarded part, so input is freed even if the guard no longer
    // lets the landing steps run.
    auto landed = [lock, moved = std::move(moved)]() mutable {
        if (lock) lock->Unlock();
        moved();
    };
    // With the waste animation on, a drawn card (or one undone back to the stock) turns over on
    // its way, and a turned-back waste gathers over the stock first.
    const bool wasteAnimation = _s.Animations->WasteAnimationEnabled();
    if (wasteAnimation && type == MoveType::Open) {
        view.DoMoveWaste(target, delay, isUndo, std::move(landed));
    } else if (wasteAnimation && wasteTurnBack && !isUndo) {
        view.DoMoveWasteTurnBack(target, TurnBackGatherPoint(view), delay, view.Card().Place() == 0, std::move(landed));
    } else {
        view.DoMove(target, duration, _s.Settings->GetCurve(_s.Animations->MoveAnimationEnabled()), delay,
                    std::move(landed));
    }
}

// The point where a turned-back waste gathers: one card width above the stock and half a width
// towards the side the card comes from. For a stock at x = 5 and a card at x = 2, dx is -3 and the
// point is at 5 - CardWidth / 2. A card straight above or below gets no side shift.
Core::Vector3 CardsMover::TurnBackGatherPoint(const CardView& view) const {
    const ColumnView* pile = ViewOfPile(view.Card().ParentId());
    if (pile == nullptr) return view.Position();
    const Core::Vector3 stock = pile->Position();
    const float dx = view.Position().x - stock.x;
    const float side = dx > MoveCardEpsilon ? 1.0f : (dx < -MoveCardEpsilon ? -1.0f : 0.0f);
    return {stock.x + side * CardWidth / 2, stock.y + CardWidth, stock.z};
}

// The common end of a placement, flown or not. The flight leaves the count before the pile is
// tidied, so the last landing can settle the whole table.
void CardsMover::OnCardMoved(CardView& view, MoveType type, bool playFoundationSound, bool shake, bool toFoundation) {
    view.SetSortingLayer(CardView::SortingLayer);
    view.ResetSortingOrder();
    view.IsMoving = false;
    --_animationsCount;
    CheckAnimationFinished();
    // A shaking card skips the foundation effects. The shake is not counted as a flight, so
    // IsAnimating may already be false while it plays.
    if (shake) {
        _host.PlayFailSound();
        const CardAnimationSettings& s = *_s.Settings;
        view.OnMoveFailed(s.FailedShakeDirection, s.FailedAnimationDuration, s.Vibrato, s.Elasticity);
    } else if (type == MoveType::Move && toFoundation) {
        OnMovedToFoundation(view, playFoundationSound, true);
    }
    Core::ICardsColumn* column = _s.Game->ColumnProvider->GetColumn(view.Card().ParentId());
    if (column == nullptr) return;
    // Other piles hide covered cards at each landing. The waste waits for CheckWasteCards, so a
    // card is not switched off while another is still sliding over it.
    if (column->ColumnType() != ColumnType::Waste) HideInvisibleCards(column);
    view.CurrentColumn = column->ColumnType();
    // The waste turned back: its bottom card landing ends the waste stage.
    if (type == MoveType::TurnBack && column->ColumnType() == ColumnType::Waste && view.Card().Place() == 0)
        SendStageFinishEvent("waste");
}

void CardsMover::OnMovedToFoundation(CardView& view, bool playSound, bool sendStageEvent) {
    // The sound is the table's; the landing effects are the highlight effects' (the game scene's look).
    if (sendStageEvent) SendStageFinishEventKlondike(view.Card().Rank());
    if (playSound) _host.PlaySoundMoveToFoundation();
    CardMovedToFoundation.Raise(view);
}

// Called after each landing and after the departures, and whichever comes last does the work. The
// count alone is not enough: a first card already in its slot brings it from 1 back to 0 while the
// rest have yet to start.
void CardsMover::CheckAnimationFinished() {
    if (IsMoving || _animationsCount > 0) return;
    IsAnimating = false;
    // With no move to go by, all piles are tidied.
    if (!_currentMove) {
        for (const auto& column : _s.Table->Columns()) column->HideInvisibleCards();
        return;
    }
    const Core::Move& move = *_currentMove;
    if (move.Target != nullptr) {
        if (move.Target->ColumnType() != ColumnType::Waste) {
            HideInvisibleCards(move.Target);
        } else {
            // A waste target gets the moved cards and their neighbours switched on instead of
            // having covered cards hidden.
            for (CardView* view : ViewsOf(move.Cards())) ActivateCurrentAndPreviousCard(*view);
        }
    }
    // For a move within one pile the target branch has done the work already.
    if (move.Source() == move.Target) return;
    HideInvisibleCards(move.Source());
}

// ---- waste, deal and undo motion ----

void CardsMover::WasteReposition(const Core::Move& move) {
    // A turn-back moves the waste cards themselves, so none are left to rearrange.
    if (move.MoveType() == MoveType::TurnBack) return;
    Core::ICardsColumn* waste = move.Source();
    ColumnView* pile = _s.Table->ColumnViewOf(waste);
    if (pile == nullptr) return;
    const float x0 = pile->Position().x;
    for (CardView* view : ViewsOf(waste->Cards())) {
        // Cards standing at the pile's own x stay put; the ones spread out beside it are sent to
        // their new slots.
        if (Approximately(view->Position().x, x0)) continue;
        SetCardPosition(MoveType::WasteReposition, ColumnType::Waste, *view, false, false, false, 0, 1, false, false);
        view->UpdateSide();
    }
}

// True when a turned-back card can skip its flight and be switched off at once. This applies with
// the waste animation off and to slots lying at the pile's own x.
bool CardsMover::MoveWasteTurnBackCardInstant(const CardView& view, MoveType type, Core::Vector3 slot) const {
    if (type != MoveType::TurnBack || _s.Animations->WasteAnimationEnabled()) return false;
    // Only the cards of a waste turn-back jump, not refused cards flying back to the waste,
    // and the new top of the stock stays in sight.
    if (!GameMove || GameMove->Move().MoveType() != MoveType::TurnBack) return false;
    const Core::ICardsColumn* column = _s.Game->ColumnProvider->GetColumn(view.Card().ParentId());
    // A missing pile reads as None and returns here, before the count is asked for.
    if (TypeOf(column) != ColumnType::Waste || view.Card().Place() == column->CardsCount() - 1) return false;
    const ColumnView* pile = _s.Table->ColumnViewOf(column);
    if (pile == nullptr || !Approximately(slot.x, pile->Position().x)) return false;
    const int place = view.Card().Place();
    // An index i exempts places i and i + 1: an entry of 5 would let the cards at 5 and 6 fly in
    // sight.
    for (int index : WasteIndexes) {
        if (place == index || place == index + 1) return false;
    }
    return true;
}

// When a card is drawn, finishes the slides of the one or two cards after it in the pile if they
// are heading for the spot worked out below.
void CardsMover::TryForceCompleteWasteMovingCard(MoveType type, CardView& view, Core::Vector3 slot) {
    const Core::ICardsColumn* column = _s.Game->ColumnProvider->GetColumn(view.Card().ParentId());
    if (type != MoveType::Open || TypeOf(column) != ColumnType::Waste) return;
    const auto& cards = column->Cards();
    const int a = view.Card().Place();
    const int c = column->CardsCount();
    // The last card has none after it. In a pile of five, place 4 returns here, place 3 looks at
    // one card and place 2 at two.
    if (a > c - 2) return;
    CardView* first = _s.Table->ViewOf(cards[static_cast<std::size_t>(a + 1)]);
    if (first == nullptr) return;
    std::vector<CardView*> collected{first};
    if (a + 2 < c) {
        if (CardView* second = _s.Table->ViewOf(cards[static_cast<std::size_t>(a + 2)])) collected.push_back(second);
    }
    // The offset is 0 unless three cards are drawn at a time. Then any closed card in the pile
    // gives a full card width; with all of them open it is 0 for place 0, half a width for place 1
    // and a full width beyond.
    float shift = 0;
    if (_s.Game->DrawMode == Core::DrawMode::Draw3) {
        const bool anyClosed =
            std::any_of(cards.begin(), cards.end(), [](const Core::Card* k) { return !k->IsOpened(); });
        shift = anyClosed ? CardWidth : (a == 0 ? 0 : (a == 1 ? CardWidth / 2 : CardWidth));
    }
    const Core::Vector3 shifted{slot.x + shift, slot.y, slot.z};
    ColumnView* pile = _s.Table->ColumnViewOf(column);
    for (CardView* other : collected) {
        if (!other->IsMoving) continue;
        const float dx = shifted.x - first->TargetPosition2.x, dy = shifted.y - first->TargetPosition2.y;
        if (std::sqrt(dx * dx + dy * dy) < WasteEpsilon) {
            other->StopMove(true);
            other->SetPosition(pile->GetCardPosition(other->Card()));
        }
    }
}

// Acts after the last counted flight, and for the move types that rearrange the waste.
void CardsMover::CheckWasteCards(MoveType type, const CardView& view) {
    if (_animationsCount != 0 || view.Card().ParentId() != WasteId) return;
    if (type == MoveType::Open || type == MoveType::TurnBack || type == MoveType::Distribute ||
        type == MoveType::WasteReposition)
        HideInvisibleCards(_s.Game->ColumnProvider->GetColumn(WasteId));
}

void CardsMover::FixCardsInterCrossWhenDistribute(const Core::Move& move) {
    // Dealt cards pass over every card at rest, the earlier piles' cards above the later ones.
    for (CardView* view : ViewsOf(move.Cards())) {
        const Core::Card& card = view->Card();
        // Each pile has a band of 100 places, so the bands stay apart while a pile has fewer than
        // 100 cards. Place 6 in pile 3 gives (6 - 300 + 5000) * 4 = 18824 and in pile 4 it gives
        // 18424, so pile 3 is drawn above. The 5000 keeps the result positive for pile ids up to
        // 50.
        view->SetSortingOrder((card.Place() - card.ParentId() * 100 + 5000) * 4);
    }
}

// Takes the move back in the model, then flies the views to their restored slots. The closing
// events are raised once the flights have started, not when they land.
void CardsMover::UndoMove(Core::Move move) {
    IsMoving = true;
    IsAnimating = true;
    _animationsCount = 0;
    if (_s.HintProvider != nullptr) _s.HintProvider->OnBeforeUndoMove();
    _s.Controller->MoveExecutor().ApplyUndo(move);
    Core::ICardsColumn* source = move.Source();
    if (move.Target != nullptr && move.Target->TopCard() != nullptr) {
        // The card the undo uncovers may have been switched off, so it is shown before the others
        // leave it.
        if (CardView* top = _s.Table->ViewOf(move.Target->TopCard())) top->SetActive(true);
    }
    std::vector<CardView*> views;
    if (move.MoveType() == MoveType::Distribute) {
        views = ViewsOf(move.Cards());
    } else if (source != nullptr) {
        // The whole source pile is placed again, because the returning cards can shift the slots
        // of those that stayed. A deal places just the dealt cards.
        views = ViewsOf(source->Cards());
    }
    const GameView::UndoMove undo(move, views, CardView::SelectionSortingLayer);
    _currentMove = move;
    const bool toFoundation = IsUndoMoveToFoundation(move);
    for (CardView* view : undo.CardViews()) {
        MoveType type = move.MoveType();
        bool foundation = toFoundation;
        if (TypeOf(source) == ColumnType::Waste) {
            // In the waste, the cards that were not part of the move merely slide aside and are
            // timed as a reposition.
            const bool moved = std::find(move.Cards().begin(), move.Cards().end(), &view->Card()) != move.Cards().end();
            if (!moved) type = MoveType::WasteReposition;
            foundation = false;
        }
        const Core::ICardsColumn* pile = _s.Game->ColumnProvider->GetColumn(view->Card().ParentId());
        SetCardPosition(type, TypeOf(pile), *view, foundation, true, false, 0, 1, false, false);
        view->UpdateSide();
        view->SetInteractive(view->Card().IsOpened());
    }
    // The cards leave without delay, so there is no departure to wait for; the count keeps
    // IsAnimating up until they land.
    IsMoving = false;
    CheckAnimationFinished();
    UpdateCardsCanMove(move);
    MoveFinished.Raise();
    _host.UpdateHints();
}

// ---- automatic moves and the end of a move ----

bool CardsMover::GetAndApplyAutoMove(const Core::Move& move) {
    auto autoMove = _s.Controller->GetAutoMove(move);
    if (!autoMove) return false;
    // Automatic moves still waiting are not in the list yet, so they are added: with 12 moves
    // recorded and one waiting, the next gets 13.
    const int index = static_cast<int>(_s.Game->Moves.size()) + _autoMoveOffset;
    ++_autoMoveOffset;
    // The run's interstitial may show before it goes home: no card play until then.
    if (!_s.IsTutorial && _interstitials != nullptr && _s.InputLocker != nullptr && !_autoMoveLock &&
        _interstitials->CanShowPlacement(MoveInterstitial::SpiderFoundation))
        _autoMoveLock = _s.InputLocker->LockInput(true);
    const Core::Move last = move;
    // Waits as long as the slowest plain move, 0.3 s by default, so the cards have time to land.
    // The automatic move is then asked for again, because the table may have changed meanwhile.
    Defer(_s.Settings->Move.MaxAnimationDuration, [this, last, index] {
        // Moving the lock out empties the member, so a follow-up started by the next call can take
        // a lock of its own.
        if (auto lock = std::move(_autoMoveLock)) lock->Unlock();
        SetAndApplyAutoMove(_s.Controller->GetAutoMove(last), index);
    });
    return true;
}

// Plays the given move as it is, without asking the controller again; the -1 keeps the index it
// carries.
void CardsMover::ApplyAutoMoveWithMaxMoveDelay(std::optional<Core::Move> autoMove) {
    if (!autoMove) return;
    ++_autoMoveOffset;
    Defer(_s.Settings->Move.MaxAnimationDuration,
          [this, autoMove = std::move(autoMove)] { SetAndApplyAutoMove(autoMove, -1); });
}

void CardsMover::SetAndApplyAutoMove(std::optional<Core::Move> autoMove, int overrideIndex) {
    // Pairs with the increment made when the move was scheduled. It comes before the early return
    // so that a move that has gone away does not shift later indexes.
    --_autoMoveOffset;
    if (!autoMove) {
        // The run went away meanwhile (an undo): the move that scheduled it still ends.
        FinishMove(false);
        return;
    }
    // Without a target the run goes to the first empty foundation; with none empty the target
    // stays null.
    if (autoMove->Target == nullptr) {
        for (Core::ICardsColumn* foundation : _s.Game->Foundations()) {
            if (foundation->CardsCount() == 0) {
                autoMove->Target = foundation;
                break;
            }
        }
    }
    if (overrideIndex >= 0) autoMove->MoveIndex = overrideIndex;
    CreateGameMove({}, std::move(*autoMove));
    // Goes through the full ApplyMove, so an interstitial may hold it back, and it can schedule a
    // further automatic move.
    ApplyMove();
}

// Plays one automatic move and then pauses before the caller's next one. The move is taken by
// value, so the routine has its own copy across the wait. A card already on a foundation ends it
// at once, without a pause.
Engine::Routine CardsMover::WaitAutoMove(Core::Move move, MoveType type) {
    if (TypeOf(move.Source()) == ColumnType::Foundation) co_return;
    if (move.Target == move.Source()) {
        // A stock draw or turn-back: the pile's own motion.
        CreateGameMove({}, std::move(move));
        // Skips ApplyMove and so the interstitial checks made there.
        ApplyMoveInternal();
    } else {
        // The model first, then the views fly to the slots it gives them.
        ApplyAutoMove(move);
        MakeAutoMove(move, _s.Table->ColumnViewOf(move.Target), type);
        ShowPoints(move);
    }
    // The pause may be shorter than the flight: by default 0.12 s against up to 0.35 s, so
    // successive cards can be in the air together.
    co_await Engine::Wait::Seconds(type == MoveType::AutoMove ? _s.Settings->AutoMoveDelay
                                                              : _s.Settings->AutoMoveToFoundationDelay);
}

// Flies the cards to a pile without SetCardPosition, so these flights are not in _animationsCount.
// It needs the model already changed, because the slot comes from the card's new place.
void CardsMover::MakeAutoMove(const Core::Move& move, ColumnView* target, MoveType type) {
    const bool toFoundation = TypeOf(move.Target) == ColumnType::Foundation;
    const auto& cards = move.Cards();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        CardView* view = _s.Table->ViewOf(cards[i]);
        if (view == nullptr || target == nullptr) continue;
        view->CurrentColumn = TypeOf(move.Target);
        view->SetSortingLayer(CardView::SelectionSortingLayer);
        view->SetActive(true);
        // The card is opened in the model before the view refreshes its side from it.
        cards[i]->SetOpened(true);
        view->UpdateSide();
        const int place = cards[i]->Place();
        const Core::Vector3 slot = target->CardPosition(place);
        const float duration = _s.MoveTime->GetMoveTime(type, view->Position(), slot);
        view->SetSortingOrder(target->CardSortingOrder(place));
        // Makes SetCardPosition leave this view alone until it lands.
        view->IsMoving = true;
        const MoveType own = move.MoveType();
        auto landed = _lifetime.Guard([this, view, target, slot, toFoundation, own, type] {
            // The foundation effects play when the move's own type matches the requested one or is
            // a plain Move. A move of type AutoMove sends no stage event.
            if (toFoundation && (own == type || own == MoveType::Move))
                OnMovedToFoundation(*view, true, own != MoveType::AutoMove);
            view->SetPosition(slot);
            view->SetSortingLayer(CardView::SortingLayer);
            target->SetCardSortingOrder(*view);
            target->HideInvisibleCards();
        });
        view->DoMove(slot, duration, _s.Settings->GetCurve(_s.Animations->MoveAnimationEnabled()), 0,
                     [view, landed = std::move(landed)]() mutable {
                         // Cleared outside the guarded part, so the view does not stay marked as
                         // moving if the guard drops the rest.
                         view->IsMoving = false;
                         landed();
                     });
    }
}

// Changes the model and prepares what stays behind; the moved views are flown by MakeAutoMove
// afterwards.
void CardsMover::ApplyAutoMove(Core::Move& move) {
    _s.Controller->ApplyMove(move);
    _host.PlayMoveSound(move.MoveType(), 0);
    // For a run home, the prepared move becomes the current one, not the automatic move passed in.
    // The settling of piles and the foundation interstitial check then go by it.
    if (move.MoveType() == MoveType::AutoMoveToFoundation && GameMove) {
        _currentMove = GameMove->Move();
        GameMove->IsApplied = true;
    }
    Core::ICardsColumn* source = move.Source();
    // The new top card is refreshed when the move is flagged as opening it; otherwise its look
    // does not change.
    if (TypeOf(source) == ColumnType::Tableau &&
        Core::HasFlag(move.MoveAction, Core::AdditionalMoveAction::OpenCardInSource)) {
        if (source->TopCard() != nullptr) {
            if (CardView* top = _s.Table->ViewOf(source->TopCard()))
                top->UpdateState(_s.Settings->OpenDelay, _s.Settings->OpenDuration);
        }
    }
    if (TypeOf(source) == ColumnType::Waste) WasteReposition(move);
    const Core::Move applied = move;
    Defer(move.MoveCardDelay() * static_cast<float>(move.Count()), [this, applied] {
        IsMoving = false;
        CheckAnimationFinished();
        UpdateCardsCanMove(applied);
    });
}

void CardsMover::ShowPoints(const Core::Move& move) {
    // An unset ScoresEnabled counts as off.
    if (_s.Scores == nullptr || _s.IsTutorial || !_s.ScoresEnabled || !_s.ScoresEnabled()) return;
    if (move.Target == nullptr) return;
    Core::ICardsColumn* source = move.Source();
    // The extra score appears over the card now on top of the source, timed with its opening.
    if (move.AdditionalScore > 0 && source != nullptr && source->TopCard() != nullptr) {
        if (const CardView* top = _s.Table->ViewOf(source->TopCard())) {
            _s.Scores->VisualizePoints(top->Position(), move.AdditionalScore, _s.Settings->OpenDelay);
        }
    }
    if (move.Score < 1 || move.Target->TopCard() == nullptr || _s.Table->ViewOf(move.Target->TopCard()) == nullptr)
        return;
    const Core::Card* first = move.FirstCard();
    const CardView* view = first != nullptr ? _s.Table->ViewOf(first) : nullptr;
    const ColumnView* pile = view != nullptr ? ViewOfPile(first->ParentId()) : nullptr;
    if (pile == nullptr) return;
    const Core::Vector3 end = pile->GetCardPosition(*first);
    // The flight has just begun, so the view still stands at its start and this gives the full
    // flight time. The points are thus timed to the card's arrival.
    _s.Scores->VisualizePoints(end, move.Score, _s.MoveTime->GetMoveTime(move.MoveType(), view->Position(), end));
}

// Raises the closing events with IsDeferredEvents set around them. When cards follow home on their
// own, MoveFinished is left to the end of that routine.
void CardsMover::FinishMove(bool isMoveToFoundation) {
    IsDeferredEvents = true;
    if (!_s.IsTutorial) {
        const bool autoFoundation =
            _s.AutoFoundation->Enabled() && isMoveToFoundation && _s.Game->Result != Core::GameResult::Won;
        if (autoFoundation) {
            // The cards that follow home on their own may each call for the foundation interstitial;
            // it shows once, after the last of them.
            auto needed = std::make_shared<bool>(false);
            // Both callbacks share the flag and outlive this call, hence the shared pointer. Once
            // it is true, the check is not made again for later cards.
            _host.StartAutoMoveToFoundationRoutine(
                _lifetime.Guard([this, needed] { *needed = *needed || TryShowFoundationInterstitialKlondike(); }),
                _lifetime.Guard([this, needed] {
                    IsDeferredEvents = true;
                    if (*needed) GsInter.Raise(MoveInterstitial::Foundation, true);
                    _host.UpdateHints();
                    MoveFinished.Raise();
                    IsDeferredEvents = false;
                }));
        } else if (TryShowFoundationInterstitialKlondike()) {
            GsInter.Raise(MoveInterstitial::Foundation, true);
        }
        if (TryShowWasteInterstitial()) GsInter.Raise(MoveInterstitial::Waste, true);
        if (autoFoundation) {
            // The flag is dropped while the routine runs, and its end callback raises it again
            // around its own events.
            IsDeferredEvents = false;
            return;
        }
    }
    _host.SetIsAutoFoundationInput(false);
    _host.UpdateHints();
    MoveFinished.Raise();
    IsDeferredEvents = false;
}

// ---- interstitials and stage events ----

bool CardsMover::TryShowDistributeInterstitialBeforeMove(std::function<void()> onFinished) {
    // True means the deal now waits: the caller must not apply it, because the continuation will.
    if (_interstitials == nullptr || !GameMove || GameMove->Move().MoveType() != MoveType::Distribute) return false;
    if (!_interstitials->CanShowPlacement(MoveInterstitial::DealCards)) return false;
    if (_s.Controller != nullptr) _s.Controller->Pause();
    _interstitials->ShowBeforeMove(MoveInterstitial::DealCards, ResumeThen(std::move(onFinished)));
    return true;
}

bool CardsMover::TryShowFoundationInterstitialBeforeMove(std::function<void()> onFinished) {
    if (_interstitials == nullptr || !GameMove) return false;
    const MoveType type = GameMove->Move().MoveType();
    if (type != MoveType::AutoMoveToFoundation && type != MoveType::AutoMove) return false;
    // A run completed by a deal moves on without an interstitial.
    if (_currentMove && _currentMove->MoveType() == MoveType::Distribute) return false;
    // Sent before the checks below, so it goes out even when no interstitial follows.
    SendStageFinishEvent("");
    const auto foundations = _s.Game->Foundations();
    if (foundations.empty()) return false;
    std::size_t empty = 0;
    // The run has not gone home yet, so its own foundation still counts as empty. With one pile
    // empty this run fills the last, and the move goes ahead at once.
    for (const Core::ICardsColumn* foundation : foundations) empty += foundation->CardsCount() == 0 ? 1 : 0;
    // The last runs never call for it.
    if (empty < 2) return false;
    if (!_interstitials->CanShowPlacement(MoveInterstitial::SpiderFoundation)) return false;
    if (_s.Controller != nullptr) _s.Controller->Pause();
    _interstitials->ShowBeforeMove(MoveInterstitial::SpiderFoundation, ResumeThen(std::move(onFinished)));
    return true;
}

// The controller is resumed before the held move is applied, so the move does not run against a
// paused one.
std::function<void()> CardsMover::ResumeThen(std::function<void()> onFinished) {
    return _lifetime.Guard([this, onFinished = std::move(onFinished)] {
        if (_s.Controller != nullptr) _s.Controller->UnPause();
        if (onFinished) onFinished();
    });
}

// Just answers whether one may show; the caller raises the event. It looks at _currentMove, the
// copy of the applied move.
bool CardsMover::TryShowFoundationInterstitialKlondike() {
    if (_interstitials == nullptr || !_currentMove) return false;
    const MoveType type = _currentMove->MoveType();
    if (type != MoveType::Move && type != MoveType::AutoMoveToFoundation) return false;
    if (TypeOf(_currentMove->Target) != ColumnType::Foundation) return false;
    return _interstitials->CanShowPlacement(MoveInterstitial::Foundation);
}

// Asks for the prepared move to be a turn-back, so it can be true right after the waste is turned
// over.
bool CardsMover::TryShowWasteInterstitial() {
    if (_interstitials == nullptr || !GameMove || GameMove->Move().MoveType() != MoveType::TurnBack) return false;
    return _interstitials->CanShowPlacement(MoveInterstitial::Waste);
}

// Two ranks mark a stage, the seven and the king; the others send nothing.
void CardsMover::SendStageFinishEventKlondike(Core::CardRank rank) {
    if (rank == Core::CardRank::R7) SendStageFinishEvent("seven_home");
    if (rank == Core::CardRank::K) SendStageFinishEvent("king_home");
}

// Stage events go through the interstitials object, so without one they are dropped silently.
void CardsMover::SendStageFinishEvent(const std::string& sublevelId) {
    if (_interstitials != nullptr) _interstitials->SendStageFinish(sublevelId);
}

}  // namespace Harrowdeck::GameView
