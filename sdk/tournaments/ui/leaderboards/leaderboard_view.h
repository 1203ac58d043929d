#pragma once
// LeaderboardView: the behaviour of one leaderboard page over its
// LeaderboardList (on the same object). It keeps the player's row in sight:
// the page opens centred on it, and when the player's place changed since
// the page was last seen the place change plays: the player's row is lifted
// out as a copy laid over the list, its score counts up (modal screen only),
// the rows it passes are renumbered and slide aside while the copy travels
// to the new place, the copy settles and the row takes its place again.
// After a climb the page asks for particles at the copy's position.
//
// While the page animates the list takes no drags; hiding the page
// completes a running place change at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/vector.h"
#include "sdk/tournaments/integration/tournaments_enums.h"
#include "sdk/tournaments/model/leaderboard_records.h"
#include "sdk/tournaments/ui/leaderboards/leaderboards_open_data.h"

namespace Quillfern::Tournaments {

class FlyGiftRow;
class LeaderboardList;
class LeaderboardPlayerEntryView;
class TournamentsFlyGiftAnimation;

class LeaderboardView final : public Engine::Behaviour {
public:
    // The scale the lifted row grows to, and the step times in seconds.
    static constexpr float LiftedScale = 1.02f;
    static constexpr float PauseSeconds = 0.3f;
    static constexpr float ScaleUpSeconds = 0.4f;
    static constexpr float ScaleDownSeconds = 0.3f;
    static constexpr float MoveOneSeconds = 0.6f;
    static constexpr float MoveManySeconds = 1.0f;
    // The count-up of the lifted row's score, eased OutSine: per point, and at most.
    static constexpr float ScorePointSeconds = 0.25f;
    static constexpr float ScoreMaxSeconds = 2.0f;
    // The scroll to the player on a first visit, and the wait after it when asked.
    static constexpr float FirstVisitSeconds = 1.0f;
    static constexpr float FirstVisitDelaySeconds = 1.0f;
    // Each of the two runs of the list after the gifts landed.
    static constexpr float FlyScrollSeconds = 1.0f;

    // `canAnimate` tells whether a place change may play now (none: always).
    void Init(LeaderboardList& list, LeaderboardType type, bool animateScore, bool needParticles,
              std::function<bool()> canAnimate);
    // The page becomes the open one: shows `rows`, centred on the player,
    // playing the place change of `open` when it may.
    void ShowLeaderboard(const LeaderboardsOpenData& open, const std::vector<LeaderboardUserData>& rows);
    // A new copy of the board while the page is open; the scroll stays
    // unless the player's place changed.
    void OnLeaderboardUpdated(int oldRank, int newRank, const std::vector<LeaderboardUserData>& rows);
    // The page stops being the open one: a running place change completes.
    void HideLeaderboard();
    // Centres the player's row, through the place change of `open` when its
    // ranks differ. On a first visit (no seen place) the list scrolls there
    // in 1 s (then waits 1 s more with `delayOnComplete`); when it stands
    // there already nothing moves.
    void ScrollToPlayer(const LeaderboardsOpenData& open, bool delayOnComplete = false);

    // Every prize row in sight has its gift's picture (also true without
    // prize rows).
    [[nodiscard]] bool CanPlayFlyGiftAnimation() const;
    // The gifts of the prize rows in sight fly in (`flight`, drawn from
    // `sortingOrder` up), the list runs down to the row after the last of the
    // board's `prizePlaces` in 1 s and then back to the player in 1 s. An
    // empty sequence when no row waits for a gift.
    Engine::Anim::Tween PlayFlyGiftAnimation(TournamentsFlyGiftAnimation& flight, int sortingOrder, int prizePlaces);
    [[nodiscard]] bool IsFlyAnimationPlaying() const { return _flyGiftAnimationSequence.IsPlaying(); }
    // The current theme's row colours on every live row.
    void UpdateTheme();
    void HidePopovers();

    [[nodiscard]] bool Animating() const;
    // The running place change (empty when none).
    [[nodiscard]] const Engine::Anim::Tween& PositionChangeAnimation() const { return _positionChangeAnimation; }
    // The lifted copy of the player's row while a place change runs.
    [[nodiscard]] LeaderboardPlayerEntryView* Copy() const { return _copy.get(); }

    // After a climb, with particles wanted: the copy's world position.
    Engine::CallbackList<Engine::Vector3> OnParticles;
    Engine::CallbackList<> OnAnimatingStateChanged;

private:
    void FillLeaderboardData(const std::vector<LeaderboardUserData>& rows, bool resetScroll, bool revert, int oldRank,
                             int newRank);
    void PlayFirstVisit(int rank, bool delayOnComplete);
    void OnScrollFinished();
    void PlayVisit(const LeaderboardsOpenData& open);
    void PlayParticlesAnimation(Engine::Vector3 at, const LeaderboardsOpenData& open);
    void PlayRankChangeAnimation(const LeaderboardsOpenData& open, std::shared_ptr<LeaderboardPlayerEntryView> copy);
    void AppendViewsFadeAnimation(const LeaderboardsOpenData& open, LeaderboardPlayerEntryView& copy,
                                  Engine::Anim::Sequence& sequence);
    void RevertLeaderboardChange(int oldRank, int newRank);
    void OnAnimationCompleted(const LeaderboardsOpenData& open);
    void ForceScrollToRank(int rank);
    // The top shadow hides at once and the list's scroll movement stops.
    void ResetValues();
    void SetScrollAnimating(bool animating);
    [[nodiscard]] bool CanPlayScrollAnimation() const { return !_canAnimate || _canAnimate(); }

    LeaderboardList* _list = nullptr;
    LeaderboardType _leaderboardType = LeaderboardType::None;
    bool _animateScore = false;
    bool _needPlayParticlesAnimation = false;
    std::function<bool()> _canAnimate;
    // The player's record stands at its old place in the list's data.
    bool _reverted = false;
    std::shared_ptr<LeaderboardPlayerEntryView> _copy;
    Engine::Anim::Tween _positionChangeAnimation;
    Engine::Anim::Tween _flyGiftAnimationSequence;
    // The fly-in's rows, kept for the sequence's life.
    std::vector<std::shared_ptr<FlyGiftRow>> _flyRows;
};

}  // namespace Quillfern::Tournaments
