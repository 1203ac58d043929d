/*
 * Plays a hint as clones of the moved cards flying over the real table. ShowOrStopHint stops a
 * running hint or picks a routine, which builds one master sequence ending in Finish. Clones come
 * from a pool, and piles make room through hint card counts that must be cleared again. While a
 * stopped sequence is being completed, _stopping mutes the callbacks that would show something
 * new. _hiddenReal lists the real cards to bring back if the sequence is killed instead.
 */
#include "game/table/hints/visual_hint_controller.h"

#include <algorithm>

#include "game/rules/model/column_provider.h"
#include "game/table/effects/table_tweens.h"

namespace Harrowdeck::GameView {
namespace {

using Core::Card;
using Core::ICardsColumn;

Engine::Vector3 ToEngine(Core::Vector3 v) {
    return {v.x, v.y, v.z};
}

void SetViewVisible(CardView& view, bool visible) {
    view.Object().SetActive(visible);
}

// The first moved card lies at the bottom of its pile: the move empties it.
bool IsOnEmptyCell(const Core::Move& move) {
    const Card* first = move.FirstCard();
    return first != nullptr && first->Place() == 0;
}

}  // namespace

VisualHintController::VisualHintController(CardTableView& table, Scripts::Klondike::Hint::IHintProvider& hintProvider,
                                           HintController* hintController, HintAnimationSettings settings,
                                           std::string hintSortingLayer)
    : _table(table),
      _hintProvider(hintProvider),
      _hintController(hintController),
      _settings(settings),
      _hintSortingLayer(std::move(hintSortingLayer)) {
    _object = Engine::GameObject::Create("Visual hints");
}

// The order matters: Dispose empties _active, which points into the pool, then the clones go, and
// last the object whose transform they were made under.
VisualHintController::~VisualHintController() {
    Dispose();
    _pool.clear();
    Engine::DestroyImmediate(*_object);
}

void VisualHintController::Dispose() {
    // Killed, not completed, so the restoring that a routine does in its end callback is done by
    // hand in the lines below.
    _hintAnimationSequence.Kill();
    _hintAnimationSequence = {};
    ReturnToPool();
    // A hint killed halfway leaves the table as it was.
    for (CardView* real : _hiddenReal) SetViewVisible(*real, true);
    _hiddenReal.clear();
    for (const auto& view : _table.Columns()) {
        // Piles with nothing reserved are left alone, so their cards get no needless slide.
        if (view->HintCardsCount() == 0) continue;
        view->ClearHintCards();
        view->RecalculatePositions();
        PutCardsAtTheirPositions(*view);
    }
    _isAnimating = false;
    _onShowEmptyColumnMessage = nullptr;
    // Listeners are dropped too; anyone who wants events after Dispose has to subscribe again.
    HintChanged.Clear();
    HintAnimationsFinished.Clear();
}

// Works as a toggle: while a hint runs, the call only stops it and the hint passed in is not
// shown.
void VisualHintController::ShowOrStopHint(const HintModel& hint, bool showSpecialHint) {
    if (_isAnimating) {
        StopRunning();
        return;
    }
    TryShowHint(hint, showSpecialHint);
}

void VisualHintController::TryShowHint(const HintModel& hint, bool showSpecialHint) {
    // Raised before the routine is built; Finish, StopRunning and Dispose lower it.
    _isAnimating = true;
    RunHintAnimation(hint, showSpecialHint);
}

void VisualHintController::RunHintAnimation(const HintModel& hint, bool showSpecialHint) {
    // The Spider switch is tested first, and that branch looks at the multi-stage flag itself. The
    // Klondike routines take no showSpecialHint, so the flag has no effect there.
    if (_spiderRoutines) {
        RunSpiderHintAnimation(hint, showSpecialHint);
    } else if (hint.IsMultiStageHint) {
        RunKlondikeHintAnimation(hint);
    } else {
        RunKlondikeHintAnimation2(hint);
    }
}

void VisualHintController::RunTutorialHintAnimation(bool showSpecialHint) {
    // The provider is asked for a hint even when the call ends up only stopping the running one.
    ShowOrStopHint(_hintProvider.GetHint(), showSpecialHint);
}

void VisualHintController::Stop() {
    if (!_isAnimating) return;
    StopRunning();
    HintAnimationsFinished.Raise();
}

// Ends a hint early by completing its sequence, so the same end callbacks restore the table as
// after a full run. The empty-column message is dropped first and will not be shown.
void VisualHintController::StopRunning() {
    _onShowEmptyColumnMessage = nullptr;
    _isAnimating = false;
    if (_hintAnimationSequence.IsActive()) {
        // The running hint's end work (hiding, pile slides, pool) runs now.
        _stopping = true;
        // The callbacks run inside this call, so _stopping has to be true exactly around it; left
        // true, it would mute the next hint.
        _hintAnimationSequence.CompleteNow();
        _stopping = false;
    }
    _hintAnimationSequence = {};
    // Covers the case where no sequence was active; after a completed one the list is already
    // empty and this does nothing.
    ReturnToPool();
}

// Clones are returned and the flag is lowered before the event, so a listener finds the controller
// idle.
void VisualHintController::Finish() {
    ReturnToPool();
    _isAnimating = false;
    HintAnimationsFinished.Raise();
}

// Shows a single move built from pile ids. It does not toggle: a running sequence is killed by the
// routine it calls, which is the plain Klondike one even when the Spider routines are switched on.
void VisualHintController::ShowHint(int columnFromId, int columnToId, int numOfCards, bool /*showSpecialHint*/) {
    ICardsColumn* from = _table.Game().ColumnProvider->GetColumn(columnFromId);
    ICardsColumn* to = _table.Game().ColumnProvider->GetColumn(columnToId);
    if (from == nullptr || to == nullptr) return;
    const auto& cards = from->Cards();
    // Asking for 3 cards of a pile of 2 gives 2, and a negative number gives 0, so the iterator
    // below stays inside the pile.
    const auto n = static_cast<std::size_t>(std::clamp(numOfCards, 0, from->CardsCount()));
    // Takes the last n cards: of 7 cards with n = 3, those at places 4, 5 and 6.
    Core::Move move(from, std::vector<Card*>(cards.end() - static_cast<std::ptrdiff_t>(n), cards.end()),
                    Core::MoveType::Move);
    move.Target = to;
    HintModel hint;
    hint.HintType = HintType::GeneralMoves;
    hint.Hints.emplace_back(std::move(move));
    _isAnimating = true;
    RunKlondikeHintAnimation2(hint);
}

// Hands out the first pooled clone not in use, or adds one when all are taken. The pool owns
// clones through unique_ptr, so pointers held by running callbacks stay valid while the vector
// grows. A reused clone still has its old look, and callers must dress it anew.
CardCloneView* VisualHintController::GetCardView() {
    for (auto& clone : _pool) {
        if (std::find(_active.begin(), _active.end(), clone.get()) == _active.end()) {
            _active.push_back(clone.get());
            clone->Object().SetActive(true);
            return clone.get();
        }
    }
    _pool.push_back(std::make_unique<CardCloneView>(&_object->GetTransform(), _hintSortingLayer));
    _active.push_back(_pool.back().get());
    return _pool.back().get();
}

void VisualHintController::ReturnToPool() {
    for (CardCloneView* clone : _active) {
        // The flight is ended first, or it would go on moving a clone that is back in the pool.
        Engine::Anim::Kill(clone->Object());
        // GetCardView switches only the object on again, so a reused clone stays invisible until
        // its routine shows it.
        clone->SetVisible(false);
        clone->Object().SetActive(false);
    }
    _active.clear();
}

std::vector<CardView*> VisualHintController::GetRealCardViews(const std::vector<Card*>& cards) const {
    std::vector<CardView*> views;
    for (const Card* card : cards) {
        // Cards without a view are left out, so the result can be shorter than the input and its
        // indexes need not match.
        if (CardView* view = _table.ViewOf(card)) views.push_back(view);
    }
    return views;
}

ColumnView* VisualHintController::ColumnViewOf(const ICardsColumn* column) const {
    if (column == nullptr) return nullptr;
    for (const auto& view : _table.Columns()) {
        // Piles are matched by id, not by address.
        if (view->Column().Id() == column->Id()) return view.get();
    }
    return nullptr;
}

// Slides the real cards to the places worked out last, so RecalculatePositions must run before it
// whenever the reserved room has changed.
void VisualHintController::PutCardsAtTheirPositions(ColumnView& view) const {
    const auto& cards = view.Column().Cards();
    for (std::size_t place = 0; place < cards.size(); ++place) {
        CardView* card = _table.ViewOf(cards[place]);
        // A card in flight goes where its move takes it.
        if (card == nullptr || card->IsMoving) continue;
        // The card's own slide: a move or a drag that takes the card ends it.
        card->SlideTo(view.CardPosition(static_cast<int>(place)), CardsSlideSeconds);
    }
}

std::vector<CardCloneView*> VisualHintController::GetCloneCardViews(const std::vector<CardView*>& realCardViews) {
    const CardSkin& skin = *_table.Skin();
    std::vector<CardCloneView*> clones;
    clones.reserve(realCardViews.size());
    for (std::size_t j = 0; j < realCardViews.size(); ++j) {
        const CardView& real = *realCardViews[j];
        CardCloneView* clone = GetCardView();
        clone->CopyViewFrom(real.Card(), skin);
        clone->Object().SetName("HintCard" + real.Object().Name());
        // Numbered in card order, so the cards of a moved run overlap as they do in the pile.
        clone->SetSortingOrder(static_cast<int>(j));
        clone->StartPosition = real.Position();
        clone->SetPosition(clone->StartPosition);
        clone->SetVisible(false);
        Engine::Anim::Kill(clone->Object());
        clones.push_back(clone);
    }
    return clones;
}

// Works out where the clones land without leaving a trace on the pile: room is reserved, the
// places are read and the room is released. Only tableau piles are treated so; others give their
// places as they stand.
void VisualHintController::SetTargetPositionsForClonedCardViews(const std::vector<CardCloneView*>& clones,
                                                                ColumnView& target) const {
    const int c = target.Column().CardsCount();
    const int n = static_cast<int>(clones.size());
    const bool tableau = target.Column().ColumnType() == Core::ColumnType::Tableau;
    if (tableau) {
        target.AddHintCardsCount(n);
        target.RecalculatePositions();
    }
    // For a pile of 5 cards and 2 clones these are places 5 and 6, read from the layout of a
    // 7-card pile.
    for (int j = 0; j < n; ++j) clones[static_cast<std::size_t>(j)]->TargetPosition = target.CardPosition(c + j);
    if (tableau) {
        // Without the release, a later move of the same hint would be measured against a pile that
        // looks longer than it is.
        target.AddHintCardsCount(-n);
        target.RecalculatePositions();
    }
}

void VisualHintController::AddTweensForClonedCardsToSequence(const std::vector<CardCloneView*>& clones,
                                                             Engine::Anim::Sequence& sequence) const {
    for (CardCloneView* clone : clones) sequence.Join(FlyClone(*clone));
}

// Returns the tween so that the caller decides whether to join it to a step or let it run on its
// own.
Engine::Anim::Tween VisualHintController::FlyClone(CardCloneView& clone) const {
    return MoveTo(clone.Object(), ToEngine(clone.TargetPosition), _settings.SingleHintDurationKlondike);
}

// Shows the moves as independent suggestions, each measured from the table as it is and not from
// the result of the move before. Clones and flights are prepared for all moves up front; the room
// on the target pile is taken only while its own move plays.
void VisualHintController::RunKlondikeHintAnimation2(const HintModel& hint) {
    if (_hintAnimationSequence.IsActive()) _hintAnimationSequence.Kill();
    auto master = Engine::Anim::Sequence::Create();
    master.SetLink(*_object);
    const int count = static_cast<int>(hint.Hints.size());
    for (int i = 0; i < count; ++i) {
        const Core::Move& move = hint.Hints[static_cast<std::size_t>(i)].Move;
        ICardsColumn* target =
            move.Target != nullptr ? _table.Game().ColumnProvider->GetColumn(move.Target->Id()) : nullptr;
        ColumnView* view = ColumnViewOf(target);
        // A skipped move still counts in the numbers HintChanged reports, since i and count refer
        // to the whole hint.
        if (view == nullptr) continue;
        const int n = move.Count();
        const bool tableau = target->ColumnType() == Core::ColumnType::Tableau;
        const std::vector<CardCloneView*> clones = GetCloneCardViews(GetRealCardViews(move.Cards()));
        SetTargetPositionsForClonedCardViews(clones, *view);
        auto step = Engine::Anim::Sequence::Create();
        AddTweensForClonedCardsToSequence(clones, step);
        // Everything is captured by value because this runs after the method has returned.
        step.OnStart([this, i, count, view, clones, tableau, n] {
            // A step reached only by completing a stopped hint must not announce itself or show
            // its clones.
            if (_stopping) return;
            HintChanged.Raise(i, count);
            if (tableau) {
                view->AddHintCardsCount(n);
                view->RecalculatePositions();
            }
            for (CardCloneView* clone : clones) clone->SetVisible(true);
            if (tableau) PutCardsAtTheirPositions(*view);
        });
        // Runs for a stopped hint as well, so the clones are hidden and the pile closes up again.
        step.OnComplete([this, view, clones, tableau] {
            for (CardCloneView* clone : clones) clone->SetVisible(false);
            if (!tableau) return;
            view->ClearHintCards();
            view->RecalculatePositions();
            PutCardsAtTheirPositions(*view);
        });
        master.Append(step);
        if (i + 1 < count) master.AppendInterval(_settings.NextHintDelayKlondike);
    }
    master.OnComplete([this] { Finish(); });
    _hintAnimationSequence = master;
}

// Plays the moves as one chain in which later steps see the results of earlier ones. The first
// pass reserves room pile by pile to find the landing places, then clears it. During play each
// step takes its room again as it starts, and nothing is given back until the end callback.
void VisualHintController::RunKlondikeHintAnimation(const HintModel& hint) {
    if (_hintAnimationSequence.IsActive()) _hintAnimationSequence.Kill();
    auto master = Engine::Anim::Sequence::Create();
    master.SetLink(*_object);
    const auto& skin = *_table.Skin();
    const auto& columns = *_table.Game().ColumnProvider;
    // Grows by one for each new clone, so a card first met later in the chain is drawn over the
    // earlier ones.
    int order = 0;
    std::map<const Card*, CardCloneView*> cloneOf;
    std::map<int, int> counts;  // pile id -> cards it holds at this point of the chain
    auto countOf = [&counts, &columns](int id) {
        auto it = counts.find(id);
        if (it != counts.end()) return it->second;
        const ICardsColumn* column = columns.GetColumn(id);
        // The real count is read once, on first use; after that the map carries the count as the
        // chain changes it.
        return counts[id] = column != nullptr ? column->CardsCount() : 0;
    };
    auto movedReal = std::make_shared<std::vector<CardView*>>();
    // Where each clone rests once its step ended: (pile id, place).
    auto records = std::make_shared<std::map<CardCloneView*, std::pair<int, int>>>();
    std::vector<ColumnView*> tableauViews;
    for (const auto& view : _table.Columns()) {
        if (view->Column().ColumnType() == Core::ColumnType::Tableau) tableauViews.push_back(view.get());
    }
    const int count = static_cast<int>(hint.Hints.size());
    for (int i = 0; i < count; ++i) {
        const Core::Move& move = hint.Hints[static_cast<std::size_t>(i)].Move;
        if (move.Source() == nullptr || move.Target == nullptr) continue;
        ICardsColumn* source = columns.GetColumn(move.Source()->Id());
        ICardsColumn* target = columns.GetColumn(move.Target->Id());
        ColumnView* view = ColumnViewOf(target);
        if (source == nullptr || view == nullptr) continue;
        const int n = move.Count();
        const int targetId = target->Id();
        const bool tableau = target->ColumnType() == Core::ColumnType::Tableau;
        if (tableau) {
            // Adds to what earlier steps reserved on the same pile, so the layout read below
            // already includes their cards.
            view->AddHintCardsCount(n);
            view->RecalculatePositions();
        }
        auto step = Engine::Anim::Sequence::Create();
        std::vector<CardView*> stepReal;
        std::vector<CardCloneView*> stepClones;
        std::vector<CardView*> foundationViews;
        for (Card* card : move.Cards()) {
            CardView* real = _table.ViewOf(card);
            if (real == nullptr) continue;
            CardCloneView*& clone = cloneOf[card];
            if (clone == nullptr) {
                ++order;
                clone = GetCardView();
            }
            stepReal.push_back(real);
            stepClones.push_back(clone);
            movedReal->push_back(real);
            clone->CopyViewFrom(*card, skin);
            clone->SetSortingOrder(order);
            clone->StartPosition = real->Position();
            clone->SetPosition(clone->StartPosition);
            counts[source->Id()] = std::max(countOf(source->Id()) - 1, 0);
            // If the target holds 4 cards and 2 arrive, they get places 4 and 5 and the count
            // becomes 6; a later move to the same pile starts at 6.
            const int place = countOf(targetId);
            counts[targetId] = place + 1;
            clone->TargetPosition = view->CardPosition(place);
            Engine::Anim::Kill(clone->Object());
            clone->SetVisible(false);
            step.Join(FlyClone(*clone));
            if (card->Rank() != Core::CardRank::A && source->ColumnType() == Core::ColumnType::Foundation) {
                // Lifting a card off a foundation uncovers the one below, so that card is shown
                // during the step: for a card at place 4 it is the one at place 3. An ace has none
                // below it.
                const int below = card->Place() - 1;
                if (below >= 0 && below < source->CardsCount()) {
                    if (CardView* beneath = _table.ViewOf(source->Cards()[static_cast<std::size_t>(below)])) {
                        foundationViews.push_back(beneath);
                    }
                }
            }
        }
        const int t = countOf(targetId);
        const int m = static_cast<int>(stepClones.size());
        step.AppendCallback([records, stepClones, targetId, t, m] {
            // With t = 7 cards after the step and m = 2 clones, the places recorded are 5 and 6.
            // This is written when the step ends, so later steps know which clones rest on a pile.
            for (int j = 0; j < m; ++j) (*records)[stepClones[static_cast<std::size_t>(j)]] = {targetId, t - m + j};
        });
        const bool last = i + 1 == count;
        const Core::Move* next = last ? nullptr : &hint.Hints[static_cast<std::size_t>(i + 1)].Move;
        const bool sameSource = next != nullptr && next->Source() != nullptr && next->Source()->Id() == source->Id();
        // Moves 4 to 7 and then 5 to 7 share a target, so the first clones stay visible until the
        // second step has played. The last move has no next one and keeps nothing.
        const bool keepClones =
            next != nullptr && (sameSource || (next->Target != nullptr && next->Target->Id() == targetId));
        // The real cards are hidden when the next move takes from the same pile or when this move
        // empties its pile; in other cases they stay in sight under the flying clones.
        const bool hideReal = next != nullptr && (sameSource || IsOnEmptyCell(move));
        // The foundation cards shown during the step, with the state to return them to.
        auto shown = std::make_shared<std::vector<std::pair<CardView*, bool>>>();
        step.OnStart([this, i, count, stepReal, stepClones, foundationViews, shown, hideReal, tableau, view, n, records,
                      targetId] {
            if (_stopping) return;
            HintChanged.Raise(i, count);
            for (CardView* real : stepReal) {
                SetViewVisible(*real, !hideReal);
                // Listed for Dispose, which must show them again if the sequence never reaches its
                // end callback.
                if (hideReal) _hiddenReal.push_back(real);
            }
            for (CardCloneView* clone : stepClones) clone->SetVisible(true);
            for (CardView* beneath : foundationViews) {
                // The state is noted before the card is switched on, because the end of the step
                // returns to it.
                shown->emplace_back(beneath, beneath->Object().ActiveSelf());
                SetViewVisible(*beneath, true);
            }
            if (!tableau) return;
            view->AddHintCardsCount(n);
            view->RecalculatePositions();
            PutCardsAtTheirPositions(*view);
            // Clones resting on this pile from earlier steps are not real cards, so
            // PutCardsAtTheirPositions misses them. They slide to their recorded places here,
            // while this step's own clones are passed over because they are in flight.
            for (const auto& [clone, at] : *records) {
                if (at.first != targetId) continue;
                if (std::find(stepClones.begin(), stepClones.end(), clone) != stepClones.end()) continue;
                MoveTo(clone->Object(), ToEngine(view->CardPosition(at.second)), CardsSlideSeconds);
            }
        });
        // Also runs when the hint is stopped; shown is empty if the start was muted, so no
        // foundation card is touched then.
        step.OnComplete([stepClones, shown, keepClones] {
            for (CardCloneView* clone : stepClones) clone->SetVisible(keepClones);
            for (auto& [beneath, wasActive] : *shown) SetViewVisible(*beneath, keepClones || wasActive);
            shown->clear();
        });
        master.Append(step);
        if (!last) master.AppendInterval(_settings.NextHintDelayKlondike);
    }
    // The reservations above were only for working out the landing places.
    for (ColumnView* view : tableauViews) {
        view->ClearHintCards();
        view->RecalculatePositions();
    }
    master.OnStart([tableauViews] {
        for (ColumnView* view : tableauViews) view->ClearHintCards();
    });
    // Brings back all moved cards, whichever step hid them, and clears the room on the tableau
    // piles before Finish raises its event.
    master.OnComplete([this, movedReal, tableauViews] {
        for (CardView* real : *movedReal) SetViewVisible(*real, true);
        _hiddenReal.clear();
        for (ColumnView* view : tableauViews) {
            view->ClearHintCards();
            view->RecalculatePositions();
            PutCardsAtTheirPositions(*view);
        }
        Finish();
    });
    _hintAnimationSequence = master;
}

void VisualHintController::PlayOpenCardHint(const Core::GameBase& game) {
    const Core::Waste* waste = game.FirstWaste();
    if (waste == nullptr) return;
    const auto& cards = waste->Cards();
    // Searches from the end of the pile, so of closed, closed, open, open it finds the second
    // card. An empty or fully opened pile plays nothing.
    auto it = std::find_if(cards.rbegin(), cards.rend(), [](const Card* c) { return !c->IsOpened(); });
    if (it == cards.rend()) return;
    CardView* view = _table.ViewOf(*it);
    if (view == nullptr) return;
    // The card's own punch: a draw that takes the card while it wiggles carries it to the waste.
    view->Punch({0.2f, 0, 0}, 0.4f, 10, 1);
}

void VisualHintController::PlayTurnWasteHint(const Core::GameBase& game) {
    // A game without a waste needs no check of its own, since ColumnViewOf answers null with null.
    if (ColumnView* view = ColumnViewOf(game.FirstWaste())) view->SignRipple();
}

}  // namespace Harrowdeck::GameView
