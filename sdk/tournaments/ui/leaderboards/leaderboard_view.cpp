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
#include "sdk/tournaments/ui/leaderboards/leaderboard_list.h"

namespace Quillfern::Tournaments {

namespace Tweens = Engine::UI::Tweens;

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
    _positionChangeAnimation.Kill(Engine::Anim::Complete::Yes);
    _list->StopScroll();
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
    _positionChangeAnimation.Kill(Engine::Anim::Complete::Yes);
    _positionChangeAnimation = {};
    if (_list != nullptr) _list->OnHide();
}

void LeaderboardView::ScrollToPlayer(const LeaderboardsOpenData& open) {
    if (_list == nullptr) return;
    _positionChangeAnimation.Kill(Engine::Anim::Complete::Yes);
    SetScrollAnimating(true);
    if (open.OldRank < 0 || !_reverted) {
        ForceScrollToRank(_list->PlayerPos());
        return;
    }
    PlayVisit(open);
}

void LeaderboardView::PlayVisit(const LeaderboardsOpenData& open) {
    if (open.OldRank == open.NewRank) {
        ForceScrollToRank(open.OldRank);
        return;
    }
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
    const float targetY =
        copyY + _list->GetAnchoredPositionForIndexCentered(newRank) - _list->ViewportYOfIndex(oldRank);
    sequence.Append(_list->AnimateEntryMovement(oldRank, newRank, moveSeconds));
    sequence.SetEase(curve);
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

void LeaderboardView::AppendViewsFadeAnimation(const LeaderboardsOpenData& open, LeaderboardPlayerEntryView& copy,
                                               Engine::Anim::Sequence& sequence) {
    const int diff = std::abs(open.NewRank - open.OldRank);
    auto* next = _list->Entry(open.NewRank);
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
    sequence.AppendCallback([self, oldRank, newRank] {
        auto view = self.Get();
        if (!view || view->_list == nullptr) return;
        ApplyNewPosForModifiedEntries(view->_list->Data(), oldRank, newRank);
        view->_list->OnDataUpdated();
    });
}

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
    if (_needPlayParticlesAnimation && open.NewRank < open.OldRank) OnParticles.Raise(at);
}

void LeaderboardView::ForceScrollToRank(int rank) {
    _list->ForceScrollToIndexCentered(rank);
    SetScrollAnimating(false);
    _positionChangeAnimation = {};
}

void LeaderboardView::SetScrollAnimating(bool animating) {
    if (_list != nullptr) _list->SetAnimating(animating);
    OnAnimatingStateChanged.Raise();
}

}  // namespace Quillfern::Tournaments
