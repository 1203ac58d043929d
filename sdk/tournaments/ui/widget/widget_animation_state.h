#pragma once
// WidgetAnimationState: the widget's mini-leaderboard face for a ranked
// player: the small leaderboard around the player (WidgetLeaderboardView),
// a loader, and a no-internet group whose retry button asks the service
// again ("click") and judges the connection after five seconds of game time.
// While the player's row moves the host's orientation stays locked.

#include <functional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/callback_list.h"
#include "engine/core/routine.h"
#include "sdk/core/event.h"
#include "sdk/core/subscription.h"
#include "sdk/tournaments/integration/tournaments_enums.h"
#include "sdk/tournaments/ui/entries/player_entry_config.h"
#include "sdk/tournaments/ui/leaderboards/medal_badges.h"
#include "sdk/tournaments/ui/widget/i_tournaments_widget_state.h"

namespace Engine {
class GameObject;
namespace UI {
class Button;
class LayoutElement;
class Text;
}  // namespace UI
}  // namespace Engine

namespace Quillfern::Tournaments {

class WidgetLeaderboardView;

class WidgetAnimationState final : public Engine::Behaviour, public ITournamentsWidgetState {
public:
    static constexpr float _Loader_Time = 5.0f;
    static constexpr float _MinWightRetryButton = 72;
    static constexpr float _MaxWightRetryButton = 110;
    static constexpr float _OffsetWightRetryButton = 20;

    enum class WidgetState { Show = 0, NoInternet = 1, Loading = 2 };

    WidgetAnimationState() = default;
    WidgetAnimationState(const WidgetAnimationState& other)
        : Engine::Behaviour(other),
          _ranksInfo(other._ranksInfo),
          _isPlayAnimation(other._isPlayAnimation),
          _type(other._type) {}

    [[nodiscard]] float PreferredHeight() const override;
    [[nodiscard]] float MinHeight() const override;
    void Init(ITournamentsWidgetHost* host) override;
    void SetWaitingForUpdate(bool /*isWaiting*/) override {}
    void UpdateState(TournamentEvent& tournament) override;
    void SetEnabled(bool isEnabled) override;

    void Subscribe();
    void Unsubscribe();
    // Stops the retry and completes a running move.
    void Hide();
    void SetWidgetParameters(bool isPlayAnimation, LeaderboardType type);
    // The look of each medal class on the rows' place badges (template data).
    void SetRanksInfo(std::vector<RankInfo> ranksInfo) { _ranksInfo = std::move(ranksInfo); }
    [[nodiscard]] int LeaderboardIndex() const { return _type == LeaderboardType::total_score ? 0 : 1; }
    void InitLeaderboard();
    void TryPlayAnimation();
    void ShowNoInternet();
    // The retry button's click.
    void TryConnect();
    // The retry caption's width plus a margin, kept within 72 to 110 (the
    // caption shrinks to fit at the maximum).
    void SetWightRetryButton();

    [[nodiscard]] WidgetState State() const { return _state; }
    [[nodiscard]] WidgetLeaderboardView* Leaderboard() const { return _leaderboard; }
    [[nodiscard]] bool IsRetrying() const { return _tryConnectRoutine.IsRunning(); }

    Core::Event<bool> OnAnimatingStateChanged;
    // true once the place change was shown, false when the no-internet group shows.
    Core::Event<bool> OnEndStateChanged;

protected:
    void OnDestroy() override;

private:
    void SetState(WidgetState state);
    void ShowLeaderboard();
    void ConfigureLeaderboard(LeaderboardType type);
    // The rows' shared settings for a board that wins `trophies`: the
    // widget's colours and medal looks, the texts and the screen's sorting.
    [[nodiscard]] PlayerEntryConfig CreatePlayerEntryConfig(const std::vector<TrophyInfo>& trophies, int rows) const;
    void SendAnalytics(bool isAnim, bool isRetryClick);
    void OnAnimatingStateChange(bool isAnimate);
    void StopRetry();
    Engine::Routine TryConnectRoutine();
    Engine::Routine LoadingRoutine();

    ITournamentsWidgetHost* _host = nullptr;
    WidgetLeaderboardView* _leaderboard = nullptr;
    std::vector<RankInfo> _ranksInfo = DefaultRanksInfo();
    Engine::GameObject* _liderboardGO = nullptr;
    Engine::GameObject* _loaderGO = nullptr;
    Engine::GameObject* _noInternetGO = nullptr;
    Engine::UI::Button* _retryButton = nullptr;
    Engine::UI::Text* _textRetry = nullptr;
    Engine::UI::LayoutElement* _layoutElementRetry = nullptr;
    Engine::UI::LayoutElement* _layoutElement = nullptr;
    bool _isLeaderboardInit = false;
    Engine::RoutineHandle _tryConnectRoutine;
    bool _isWidgetShown = false;
    bool _isPlayAnimation = false;
    LeaderboardType _type = LeaderboardType::total_score;
    WidgetState _state = WidgetState::Show;
    Engine::CallbackList<>::Token _retryToken = 0;
    Core::Subscription _animatingSubscription;
    Core::Subscription _languageSubscription;
};

}  // namespace Quillfern::Tournaments
