#pragma once
// TournamentsFinishScreens: the calibration screen and the popups that
// close a tournament step (calibration finished, next time, medals,
// avatars) behind the UI controller's ITournamentsScreens. It binds the
// host, the settings and the popup services to each window before opening
// it. The windows it does not make (leaderboards, tutorial, promotion) go to `others`
// when the host composes one in; without it they do nothing (a promotion's
// close step still runs).

#include <memory>

#include "sdk/tournaments/ui/popups/i_tournaments_screens.h"

namespace Quillfern::Tournaments {

class ICalibrationScreenHost;
class TournamentsSettings;
struct TournamentsPopupServices;

class TournamentsFinishScreens final : public ITournamentsScreens {
public:
    // `host`, `services` and `others` must outlive the screens they open;
    // null `services`: the module root's.
    TournamentsFinishScreens(ICalibrationScreenHost& host, std::shared_ptr<const TournamentsSettings> settings,
                             const TournamentsPopupServices* services = nullptr, ITournamentsScreens* others = nullptr)
        : _host(&host), _settings(std::move(settings)), _services(services), _others(others) {}

    void OpenCalibrationScreen(UI::WindowsManager& windows, const TournamentUISettings& settings,
                               Transition transition) override;
    void OpenCalibrationFinishedPopUp(UI::WindowsManager& windows, const TournamentUISettings& settings) override;
    void OpenNextTimePopUp(UI::WindowsManager& windows, const TournamentUISettings& settings) override;
    void OpenMedalsPopUp(UI::WindowsManager& windows, const TournamentMedalsPopUpSettings& settings) override;
    void OpenAvatarsPopUp(UI::WindowsManager& windows, const TournamentAvatarsPopUpSettings& settings) override;

    void OpenLeaderboardsScreen(UI::WindowsManager& windows, const TournamentUISettings& settings,
                                Transition transition) override;
    void OpenLeaderboardsModalScreen(UI::WindowsManager& windows, const TournamentUISettings& settings, bool asPopup,
                                     Transition transition) override;
    bool TryProceedTournamentFinished(UI::WindowsManager& windows, std::function<void()> completion) override;
    void OpenTutorialPopUp(UI::WindowsManager& windows, const TournamentWithStepsSettings& settings) override;
    void OpenAvatarsPromotionPopUp(UI::WindowsManager& windows, LeaderboardType type,
                                   const TournamentsAvatarInfo& avatar, const std::string& placement,
                                   std::function<void()> onClose) override;
    [[nodiscard]] bool IsShowingPromotionPopup(const UI::WindowsManager& windows) const override;

private:
    ICalibrationScreenHost* _host;
    std::shared_ptr<const TournamentsSettings> _settings;
    const TournamentsPopupServices* _services;
    ITournamentsScreens* _others;
};

}  // namespace Quillfern::Tournaments
