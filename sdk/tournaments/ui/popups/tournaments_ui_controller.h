#pragma once
// TournamentsUiController: the tournaments module's one way into the host's
// windows. It decides which tournament window opens on a banner click, a
// widget click, a deep link or a host transition; keeps the one popup the
// module wants to show but may not show yet (the last request wins) and asks
// the host for a chance to show it; owns the popup handlers; and keeps the
// first-time flags of "ui_data". Silent tournaments and tournaments without
// installed bundle data never open anything. Main thread only.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "sdk/core/event.h"
#include "sdk/tournaments/event/tournaments_event_services.h"
#include "sdk/tournaments/integration/tournaments_enums.h"
#include "sdk/tournaments/ui/popups/pop_up_type_handlers.h"
#include "sdk/ui/widgets/widget_types.h"

namespace Quillfern::UI {
class IWindowTransition;
class WindowsManager;
}  // namespace Quillfern::UI

namespace Quillfern::Tournaments {

class ITournamentsScreens;
class ITournamentsUiModule;
class TournamentsInitializationData;
class TournamentsLocalizationController;
class TournamentsSettings;
class TournamentsUiWidgetsProvider;
class TournamentsUiDataWrapper;
struct TournamentsAvatarInfo;

class TournamentsUiController final : public ITournamentsEventUi {
public:
    using Transition = std::shared_ptr<UI::IWindowTransition>;
    using OpenedCallback = std::function<void(const std::string& tournamentName)>;

    // Registers the handler of every PopUpType, opens "ui_data" (in
    // `directory`, by default the module's folder) and follows the app's
    // session starts. The module, the screens and the host data outlive it.
    // `localization` may be null (the win-screen card then has no texts).
    TournamentsUiController(ITournamentsUiModule& module, ITournamentsScreens& screens,
                            std::shared_ptr<TournamentsInitializationData> data,
                            std::shared_ptr<const TournamentsSettings> settings,
                            TournamentsLocalizationController* localization = nullptr,
                            const std::string& directory = {});
    ~TournamentsUiController() override;
    TournamentsUiController(const TournamentsUiController&) = delete;
    TournamentsUiController& operator=(const TournamentsUiController&) = delete;

    // The host's windows manager with the installed bundle's screen settings
    // added; null when the host lends none.
    [[nodiscard]] UI::WindowsManager* WindowsManager() const;
    // A current, not silent tournament with installed bundle data.
    [[nodiscard]] bool CanShowUi() const;
    [[nodiscard]] bool IsTutorialPopUpShown() const;
    [[nodiscard]] bool IsBannerShown() const;
    [[nodiscard]] bool IsOnTournamentsScreen() const { return _isOnTournamentsScreen; }

    // Banner, deep link ("deeplink" placement) and host transitions: false for
    // no, a silent or a pending tournament. By the tournament's state it opens
    // the calibration screen, the leaderboards, the loading screen with a
    // "click" request, or the no-internet popup; one tournaments screen at a
    // time. `opened` runs with the tournament's name before a screen of an
    // active tournament opens.
    bool OpenCurrentTournamentInfoScreen(const OpenedCallback& opened, const std::optional<std::string>& placement,
                                         bool sendRequest, Transition transition);
    void OnBannerClicked();
    // The promo widget's button and the progress widget's see-all button.
    void OnWidgetClicked();
    void OpenLeaderboardWithClientTransition(Transition transition);
    // The win screen's tournament card for the game mode; none unless the
    // UI can show the current tournament and it is active.
    [[nodiscard]] std::optional<Ui::Widgets::QuillWidgetDataPair> GetWinScreenWidget(int gameMode) const;

    // ITournamentsEventUi.
    void RequestPopUp(PopUpType type) override { RequestShowPopUp(type); }
    // The end of a tournament goes through an open leaderboards screen; at once when forced,
    // else it waits as the pending popup.
    void ProceedEventFinish(bool force) override;

    void RequestShowPopUp(PopUpType type);
    bool TryShowPendingPopUp(std::function<void()> onClosed);
    void ShowFinishPopUp();
    bool ShowPopUp_Internal(PopUpType type, std::function<void()> onClosed);
    [[nodiscard]] bool HasPendingPopUp() const { return _isShowPopUpRequested; }
    [[nodiscard]] PopUpType PendingPopUp() const { return _requestedPopUpType; }

    void ShowTutorialPopUp();
    // The avatars promotion shows once per board type.
    [[nodiscard]] bool CanShowPromotionPopup(LeaderboardType type) const;
    void ShowPromotionPopup(LeaderboardType type, const TournamentsAvatarInfo& avatar, std::function<void()> onClose);
    [[nodiscard]] bool IsShowingPromotionPopup() const;

    [[nodiscard]] static bool ShouldLoadBannerFromList(const std::string& bannerType) { return !bannerType.empty(); }
    // The first banner ever shown on this device: sets the flag, writes
    // "ui_data" and raises OnBannerHasBeenShown; nothing afterwards.
    void OnBannerShown();
    void OnBannerFocusChanged(bool focus);
    void CloseTournamentsScreen() { _isOnTournamentsScreen = false; }
    // Locks and frees the host's autorotation.
    void DisableAutorotation() const;
    void EnableAutorotation() const;

    Core::Event<> OnBannerHasBeenShown;

private:
    void OnSessionStateChanged(bool started);
    [[nodiscard]] std::optional<std::string> GetPlacement() const;
    void OpenCalibrationScreen(const std::optional<std::string>& placement, Transition transition);
    void OpenLeaderboardsScreen(const TournamentUISettings& settings, bool modal, Transition transition);
    void OpenLoadingScreen(const std::optional<std::string>& placement);
    void ActiveBranch(const std::shared_ptr<TournamentEvent>& tournament, const OpenedCallback& opened,
                      const std::optional<std::string>& placement, bool sendRequest, Transition transition);
    void FinishedBranch(const std::shared_ptr<TournamentEvent>& tournament,
                        const std::optional<std::string>& placement);

    ITournamentsUiModule& _module;
    ITournamentsScreens& _screens;
    std::shared_ptr<TournamentsInitializationData> _data;
    std::shared_ptr<const TournamentsSettings> _settings;
    PopUpHandlerContext _context;
    std::map<PopUpType, std::unique_ptr<PopUpTypeHandlerBase>> _popUpTypeHandlers;
    std::shared_ptr<TournamentsUiDataWrapper> _uiDataWrapper;
    std::unique_ptr<TournamentsUiWidgetsProvider> _widgets;
    bool _isOnTournamentsScreen = false;
    bool _isShowPopUpRequested = false;
    PopUpType _requestedPopUpType = PopUpType::CalibrationPassed;
    Core::Subscription _sessionToken;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Quillfern::Tournaments
