#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screens.h"

#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Tournaments {

void TournamentsLeaderboardsScreens::OpenLeaderboardsScreen(UI::WindowsManager& windows,
                                                            const TournamentUISettings& settings,
                                                            Transition transition) {
    if (auto* controller = windows.GetController<TournamentsLeaderboardsScreenController>()) controller->SetHost(_host);
    (void)windows.Open<TournamentsLeaderboardsScreenController>(settings, false, std::move(transition));
}

void TournamentsLeaderboardsScreens::OpenLeaderboardsModalScreen(UI::WindowsManager& windows,
                                                                 const TournamentUISettings& settings, bool asPopup,
                                                                 Transition transition) {
    if (auto* controller = windows.GetController<TournamentsLeaderboardsModalScreenController>())
        controller->SetHost(_host);
    (void)windows.Open<TournamentsLeaderboardsModalScreenController>(settings, asPopup, std::move(transition));
}

bool TournamentsLeaderboardsScreens::TryProceedTournamentFinished(UI::WindowsManager& windows,
                                                                  std::function<void()> completion) {
    ILeaderboardsView* open = nullptr;
    if (windows.IsOpened<TournamentsLeaderboardsScreenController>()) {
        open = windows.GetController<TournamentsLeaderboardsScreenController>();
    } else if (windows.IsOpened<TournamentsLeaderboardsModalScreenController>()) {
        open = windows.GetController<TournamentsLeaderboardsModalScreenController>();
    }
    if (open == nullptr) return false;
    open->ProceedTournamentFinished(std::move(completion));
    return true;
}

void TournamentsLeaderboardsScreens::OpenAvatarsPromotionPopUp(UI::WindowsManager& /*windows*/,
                                                               LeaderboardType /*type*/,
                                                               const TournamentsAvatarInfo& /*avatar*/,
                                                               const std::string& /*placement*/,
                                                               std::function<void()> onClose) {
    // No promotion window yet: the caller's close step still runs.
    if (onClose) onClose();
}

}  // namespace Quillfern::Tournaments
