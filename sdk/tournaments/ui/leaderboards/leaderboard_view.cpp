/*
 * Drives how a leaderboard list shows the player's change of place: rows are filled, the list
 * scrolls, and a lifted copy of the player's row travels from the old place to the new one. For an
 * animated change the data is first put back to the old order, and _reverted records that until
 * the animation ends and the order is restored. Killing a running animation completes it, so its
 * completion handler settles data and flags before the next one starts. The flight of the prize
 * gifts runs as a separate sequence and ends by starting the scroll to the player.
 */
#include "sdk/tournaments/ui/leaderboards/leaderboard_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tweens.h"
#include "sdk/tournaments/integration/tournaments_constants.h"
#include "sdk/tournaments/ui/entries/leaderboard_player_entry_view.h"
#include "sdk/tournaments/ui/finished/tournaments_fly_gift_animation.h"
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"

namespace Quillfern::Tournaments {

namespace Tweens = Engine::UI::Tweens;

// A leaderboard row as the gift flight sees it.
class FlyGiftRow final : public IFlyGiftEntry {
public:
    explicit FlyGiftRow(LeaderboardPlayerEntryView& row) : _row(row) {}
    // The row is looked up through its handle on each call, so a row destroyed during the flight
    // yields a null sprite. The const cast is needed because the interface returns a mutable
    // sprite pointer.
    [[nodiscard]] std::shared_ptr<Engine::Sprite> GetGiftAvatarSprite() const override {
        auto row = _row.Get();
        return row ? std::const_pointer_cast<Engine::Sprite>(row->GetGiftAvatarSprite()) : nullptr;
    }
    // A row that is gone reports the zero vector.
    [[nodiscard]] Engine::Vector3 GetGiftPosition() const override {
        auto row = _row.Get();
        return row ? row->GetGiftPosition() : Engine::Vector3{};
    }
    void AppendGiftAppearAnimation(Engine::Anim::Sequence& sequence) override {
        if (auto row = _row.Get()) row->AppendGiftAppearAnimation(sequence);
    }
    void AppendGiftScaleAnimation(Engine::Anim::Sequence& sequence) override {
        if (auto row = _row.Get()) row->AppendGiftScaleAnimation(sequence);
    }

private:
    Engine::Handle<LeaderboardPlayerEntryView> _row;
};

// Stores the address of the list without owning it. Until this has run, ShowLeaderboard,
// OnLeaderboardUpdated, HideLeaderboard and the other guarded methods return early or do nothing.
void LeaderboardView::Init(LeaderboardList& list, LeaderboardType type, bool animateScore, bool needParticles,
                           std::function<bool()> canAnimate) {
    _list = &list;
    _leaderboardType = type;
    _animateScore = animateScore;
    _needPlayParticlesAnimation = needParticles;
    _canAnimate = std::move(canAnimate);
}

bool LeaderboardView::Animating() const {
    return _list != nullptr && _list->Animating();
}

// Puts the rows into the list, with the player moved back to oldRank when revert is set and both
// ranks pass the check. Every call resets _reverted first, so it is true afterwards only if the
// data really stands in the old order; ScrollToPlayer relies on that.
void LeaderboardView::FillLeaderboardData(const std::vector<LeaderboardUserData>& rows, bool resetScroll, bool revert,
                                          int oldRank, int newRank) {
    if (_list == nullptr) return;
    _reverted = false;
    const int count = static_cast<int>(rows.size());
    // Only the player's own record is moved back, and only within the board.
    const bool valid = oldRank >= 0 && oldRank < count && newRank >= 0 && newRank < count &&
                       rows[static_cast<std::size_t>(newRank)].IsPlayer();
    if (!revert || !valid || oldRank == newRank) {
        _list->SetData(rows, resetScroll, newRank);
        return;
    }
    // The player's row stands at its old place, the rows in between one
    // place towards the new one, each showing the place where it stands.
    auto data = rows;
    // Example with oldRank 5 and newRank 2: the player leaves index 2, the rows at 3, 4 and 5
    // slide to 2, 3 and 4, and the player goes in at 5. Indices 2 to 5 then get their own index as
    // Pos. The insert stays in range even for the last place, because after the erase that index
    // equals the end.
    auto player = data[static_cast<std::size_t>(newRank)];
    data.erase(data.begin() + newRank);
    data.insert(data.begin() + oldRank, std::move(player));
    for (int i = std::min(oldRank, newRank); i <= std::max(oldRank, newRank); ++i)
        data[static_cast<std::size_t>(i)].Pos = i;
    _list->SetData(data, resetScroll, newRank);
    _reverted = true;
}

void LeaderboardView::ShowLeaderboard(const LeaderboardsOpenData& open, const std::vector<LeaderboardUserData>& rows) {
    if (_list == nullptr) return;
    // Completing the old animation has to come before the fill: its handler still reorders and
    // renumbers the data it was started for.
    _positionChangeAnimation.Kill(Engine::Anim::Complete::Yes);
    ResetValues();
    const bool animate = CanPlayScrollAnimation();
    FillLeaderboardData(rows, true, animate, open.OldRank, open.NewRank);
    if (animate) {
        ScrollToPlayer(open);
    } else {
        _list->ForceScrollToIndexCentered(_list->PlayerPos());
    }
}

void LeaderboardView::OnLeaderboardUpdated(int oldRank, int newRank, const std::vector<LeaderboardUserData>& rows) {
    if (_list == nullptr) return;
    _positionChangeAnimation.Kill(Engine::Anim::Complete::Yes);
    // An oldRank below zero also comes through here. The fill then leaves the order alone, and
    // ScrollToPlayer takes the first-visit path to newRank.
    if (oldRank != newRank && CanPlayScrollAnimation()) {
        FillLeaderboardData(rows, false, true, oldRank, newRank);
        // An update carries no seen score: the score does not count up.
        ScrollToPlayer(LeaderboardsOpenData(oldRank, newRank));
        return;
    }
    FillLeaderboardData(rows, false, false, oldRank, newRank);
    if (oldRank != newRank) _list->ForceScrollToIndexCentered(_list->PlayerPos());
}

void LeaderboardView::HideLeaderboard() {
    // The flight's end starts the scroll to the player, which ends next.
    _flyGiftAnimationSequence.Kill(Engine::Anim::Complete::Yes);
    _flyGiftAnimationSequence = {};
    _positionChangeAnimation.Kill(Engine::Anim::Complete::Yes);
    _positionChangeAnimation = {};
    if (_list != nullptr) _list->OnHide();
    ResetValues();
}

void LeaderboardView::ResetValues() {
    if (_list == nullptr) return;
    _list->HideShadow();
    _list->StopScroll();
}

// Picks one of three ways: a scroll from the current position when there is no old rank, a jump
// when the data was not put back, and the rank change otherwise. The animating state is raised
// before the choice, and each way lowers it again when it ends.
void LeaderboardView::ScrollToPlayer(const LeaderboardsOpenData& open, bool delayOnComplete) {
    if (_list == nullptr) return;
    _positionChangeAnimation.Kill(Engine::Anim::Complete::Yes);
    SetScrollAnimating(true);
    if (open.OldRank < 0) {
        PlayFirstVisit(open.NewRank >= 0 ? open.NewRank : _list->PlayerPos(), delayOnComplete);
        return;
    }
    if (!_reverted) {
        ForceScrollToRank(_list->PlayerPos());
        return;
    }
    PlayVisit(open);
}

void LeaderboardView::PlayFirstVisit(int rank, bool delayOnComplete) {
    // A rank below zero, or one the list cannot scroll to with an animation, takes the immediate
    // way, which also clears the animating state.
    if (rank < 0 || !_list->CanAnimateScrollToIndexCentered(rank)) {
        ForceScrollToRank(rank);
        return;
    }
    Engine::Anim::Tween tween = _list->AnimateScrollToIndexCentered(rank, FirstVisitSeconds);
    if (delayOnComplete) {
        // The pause is part of the sequence, so completion comes after it and the list stays
        // marked as animating until then.
        auto sequence = Engine::Anim::Sequence::Create();
        sequence.Append(tween);
        sequence.AppendInterval(FirstVisitDelaySeconds);
        tween = sequence;
    }
    // The callback holds a handle instead of this, so a completion that comes after the view is
    // gone does nothing.
    const Engine::Handle<LeaderboardView> self(*this);
    tween.OnComplete([self] {
        if (auto view = self.Get()) view->OnScrollFinished();
    });
    tween.SetLink(GetGameObject());
    _positionChangeAnimation = tween;
}

void LeaderboardView::OnScrollFinished() {
    SetScrollAnimating(false);
    _positionChangeAnimation = {};
}

void LeaderboardView::PlayVisit(const LeaderboardsOpenData& open) {
    if (open.OldRank == open.NewRank) {
        ForceScrollToRank(open.OldRank);
        return;
    }
    // The old place is brought to the centre first, because the copy is made from the live row
    // there.
    _list->ForceScrollToIndexCentered(open.OldRank);
    auto copy = _list->CreateCopyOfEntry(open.OldRank, false);
    if (copy) {
        PlayRankChangeAnimation(open, std::move(copy));
        return;
    }
    // No live row to lift: the player stands at the new place at once.
    RevertLeaderboardChange(open.OldRank, open.NewRank);
    for (int i = 0; i < _list->Count(); ++i) _list->Data()[static_cast<std::size_t>(i)].Pos = i;
    _list->OnDataUpdated();
    ForceScrollToRank(open.NewRank);
}

// Builds one sequence: the score counts up, a pause, the copy grows while gifts and medals change,
// list and copy move together, and the copy shrinks back. The real row at the old place is
// disabled meanwhile so that the player is not seen twice; OnAnimationCompleted enables it again.
void LeaderboardView::PlayRankChangeAnimation(const LeaderboardsOpenData& open,
                                              std::shared_ptr<LeaderboardPlayerEntryView> copy) {
    _copy = std::move(copy);
    auto& lifted = *_copy;
    const int oldRank = open.OldRank;
    const int newRank = open.NewRank;
    const int diff = std::abs(newRank - oldRank);
    _list->SetEntryEnabledAtIndex(oldRank, false);
    const auto curve = Constants::DefaultAnimationCurve;
    auto sequence = Engine::Anim::Sequence::Create();
    const Engine::Handle<LeaderboardPlayerEntryView> copyHandle(lifted);
    if (_animateScore && open.OldScore >= 0 && open.NewScore >= 0) {
        const std::int32_t to = open.NewScore;
        lifted.SetScore(open.OldScore, to);
        // The time grows with the number of points gained or lost and is capped at
        // ScoreMaxSeconds, so a large jump does not hold up the rest.
        const float seconds =
            std::min(static_cast<float>(std::abs(to - open.OldScore)) * ScorePointSeconds, ScoreMaxSeconds);
        auto count = Engine::Anim::Float(static_cast<float>(open.OldScore), static_cast<float>(to), seconds,
                                         [copyHandle, to](float value) {
                                             if (auto row = copyHandle.Get())
                                                 row->SetScore(static_cast<std::int32_t>(std::lround(value)), to);
                                         });
        count.SetEase(Engine::Anim::Ease::OutSine);
        sequence.Append(count);
    }
    // With more than one place to cross, the rows are renumbered before the movement starts. A
    // change of one place is renumbered later, by the callback in AppendViewsFadeAnimation.
    if (diff > 1) {
        ApplyNewPosForModifiedEntries(_list->Data(), oldRank, newRank);
        _list->OnDataUpdated();
    }
    sequence.AppendInterval(PauseSeconds);
    sequence.Append(Tweens::Scale(lifted.GetTransform(), LiftedScale, ScaleUpSeconds));
    sequence.SetEase(curve);
    AppendViewsFadeAnimation(open, lifted, sequence);
    const float moveSeconds = diff == 1 ? MoveOneSeconds : MoveManySeconds;
    // Where the copy stands once the list is centred on the new place.
    const float copyY = lifted.Rt()->AnchoredPosition().y;
    // Shifts the copy by the distance between the old row's present position and the new row's
    // position after centring. With copyY 200, a centred position of 50 and a present position of
    // 90, the target is 200 + 50 - 90 = 160.
    const float targetY =
        copyY + _list->GetAnchoredPositionForIndexCentered(newRank) - _list->ViewportYOfIndex(oldRank);
    sequence.Append(_list->AnimateEntryMovement(oldRank, newRank, moveSeconds));
    sequence.SetEase(curve);
    // Joined to the list's movement with the same duration, so both arrive together; a shift of
    // 0.001 or less gets no tween.
    if (std::fabs(copyY - targetY) > 0.001f) sequence.Join(Tweens::AnchorPosY(*lifted.Rt(), targetY, moveSeconds));
    sequence.Append(Tweens::Scale(lifted.GetTransform(), 1.0f, ScaleDownSeconds));
    sequence.SetEase(curve);
    const Engine::Handle<LeaderboardView> self(*this);
    sequence.OnComplete([self, open] {
        if (auto view = self.Get()) view->OnAnimationCompleted(open);
    });
    sequence.SetLink(GetGameObject());
    _positionChangeAnimation = sequence;
}

// Joins the gift and medal changes to the growing of the copy, which must be the last step
// appended before this call.
void LeaderboardView::AppendViewsFadeAnimation(const LeaderboardsOpenData& open, LeaderboardPlayerEntryView& copy,
                                               Engine::Anim::Sequence& sequence) {
    const int diff = std::abs(open.NewRank - open.OldRank);
    auto* next = _list->Entry(open.NewRank);
    // For a change of one place, the row that comes into a gift gets the true flag. If places 0 to
    // 2 have gifts and the player climbs from 3 to 2, this is true for the copy; on a fall from 2
    // to 3 the flag for the passed row is true instead.
    const bool nextTakesGift = next != nullptr && next->HasGiftToReceive() && !copy.HasGiftToReceive();
    sequence.Join(
        copy.CreateGiftStateChangeAnimation(_leaderboardType, open.NewRank, diff > 1 || (diff == 1 && nextTakesGift)));
    sequence.Join(copy.CreateMedalStateChangeAnimation(open.NewRank, diff > 1));
    if (diff != 1 || next == nullptr) return;
    // The two rows swap places: the one passed takes the player's old looks.
    sequence.Join(next->CreateGiftStateChangeAnimation(_leaderboardType, open.OldRank,
                                                       !next->HasGiftToReceive() && copy.HasGiftToReceive()));
    sequence.Join(next->CreateMedalStateChangeAnimation(open.OldRank, false));
    const Engine::Handle<LeaderboardView> self(*this);
    const int oldRank = open.OldRank;
    const int newRank = open.NewRank;
    // Runs after the joined changes and before the list moves, since the caller appends the
    // movement later.
    sequence.AppendCallback([self, oldRank, newRank] {
        auto view = self.Get();
        if (!view || view->_list == nullptr) return;
        ApplyNewPosForModifiedEntries(view->_list->Data(), oldRank, newRank);
        view->_list->OnDataUpdated();
    });
}

// Undoes the move made by FillLeaderboardData, taking the player from oldRank to newRank. Clearing
// _reverted keeps a second call from moving the row again. Pos values are left as they are, so the
// callers renumber afterwards.
void LeaderboardView::RevertLeaderboardChange(int oldRank, int newRank) {
    if (!_reverted || oldRank < 0 || oldRank == newRank) return;
    auto& data = _list->Data();
    auto player = data[static_cast<std::size_t>(oldRank)];
    data.erase(data.begin() + oldRank);
    data.insert(data.begin() + newRank, std::move(player));
    _list->SetPlayerPos(newRank);
    _reverted = false;
}

void LeaderboardView::OnAnimationCompleted(const LeaderboardsOpenData& open) {
    Engine::Vector3 at{};
    if (_copy) {
        // The position is read before the copy is destroyed, because the particles are raised
        // there at the end.
        at = _copy->GetTransform().Position();
        auto& object = _copy->GetGameObject();
        object.SetActive(false);
        Engine::Destroy(object);
        _copy.reset();
    }
    SetScrollAnimating(false);
    _positionChangeAnimation = {};
    RevertLeaderboardChange(open.OldRank, open.NewRank);
    // Every row between shows its own place again, also where no row was
    // renumbered on the way (no live row at the new place).
    auto& data = _list->Data();
    const int last = std::min(std::max(open.OldRank, open.NewRank), _list->Count() - 1);
    for (int i = std::max(0, std::min(open.OldRank, open.NewRank)); i <= last; ++i)
        data[static_cast<std::size_t>(i)].Pos = i;
    _list->SetEntryEnabledAtIndex(open.OldRank, true);
    _list->OnDataUpdated();
    PlayParticlesAnimation(at, open);
}

void LeaderboardView::PlayParticlesAnimation(Engine::Vector3 at, const LeaderboardsOpenData& open) {
    // A smaller rank is a better one: going from 5 to 2 raises the event, going from 2 to 5 does
    // not.
    if (_needPlayParticlesAnimation && open.NewRank < open.OldRank) OnParticles.Raise(at);
}

// True only if every prize row has its avatar picture. With no prize rows it is also true, and
// PlayFlyGiftAnimation then returns an empty tween.
bool LeaderboardView::CanPlayFlyGiftAnimation() const {
    if (_list == nullptr) return false;
    const auto rows = _list->GetPrizesElements();
    return std::all_of(rows.begin(), rows.end(),
                       [](const LeaderboardPlayerEntryView* row) { return row->HasGiftAvatarSprite(); });
}

// Chains the flight, a scroll past the prize places and finally the scroll to the player. The
// flight gets plain pointers to the row wrappers, so _flyRows has to keep them alive until the
// sequence completes.
Engine::Anim::Tween LeaderboardView::PlayFlyGiftAnimation(TournamentsFlyGiftAnimation& flight, int sortingOrder,
                                                          int prizePlaces) {
    _flyGiftAnimationSequence.Kill(Engine::Anim::Complete::Yes);
    _flyGiftAnimationSequence = {};
    _flyRows.clear();
    if (_list == nullptr) return {};
    const auto rows = _list->GetPrizesElements();
    if (rows.empty()) return {};
    std::vector<IFlyGiftEntry*> entries;
    for (auto* row : rows) {
        _flyRows.push_back(std::make_shared<FlyGiftRow>(*row));
        entries.push_back(_flyRows.back().get());
    }
    SetScrollAnimating(true);
    auto sequence = flight.CreateFlyAnimation(entries, sortingOrder);
    // The list runs down to the end of the prize places once the gifts landed.
    const Engine::Handle<LeaderboardList> list(*_list);
    sequence.AppendCallback([list, prizePlaces] {
        if (auto live = list.Get()) (void)live->AnimateScrollToIndexBottomed(prizePlaces + 1, FlyScrollSeconds);
    });
    // The callback starts the scroll without waiting for it; this interval of the same length
    // holds back completion until the scroll has had its time.
    sequence.AppendInterval(FlyScrollSeconds);
    const Engine::Handle<LeaderboardView> self(*this);
    sequence.OnComplete([self] {
        auto view = self.Get();
        if (!view) return;
        view->_flyGiftAnimationSequence = {};
        view->_flyRows.clear();
        view->SetScrollAnimating(false);
        // The old rank of -1 selects the first-visit scroll. It comes after the animating state is
        // lowered, because ScrollToPlayer raises it anew.
        if (view->_list != nullptr) view->ScrollToPlayer(LeaderboardsOpenData(-1, view->_list->PlayerPos()));
    });
    sequence.SetLink(GetGameObject());
    _flyGiftAnimationSequence = sequence;
    return sequence;
}

void LeaderboardView::UpdateTheme() {
    if (_list != nullptr) _list->UpdateTheme(false);
}

void LeaderboardView::HidePopovers() {
    if (_list != nullptr) _list->HidePopovers();
}

void LeaderboardView::ForceScrollToRank(int rank) {
    _list->ForceScrollToIndexCentered(rank);
    SetScrollAnimating(false);
    _positionChangeAnimation = {};
}

// Listeners are notified on each call, even when the value has not changed or no list is set.
void LeaderboardView::SetScrollAnimating(bool animating) {
    if (_list != nullptr) _list->SetAnimating(animating);
    OnAnimatingStateChanged.Raise();
}

}  // namespace Quillfern::Tournaments
