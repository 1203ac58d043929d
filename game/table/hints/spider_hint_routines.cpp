// The Spider routines of the visual hints: moves shown one at a time with
// one clone per card for the whole hint, or a multi-stage hint played as one
// sequence (the first move's real cards hidden while it plays), which for an
// empty-column hint ends by pointing at the pile to empty.

#include <map>
#include <memory>
#include <utility>

#include "game/rules/model/column_provider.h"
#include "game/table/effects/table_tweens.h"
#include "game/table/hints/visual_hint_controller.h"

namespace Harrowdeck::GameView {

using Core::Card;
using Core::ICardsColumn;

void VisualHintController::ShowSpiderEmptyColumnMultiHint(const HintModel& hint,
                                                          std::function<void()> emptyColumnMessageShow) {
    // Stored before the hint starts, because the sequence fetches it later. If a hint is already
    // running, the call below only stops it, and StopRunning drops this callback unplayed.
    _onShowEmptyColumnMessage = std::move(emptyColumnMessageShow);
    ShowOrStopHint(hint);
}

void VisualHintController::RunSpiderHintAnimation(const HintModel& hint, bool showSpecialHint) {
    if (hint.IsMultiStageHint) {
        SpiderMultiHintAnimRoutine(hint);
    } else {
        HintAnimRoutine(hint, showSpecialHint);
    }
}

// Builds a timeline of callbacks instead of ready-made flights, so each move reads pile counts and
// card positions when its turn comes. What the callbacks share lives in shared pointers, because
// they run after this method has returned.
void VisualHintController::HintAnimRoutine(const HintModel& hint, bool showSpecialHint) {
    if (_hintAnimationSequence.IsActive()) _hintAnimationSequence.Kill();
    auto master = Engine::Anim::Sequence::Create();
    master.SetLink(*_object);
    // A card keeps one clone for the whole hint.
    auto cloneOf = std::make_shared<std::map<const Card*, CardCloneView*>>();
    const int count = static_cast<int>(hint.Hints.size());
    for (int i = 0; i < count; ++i) {
        const Core::Move move = hint.Hints[static_cast<std::size_t>(i)].Move;
        auto shown = std::make_shared<std::vector<CardCloneView*>>();
        auto target = std::make_shared<ColumnView*>(nullptr);
        // Each move is laid out when its turn comes, over the table as it stands then.
        master.AppendCallback([this, move, i, count, cloneOf, shown, target, showSpecialHint] {
            // Completing a stopped hint still runs the callbacks that are left. Returning here
            // leaves shown empty and target null, so the paired hiding callback has nothing to
            // undo.
            if (_stopping || move.Target == nullptr) return;
            const auto& columns = *_table.Game().ColumnProvider;
            ICardsColumn* to = columns.GetColumn(move.Target->Id());
            ColumnView* view = ColumnViewOf(to);
            if (view == nullptr) return;
            *target = view;
            // Room is reserved and positions recalculated before CardPosition is asked below;
            // otherwise the landing places would ignore the arriving cards.
            view->AddHintCardsCount(move.Count());
            view->RecalculatePositions();
            PutCardsAtTheirPositions(*view);
            // Made anew for each move, so places are counted from the real piles and not from
            // earlier moves of the hint.
            std::map<int, int> counts;  // pile id -> cards it holds during this move
            auto countOf = [&counts, &columns](int id) {
                auto it = counts.find(id);
                if (it != counts.end()) return it->second;
                const ICardsColumn* column = columns.GetColumn(id);
                return counts[id] = column != nullptr ? column->CardsCount() : 0;
            };
            int order = 0;
            for (Card* card : move.Cards()) {
                CardView* real = _table.ViewOf(card);
                if (real == nullptr) continue;
                // The reference points into the shared map, so a clone taken here is found again
                // when a later move carries the same card.
                CardCloneView*& clone = (*cloneOf)[card];
                if (clone == nullptr) clone = GetCardView();
                clone->CopyViewFrom(*card, *_table.Skin());
                clone->SetSortingOrder(order++);
                clone->StartPosition = real->Position();
                clone->SetPosition(clone->StartPosition);
                if (move.Source() != nullptr)
                    counts[move.Source()->Id()] = std::max(countOf(move.Source()->Id()) - 1, 0);
                // A target of 5 cards receiving 2 gives places 5 and 6, as the count is raised
                // after each card.
                const int place = countOf(to->Id());
                counts[to->Id()] = place + 1;
                clone->TargetPosition = view->CardPosition(place);
                // A reused clone may still have a flight running, which would pull against the new
                // one.
                Engine::Anim::Kill(clone->Object());
                clone->SetVisible(false);
                // This flight is not joined to master and runs on its own; the interval appended
                // below is what gives it time to land.
                FlyClone(*clone);
                if (showSpecialHint && _hintController != nullptr) _hintController->AddSpecialHint(*to);
                shown->push_back(clone);
            }
            // Shown together only once each clone has been dressed and put at its start.
            for (CardCloneView* clone : *shown) clone->SetVisible(true);
            HintChanged.Raise(i, count);
        });
        // The flight time plus a rest, during which the clones stay at their landing places before
        // they are hidden.
        master.AppendInterval(_settings.SingleHintDurationKlondike + _settings.NextHintDelayKlondike);
        // There is no _stopping check here, so a hint stopped halfway also hides its clones and
        // gives the reserved room back.
        master.AppendCallback([this, shown, target] {
            for (CardCloneView* clone : *shown) clone->SetVisible(false);
            if (ColumnView* view = *target) {
                view->ClearHintCards();
                view->RecalculatePositions();
                PutCardsAtTheirPositions(*view);
            }
        });
    }
    master.OnComplete([this] { Finish(); });
    _hintAnimationSequence = master;
}

// Lays out the whole chain before anything plays, unlike HintAnimRoutine. Room reserved by one
// step stays while the next is worked out, so later landing places take earlier steps into
// account; the end callback clears it for the piles in touched.
void VisualHintController::SpiderMultiHintAnimRoutine(const HintModel& hint) {
    if (_hintAnimationSequence.IsActive()) _hintAnimationSequence.Kill();
    auto master = Engine::Anim::Sequence::Create();
    master.SetLink(*_object);
    const auto& columns = *_table.Game().ColumnProvider;
    auto reals = std::make_shared<std::vector<CardView*>>();
    auto touched = std::make_shared<std::vector<ColumnView*>>();
    // Keeps each pile once and ignores null, so the end work relays a pile a single time however
    // many steps use it.
    const auto touch = [&touched](ColumnView* view) {
        if (view != nullptr && std::find(touched->begin(), touched->end(), view) == touched->end())
            touched->push_back(view);
    };
    const int count = static_cast<int>(hint.Hints.size());
    for (int i = 0; i < count; ++i) {
        const Core::Move& move = hint.Hints[static_cast<std::size_t>(i)].Move;
        if (move.Target == nullptr) continue;
        ICardsColumn* to = columns.GetColumn(move.Target->Id());
        ColumnView* target = ColumnViewOf(to);
        if (target == nullptr) continue;
        ColumnView* source = move.Source() != nullptr ? ColumnViewOf(columns.GetColumn(move.Source()->Id())) : nullptr;
        const int n = move.Count();
        // The moved cards give their places back to the source and take new ones on the target.
        if (source != nullptr) source->AddHintCardsCount(-n);
        // Read before this move's own cards are added: it stands for the cards that earlier steps
        // brought.
        const int reserved = target->HintCardsCount();
        target->AddHintCardsCount(n);
        target->RecalculatePositions();
        PutCardsAtTheirPositions(*target);
        touch(source);
        touch(target);
        // A pile of 5 cards with 2 held for an earlier step gives 7 as the first landing place.
        int place = to->CardsCount() + reserved;
        if (i > 0)
            master.AppendCallback([this, i, count] {
                // The callback sits ahead of the step in the sequence, so listeners hear of the
                // move as its flight is about to start.
                if (!_stopping) HintChanged.Raise(i, count);
            });
        auto step = Engine::Anim::Sequence::Create();
        for (Card* card : move.Cards()) {
            CardView* real = _table.ViewOf(card);
            if (real == nullptr) continue;
            reals->push_back(real);
            // Each step takes its own clone, even for a card that an earlier step has already
            // carried.
            CardCloneView* clone = GetCardView();
            clone->CopyViewFrom(*card, *_table.Skin());
            clone->SetSortingOrder(card->Place() + 1);
            clone->StartPosition = real->Position();
            clone->SetPosition(clone->StartPosition);
            clone->SetVisible(true);
            // The first move's clones stand in for their cards; later ones lie over them.
            real->Object().SetActive(i != 0);
            // Remembered so that Dispose can show these cards again when the sequence is killed
            // and its end callback does not run.
            if (i == 0) _hiddenReal.push_back(real);
            clone->TargetPosition = target->CardPosition(place);
            // For landing place 6 this gives 19 in the first step and 32 in the second, so of two
            // clones landing at the same place the later one is drawn on top.
            const int order = place + 13 * (i + 1);
            ++place;
            auto flight = FlyClone(*clone);
            // The higher order is set only when the flight starts; until then the waiting clone
            // keeps the order of its place in the pile.
            flight.OnStart([clone, order] { clone->SetSortingOrder(order); });
            // Joined, so all cards of one move fly together, while the steps follow each other in
            // master.
            step.Join(flight);
        }
        master.Append(step);
        master.AppendInterval(0.1f);
    }
    if (hint.HintType == HintType::EmptyColumn && !hint.Hints.empty() && hint.Hints.front().Move.Source() != nullptr) {
        // The id is copied out because the callback may run after the hint is gone.
        const int emptied = hint.Hints.front().Move.Source()->Id();
        master.AppendCallback([this, emptied] {
            if (_stopping) return;
            if (_hintController != nullptr) _hintController->AddEffectEmptyTableau(emptied);
            // The member is emptied before the call, so the message is shown at most once and a
            // callback stored meanwhile is not wiped.
            if (auto message = std::exchange(_onShowEmptyColumnMessage, nullptr)) message();
        });
        // Holds the sequence open while the message is up, since Finish runs only when master
        // ends.
        master.AppendInterval(_settings.ShowMessageDurationKlondike + _settings.AutoHideDelayKlondike +
                              _settings.HideMessageDurationKlondike);
    }
    master.OnComplete([this, reals, touched] {
        for (ColumnView* view : *touched) {
            view->ClearHintCards();
            view->RecalculatePositions();
            PutCardsAtTheirPositions(*view);
        }
        // Real cards come back and _hiddenReal is emptied before Finish, whose event should find
        // the table restored.
        for (CardView* real : *reals) real->Object().SetActive(true);
        _hiddenReal.clear();
        Finish();
    });
    _hintAnimationSequence = master;
}

}  // namespace Harrowdeck::GameView
