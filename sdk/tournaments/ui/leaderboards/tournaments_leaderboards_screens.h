#pragma once
// TournamentsLeaderboardsScreens: the leaderboards part of the tournament
// windows the UI controller opens. It binds the host to the screen
// controller, opens the full or modal screen with the record, and lets an
// open screen play out the end of the tournament. The calibration,
// avatars promotion popup is opened here too. The calibration,
// calibration-finished, next-time, medals, avatars and tutorial windows are
// not made here: their Open calls do nothing.

#include "sdk/tournaments/ui/popups/i_tournaments_screens.h"

namespace Quillfern::Tournaments {

class ILeaderboardsScreenHost;

class TournamentsLeaderboardsScreens final : public ITournamentsScreens {
public:
    // `host` must outlive the screens it opens.
    explicit TournamentsLeaderboardsScreens(ILeaderboardsScreenHost& host) : _host(&host) {}

    void OpenLeaderboardsScreen(UI::WindowsManager& windows, const TournamentUISettings& settings,
                                Transition transition) override;
    void OpenLeaderboardsModalScreen(UI::WindowsManager& windows, const TournamentUISettings& settings, bool asPopup,
                                     Transition transition) override;
    bool TryProceedTournamentFinished(UI::WindowsManager& windows, std::function<void()> completion) override;

    void OpenCalibrationScreen(UI::WindowsManager& /*windows*/, const TournamentUISettings& /*settings*/,
                               Transition /*transition*/) override {}
    void OpenCalibrationFinishedPopUp(UI::WindowsManager& /*windows*/,
                                      const TournamentUISettings& /*settings*/) override {}
    void OpenNextTimePopUp(UI::WindowsManager& /*windows*/, const TournamentUISettings& /*settings*/) override {}
    void OpenMedalsPopUp(UI::WindowsManager& /*windows*/, const TournamentMedalsPopUpSettings& /*settings*/) override {}
    void OpenAvatarsPopUp(UI::WindowsManager& /*windows*/,
                          const TournamentAvatarsPopUpSettings& /*settings*/) override {}
    void OpenTutorialPopUp(UI::WindowsManager& /*windows*/, const TournamentWithStepsSettings& /*settings*/) override {}
    void OpenAvatarsPromotionPopUp(UI::WindowsManager& /*windows*/, LeaderboardType /*type*/,
                                   const TournamentsAvatarInfo& /*avatar*/, const std::string& /*placement*/,
                                   std::function<void()> onClose) override;
    [[nodiscard]] bool IsShowingPromotionPopup(const UI::WindowsManager& windows) const override;

private:
    ILeaderboardsScreenHost* _host;
};

}  // namespace Quillfern::Tournaments
