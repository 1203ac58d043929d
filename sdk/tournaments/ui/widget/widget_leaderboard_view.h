#pragma once
// WidgetLeaderboardView: the widget's mini leaderboard: the rows around the
// player in a small scrolling list, first in the order the player last saw,
// and the move of the player's row from that place to the new one. The
// move: a floating copy of the player's row stays where the row stood and
// takes the new place number while the list scrolls under it (1.0 s from
// 0.3 s, unscaled time); at 1.3 s the rows get their new numbers and the
// list its new order. Ranks are board indices (0 = first place, -1 none).

#include <memory>
#include <optional>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/behaviour.h"
#include "sdk/core/event.h"
#include "sdk/tournaments/model/leaderboard_records.h"

namespace Engine {
class GameObject;
}

namespace Quillfern::Tournaments {

class LeaderboardList;
class TournamentEvent;

class WidgetLeaderboardView final : public Engine::Behaviour {
public:
    static constexpr float CopyDelay = 0.01f;
    static constexpr float ScrollDelay = 0.3f;
    static constexpr float ScrollSeconds = 1.0f;
    static constexpr float MidPoint = 1.3f;
    // How far the list's viewport and mask edges move out.
    static constexpr float ViewPortOffset = 6;
    static constexpr float MaskOffset = 4;

    // A change of the player's place on one board, as last seen and now.
    struct PlaceChange {
        int OldRank = -1;
        int OldScore = -1;
        int NewRank = -1;
        int NewScore = -1;
        [[nodiscard]] static PlaceChange Of(TournamentEvent& tournament, int index);
    };

    // The kind of a move of the player's row (only a loss of first place,
    // FirstDown, is played differently).
    enum class DirectionAnimation { FirstUp = 0, FirstDown = 1, OtherUp = 2, OtherDown = 3 };
    [[nodiscard]] static DirectionAnimation GetDirectionAnimation(int oldRank, int newRank);

    WidgetLeaderboardView() = default;
    WidgetLeaderboardView(const WidgetLeaderboardView& other) : Engine::Behaviour(other) {}

    // The list in the order the player last saw, scrolled to the old place.
    void Init(int oldRank, int newRank, const LeaderboardData& leaderboard);
    // Shows the board: final at once, or (with a change to animate) in the
    // old order, centred on the old place, waiting for TryPlayAnimation.
    void ShowLeaderboard(int oldRank, int newRank, const LeaderboardData& leaderboard, TournamentEvent& tournament,
                         bool isNeedAnimate, int index);
    void TryPlayAnimation();
    // Ending (false) completes a running move; later shows never animate.
    void SetAnimating(bool isAnimating);
    [[nodiscard]] bool Animating() const { return _isAnimating; }

    Core::Event<bool> OnAnimatingStateChanged;

    // What the list shows, for the face and its tests.
    [[nodiscard]] LeaderboardList* List();
    [[nodiscard]] Engine::GameObject* FloatingCopy() const { return _copy.get(); }
    [[nodiscard]] int HiddenIndex() const { return _hiddenIndex; }
    // +1 top edge moved, -1 bottom edge, 0 none.
    [[nodiscard]] int MovedMaskEdge() const { return _maskEdge; }
    [[nodiscard]] const std::vector<LeaderboardUserData>& WorkingCopy() const { return _leaderboardData; }

protected:
    void OnDestroy() override;

private:
    void FillLeaderboardData(bool resetScroll, int oldRank, int newRank, bool isForce, bool centre = true);
    void ForceScrollToRank(int rank);
    void RevertLeaderboardChange(int oldRank, int newRank);
    void ShowData(bool resetScroll);
    void CentreOn(int index);
    [[nodiscard]] std::shared_ptr<Engine::GameObject> CreateCopyOfEntry(int index);
    void SetEntryEnabledAtIndex(int index, bool enabled);
    void AddOffsetViewPort();
    void AddOffsetToMask(bool isUp);
    void ResetOffsets();
    void SetCopyText(const char* part, const std::string& text);

    LeaderboardList* _list = nullptr;
    std::vector<LeaderboardUserData> _leaderboardData;
    bool _updateLeaderboardsDuringAnimation = false;
    std::optional<PlaceChange> _data;
    Engine::Anim::Tween _positionChangeAnimation;
    std::shared_ptr<Engine::GameObject> _copy;
    int _hiddenIndex = -1;
    int _maskEdge = 0;
    bool _viewPortOffset = false;
    bool _isAnimating = false;
    bool _isAnimateCompleted = false;
};

}  // namespace Quillfern::Tournaments
