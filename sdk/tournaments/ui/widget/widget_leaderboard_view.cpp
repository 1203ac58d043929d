/*
 * Shows a board in a scrolling list and plays the move of one row in it. _leaderboardData is a
 * working copy that changes between the old and the new order, and ShowData hands it to the list.
 * ShowLeaderboard either shows the final order at once or stores the change in _data, which
 * TryPlayAnimation needs to start. The timed calls of the sequence then update the floating copy,
 * the scroll and the rows, and its completion calls SetAnimating(false), which removes the copy
 * and puts the mask back. A view plays at most one move, since _isAnimateCompleted is never
 * cleared.
 */
#include "sdk/tournaments/ui/widget/widget_leaderboard_view.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "sdk/tournaments/model/tournament_event.h"
#include "sdk/tournaments/progress/event_progress.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"
#include "sdk/tournaments/ui/leaderboards/leaderboards_open_data.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/template_builder.h"

namespace Quillfern::Tournaments {

namespace {

namespace T = UI::Templates;

// Moves the entry at `from` to `to`, shifting those between.
void Move(std::vector<LeaderboardUserData>& entries, int from, int to) {
    // `to` is the index in the finished order, because the entry is taken out before it is put
    // back: in A B C D, 3 to 1 gives A D B C and 0 to 2 gives B C A D. An index outside the list
    // leaves the order as it is.
    const int count = static_cast<int>(entries.size());
    if (from < 0 || to < 0 || from >= count || to >= count || from == to) return;
    auto entry = std::move(entries[static_cast<std::size_t>(from)]);
    entries.erase(entries.begin() + from);
    entries.insert(entries.begin() + to, std::move(entry));
}

}  // namespace

WidgetLeaderboardView::PlaceChange WidgetLeaderboardView::PlaceChange::Of(TournamentEvent& tournament, int index) {
    PlaceChange change;
    const auto& progress = tournament.Data.Progress();
    const auto type = index == 0 ? LeaderboardType::total_score : LeaderboardType::max_score;
    change.OldRank = EventProgress::GetSeenPlayerRanks(progress, type);
    const auto& scores = progress.SeenPlayerScores;
    // A board without a seen score keeps OldScore at -1.
    if (index >= 0 && static_cast<std::size_t>(index) < scores.size()) {
        change.OldScore = scores[static_cast<std::size_t>(index)];
    }
    change.NewRank = tournament.GetPlayerRank(index);
    change.NewScore = tournament.GetPlayerScore(index);
    return change;
}

WidgetLeaderboardView::DirectionAnimation WidgetLeaderboardView::GetDirectionAnimation(int oldRank, int newRank) {
    // In this order of checks 0 -> 5 is FirstDown, 4 -> 0 FirstUp, 7 -> 3 OtherUp and 3 -> 7
    // OtherDown. Equal ranks have no case of their own: 0 -> 0 gives FirstUp, other pairs
    // OtherDown.
    if (oldRank == 0 && newRank > oldRank) return DirectionAnimation::FirstDown;
    if (newRank == 0) return DirectionAnimation::FirstUp;
    return newRank < oldRank ? DirectionAnimation::OtherUp : DirectionAnimation::OtherDown;
}

LeaderboardList* WidgetLeaderboardView::List() {
    // The list is looked up on first use, and the component is added and built if the object has
    // none. A missing List object is not remembered, so the next call looks again.
    if (_list != nullptr) return _list;
    auto* object = UI::FindObject(*this, "List");
    if (object == nullptr) return nullptr;
    auto list = object->GetComponent<LeaderboardList>();
    if (!list) {
        list = object->AddComponent<LeaderboardList>();
        list->Build({});
    }
    _list = list.get();
    return _list;
}

void WidgetLeaderboardView::Init(int oldRank, int newRank, const LeaderboardData& leaderboard) {
    // The rows take the widget's own theme colours.
    if (auto* list = List()) list->UpdateTheme(true);
    _leaderboardData = leaderboard.data;
    FillLeaderboardData(true, oldRank, newRank, false);
    // FillLeaderboardData has just centred on the new place; this scroll replaces that with the
    // old one.
    if (oldRank != -1) ForceScrollToRank(oldRank);
}

void WidgetLeaderboardView::FillLeaderboardData(bool resetScroll, int oldRank, int newRank, bool isForce, bool centre) {
    const int count = static_cast<int>(_leaderboardData.size());
    if (oldRank != -1 && oldRank != newRank && !isForce && oldRank < count && newRank >= 0 && newRank < count) {
        // Back into the order the player last saw.
        Move(_leaderboardData, newRank, oldRank);
        // With old 2 and new 5 the entry at 5 goes to 2 and those at 2 to 4 go one down. Pos is
        // rewritten for 2 to 5 only, as the other entries have not moved.
        for (int i = std::min(oldRank, newRank); i <= std::max(oldRank, newRank); ++i) {
            _leaderboardData[static_cast<std::size_t>(i)].Pos = i;
        }
    }
    ShowData(resetScroll);
    // Centred once the rows are there, so that the scroll range is theirs.
    if (centre) CentreOn(newRank);
}

void WidgetLeaderboardView::ShowData(bool resetScroll) {
    auto* list = List();
    if (list == nullptr) return;
    list->SetData(_leaderboardData, resetScroll);
    // Filling the list must not bring back the row that the floating copy stands in for.
    if (_hiddenIndex >= 0) SetEntryEnabledAtIndex(_hiddenIndex, false);
}

void WidgetLeaderboardView::CentreOn(int index) {
    if (auto* list = List(); list != nullptr && index >= 0) list->ForceScrollToIndexCentered(index);
}

void WidgetLeaderboardView::ForceScrollToRank(int rank) {
    // Centres the row above the given rank: 5 centres 4, 0 stays 0, and -1 is ignored by CentreOn.
    CentreOn(rank > 0 ? rank - 1 : rank);
}

void WidgetLeaderboardView::ShowLeaderboard(int oldRank, int newRank, const LeaderboardData& leaderboard,
                                            TournamentEvent& tournament, bool isNeedAnimate, int index) {
    if (auto* list = List()) list->UpdateTheme(true);
    _leaderboardData = leaderboard.data;
    if (oldRank == 0 || newRank == 0) AddOffsetViewPort();
    // A move that is already running is not stopped here. Its calls hold their own ranks, so they
    // can do without _data.
    if (oldRank == -1 || oldRank == newRank || !isNeedAnimate || Animating() || _isAnimateCompleted) {
        FillLeaderboardData(false, oldRank, newRank, true);
        tournament.OnLeaderboardVisited(index);
        // Nothing left to animate: a later TryPlayAnimation does nothing.
        _data.reset();
        return;
    }
    _updateLeaderboardsDuringAnimation = true;
    // The list is not filled here: the rows on show stay as they are, while the working copy
    // already holds the board just passed in.
    _data = PlaceChange::Of(tournament, index);
    CentreOn(_data->OldRank);
}

void WidgetLeaderboardView::TryPlayAnimation() {
    if (!_data || Animating()) return;
    const int oldRank = _data->OldRank;
    const int newRank = _data->NewRank;
    if (oldRank == -1 && newRank == -1) return;

    // Taken before the list is filled or scrolled again, as the copy gets its position from where
    // the row stands now.
    _copy = CreateCopyOfEntry(oldRank);
    if (!_copy) {
        // The row is not on screen: the final standings at once.
        RevertLeaderboardChange(oldRank, newRank);
        ShowData(false);
        ForceScrollToRank(newRank);
        return;
    }
    SetCopyText("Score", std::to_string(_data->NewScore));

    // The player's row is hidden at its old index unless the list is given the new order before
    // the scroll, as for a win of first place or a move down from below it. So 3 -> 7 hides 7 and
    // 4 -> 0 hides 0 in the new order, while 7 -> 3 hides 7 and 0 -> 5 hides 0 in the old one.
    int hide = oldRank;
    if (newRank == 0 || (newRank > oldRank && oldRank != 0)) {
        FillLeaderboardData(false, oldRank, newRank, true);
        if (newRank != 0) {
            ForceScrollToRank(oldRank);
        } else {
            CentreOn(oldRank + 1);
        }
        hide = newRank;
    }
    _hiddenIndex = hide;
    SetEntryEnabledAtIndex(hide, false);
    AddOffsetToMask(newRank == 0 || oldRank == 0);
    if (GetDirectionAnimation(oldRank, newRank) == DirectionAnimation::FirstDown) ForceScrollToRank(oldRank + 2);

    // Must run before _positionChangeAnimation is set: SetAnimating completes an active sequence
    // even when called with true.
    SetAnimating(true);
    OnAnimatingStateChanged.Raise(true);

    // The scroll ends with a neighbour of the new place in the centre: row 2 for 7 -> 3, row 6 for
    // 3 -> 7 and for 0 -> 5, row 1 for 4 -> 0.
    const int offset = newRank >= 1 && oldRank != 0 ? -1 : 1;
    using Engine::Anim::UpdateTime;
    auto sequence = Engine::Anim::Sequence::Create();
    sequence.Join(Engine::Anim::DelayedCall(CopyDelay, [this, newRank] {
                      SetCopyText("RankText", std::to_string(newRank + 1));
                  }).SetUpdate(UpdateTime::Unscaled));
    // The scroll starts at 0.3 s, lasts 1.0 s and so ends at MidPoint; a change to one of these
    // times needs the others to follow. Unscaled time keeps the move going when the game's time
    // scale is 0.
    sequence.Join(
        Engine::Anim::DelayedCall(ScrollDelay, [this, newRank, offset] {
            if (auto* list = List())
                list->AnimateScrollToIndexCentered(newRank + offset, ScrollSeconds).SetUpdate(UpdateTime::Unscaled);
        }).SetUpdate(UpdateTime::Unscaled));
    sequence.Join(Engine::Anim::DelayedCall(MidPoint, [this, oldRank, newRank] {
                      if (_updateLeaderboardsDuringAnimation) {
                          // Centring is off, so that the list stays where the scroll has brought
                          // it.
                          FillLeaderboardData(false, oldRank, newRank, false, false);
                          _updateLeaderboardsDuringAnimation = false;
                      }
                      ApplyNewPosForModifiedEntries(_leaderboardData, oldRank, newRank);
                      ShowData(false);
                  }).SetUpdate(UpdateTime::Unscaled));
    sequence.SetUpdate(UpdateTime::Unscaled);
    sequence.OnComplete([this, oldRank, newRank] {
        // The handle is emptied first, so that SetAnimating below finds no active sequence to
        // complete.
        _positionChangeAnimation = {};
        _updateLeaderboardsDuringAnimation = false;
        _data.reset();
        RevertLeaderboardChange(oldRank, newRank);
        // Cleared before ShowData, which would otherwise switch that row off again.
        _hiddenIndex = -1;
        ShowData(false);
        // When the move ends by itself, Animating() still holds at this point, so a listener that
        // calls ShowLeaderboard gets the final board and not another move.
        OnAnimatingStateChanged.Raise(false);
        SetAnimating(false);
    });
    _positionChangeAnimation = sequence;
}

void WidgetLeaderboardView::RevertLeaderboardChange(int oldRank, int newRank) {
    if (oldRank == -1 || oldRank == newRank) return;
    // The opposite of the Move in FillLeaderboardData. Pos travels with each entry, so the entries
    // must already carry the numbers of the new order.
    Move(_leaderboardData, oldRank, newRank);
}

void WidgetLeaderboardView::SetAnimating(bool isAnimating) {
    _isAnimating = isAnimating;
    if (auto* list = List()) {
        list->StopScroll();
        if (auto* scroll = list->Scroll()) scroll->SetEnabled(!isAnimating);
    }
    if (_positionChangeAnimation.IsActive()) {
        // Completing runs the end of the move, which comes back here.
        auto running = std::exchange(_positionChangeAnimation, {});
        running.CompleteNow();
    }
    // After CompleteNow the nested call has already done the steps below. The copy, the hidden row
    // and the mask edge each have a guard, so the second pass changes nothing.
    if (isAnimating) return;
    if (auto* list = List()) list->StopScroll();
    _isAnimateCompleted = true;
    if (_copy) {
        _copy->SetActive(false);
        Engine::Destroy(*_copy);
        _copy.reset();
    }
    if (_hiddenIndex >= 0) {
        SetEntryEnabledAtIndex(_hiddenIndex, true);
        _hiddenIndex = -1;
    }
    ResetOffsets();
}

void WidgetLeaderboardView::OnDestroy() {
    // The rows go with this object: nothing is rebuilt, only the end of a
    // running move is told, so that the new place still counts as seen.
    auto running = std::exchange(_positionChangeAnimation, {});
    // Killed and not completed, because the sequence's calls hold `this` and would work on rows
    // that are going away.
    running.Kill();
    _copy.reset();
    _hiddenIndex = -1;
    _data.reset();
    _isAnimateCompleted = true;
    // The state is settled before listeners hear of the end, so ShowLeaderboard called from one of
    // them takes the path without a move. Without a running move nothing is raised.
    if (!_isAnimating) return;
    _isAnimating = false;
    OnAnimatingStateChanged.Raise(false);
}

std::shared_ptr<Engine::GameObject> WidgetLeaderboardView::CreateCopyOfEntry(int index) {
    auto* list = List();
    if (list == nullptr || index < 0 || index >= list->Count()) return nullptr;
    auto* row = UI::FindRect(*list, "Row" + std::to_string(index));
    auto* viewport = list->Content() != nullptr ? list->Content()->Parent() : nullptr;
    if (row == nullptr || viewport == nullptr) return nullptr;
    // On screen: the row's span lies within the viewport's.
    const float top = LeaderboardList::RowHeight * static_cast<float>(index) - list->ScrollOffset();
    const float height = static_cast<Engine::UI::RectTransform*>(viewport)->GetRect().height;
    // The test is on the row's middle, so a row up to half cut off at either edge still counts:
    // row 4 in a list scrolled by 4.5 rows passes, by 4.6 rows it does not.
    if (top < -LeaderboardList::RowHeight / 2 || top + LeaderboardList::RowHeight / 2 > height) return nullptr;
    auto* layer = UI::FindObject(*this, "CopyLayer");
    if (layer == nullptr) return nullptr;
    auto copy = Engine::Instantiate(row->GetGameObject(), &layer->GetTransform());
    auto& rect = T::Rect(*copy);
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetSizeDelta({0, LeaderboardList::RowHeight});
    // y runs from the layer's top edge down to the row's middle: a row whose top is two row
    // heights down gets -2.5 row heights.
    rect.SetAnchoredPosition({0, -top - LeaderboardList::RowHeight / 2});
    copy->SetActive(true);
    return copy;
}

void WidgetLeaderboardView::SetCopyText(const char* part, const std::string& text) {
    if (!_copy) return;
    auto* found = UI::FindDeep(_copy->GetTransform(), part);
    if (found == nullptr) return;
    if (auto label = found->GetGameObject().GetComponent<Engine::UI::Text>()) label->SetText(text);
}

void WidgetLeaderboardView::SetEntryEnabledAtIndex(int index, bool enabled) {
    auto* list = List();
    if (list == nullptr) return;
    if (auto* row = UI::FindObject(*list, "Row" + std::to_string(index))) row->SetActive(enabled);
}

void WidgetLeaderboardView::AddOffsetViewPort() {
    auto* list = List();
    if (list == nullptr || _viewPortOffset || list->Content() == nullptr) return;
    auto* viewport = static_cast<Engine::UI::RectTransform*>(list->Content()->Parent());
    if (viewport == nullptr) return;
    // Widened once per view; ResetOffsets does not take this offset back.
    _viewPortOffset = true;
    viewport->SetOffsetMax({viewport->OffsetMax().x, viewport->OffsetMax().y + ViewPortOffset});
}

void WidgetLeaderboardView::AddOffsetToMask(bool isUp) {
    auto* list = List();
    if (list == nullptr || _maskEdge != 0 || list->Content() == nullptr) return;
    auto* viewport = static_cast<Engine::UI::RectTransform*>(list->Content()->Parent());
    if (viewport == nullptr) return;
    // Records which edge moved, for ResetOffsets, and blocks a second shift until then. When first
    // place is involved the top edge has 6 from AddOffsetViewPort and gets 4 more; ResetOffsets
    // brings the 10 back to 6.
    _maskEdge = isUp ? 1 : -1;
    if (isUp) {
        viewport->SetOffsetMax({viewport->OffsetMax().x, viewport->OffsetMax().y + MaskOffset});
    } else {
        viewport->SetOffsetMin({viewport->OffsetMin().x, viewport->OffsetMin().y - MaskOffset});
    }
}

void WidgetLeaderboardView::ResetOffsets() {
    if (_maskEdge == 0) return;
    auto* list = List();
    auto* viewport = list != nullptr && list->Content() != nullptr
                         ? static_cast<Engine::UI::RectTransform*>(list->Content()->Parent())
                         : nullptr;
    if (viewport != nullptr) {
        if (_maskEdge > 0) {
            viewport->SetOffsetMax({viewport->OffsetMax().x, viewport->OffsetMax().y - MaskOffset});
        } else {
            viewport->SetOffsetMin({viewport->OffsetMin().x, viewport->OffsetMin().y + MaskOffset});
        }
    }
    _maskEdge = 0;
}

}  // namespace Quillfern::Tournaments
