#pragma once
// The leaderboards screen's controllers: a shared base over the view type,
// the full screen (play button starts a level, back closes at once) and the
// modal screen (opened over the host's screens: no play, no tutorial, back
// and the background close it with the modal's close transition).
//
// Bind a host (SetHost) before opening; without one the screen shows its
// template only and back still closes it.

#include <functional>
#include <memory>

#include "sdk/tournaments/analytics/tournaments_analytics.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_view.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_settings.h"
#include "sdk/ui/windows/abstract_window_controller.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::Tournaments {

class ILeaderboardsScreenHost;

// What the UI controller reaches of whichever variant is open.
class ILeaderboardsView {
public:
    virtual ~ILeaderboardsView() = default;
    virtual void ProceedTournamentFinished(std::function<void()> completion) = 0;
};

enum class ActionAfterRequest { None = 0, Close = 1, ShowFailPopUp = 2 };

template <typename TView>
class TournamentsLeaderboardsScreenControllerBase : public UI::AbstractWindowController<TView>,
                                                    public UI::IOpen<TournamentUISettings>,
                                                    public ILeaderboardsView {
public:
    [[nodiscard]] std::string ScreenId() const override { return "tournaments_leaderboards"; }
    void SetHost(ILeaderboardsScreenHost* host) { _host = host; }
    void Open(const TournamentUISettings& settings) override { _settings = settings; }
    void ProceedTournamentFinished(std::function<void()> completion) override;
    // A record with a tournament that has at least one leaderboard.
    [[nodiscard]] bool IsSettingsValid() const;
    [[nodiscard]] TournamentsAnalytics::PopupType LeaderboardsType() const { return _leaderboardsType; }
    [[nodiscard]] ActionAfterRequest Action() const { return _action; }
    // For the host: the particle effect's uniform scale and gravity against
    // a reference scale.
    void SetParticleScale(float referenceScale) {
        if (auto* view = this->View()) view->SetParticleScale(referenceScale);
    }
    void SetParticleGravityModifierMultiplier(float referenceScale) {
        if (auto* view = this->View()) view->SetParticleGravityModifierMultiplier(referenceScale);
    }

protected:
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void OnShow(bool playAnimation, UI::Callback onComplete) override;
    void OnHide(bool playAnimation, UI::Callback onComplete) override;

    // The tournament's leaderboards count as visited once the screen shows.
    virtual void MarkLeaderboardsVisited();
    virtual void OnBackButtonLogic() = 0;
    virtual void OnPlayButton(Engine::Rect buttonRect) = 0;
    virtual bool TryShowTutorial();
    // The tutorial when not shown yet, else the open board's avatar promotion.
    void TryShowTutorialOrPromotion();
    // The open board's avatar promotion one frame later, when it is due; the
    // gifts fly onto the prize places when it closes.
    void TryShowPromotionPopup();
    // The open board has a type and an avatar, and its promotion was not shown yet.
    [[nodiscard]] bool CanShowPromotionPopup() const;

    void OnInfoButton();
    void OnBackButton();
    void OnTabButton(int index);
    // A page was opened (by a tab or a swipe).
    void OnTabOpened(int index);
    void SoundClick();
    void ClickAnalytics(TournamentsAnalytics::CloseAction action);
    void OpenAnalytics();
    void Back(std::shared_ptr<UI::IWindowTransition> transition = nullptr);

    ILeaderboardsScreenHost* _host = nullptr;
    TournamentUISettings _settings;
    bool _hasSettings = false;

private:
    void OnRequestDone(bool success);
    void Later(std::function<void()> action);

    TournamentsAnalytics::PopupType _leaderboardsType = TournamentsAnalytics::PopupType::tr_screen;
    ActionAfterRequest _action = ActionAfterRequest::None;
    Core::Subscription _updated, _tabClicked, _tabOpened;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

class TournamentsLeaderboardsScreenController final
    : public TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsScreenView> {
protected:
    void OnBackButtonLogic() override;
    void OnPlayButton(Engine::Rect buttonRect) override;
};

class TournamentsLeaderboardsModalScreenController final
    : public TournamentsLeaderboardsScreenControllerBase<TournamentsLeaderboardsModalScreenView> {
protected:
    void OnBackButtonLogic() override;
    void OnPlayButton(Engine::Rect /*buttonRect*/) override {}
    bool TryShowTutorial() override { return false; }
};

}  // namespace Quillfern::Tournaments
