/*
 * Opens the two leaderboards screens and the avatars promotion popup through the windows manager,
 * and passes the end of a tournament to whichever screen is open. The shared state is the host:
 * the screens receive it just before they open, and the popup gets its data and its text and time
 * callbacks from it. The windows manager is passed into each call, so the open windows themselves
 * are looked up afresh each time.
 */
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screens.h"

#include "sdk/tournaments/ui/avatars/tournaments_avatars_promotion_popup.h"
#include "sdk/tournaments/ui/leaderboards/i_leaderboards_screen_host.h"
#include "sdk/tournaments/ui/leaderboards/tournaments_leaderboards_screen_controller.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Tournaments {

void TournamentsLeaderboardsScreens::OpenLeaderboardsScreen(UI::WindowsManager& windows,
                                                            const TournamentUISettings& settings,
                                                            Transition transition) {
    // The host goes in before Open, so the controller already has it when its opening begins. With
    // no controller found, this step is skipped and Open is still called.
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

// False means that neither screen took the finish and `completion` was not called, so the caller
// has to carry on by itself. If both screens are open, the plain one gets it and the modal one is
// not told.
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

void TournamentsLeaderboardsScreens::OpenAvatarsPromotionPopUp(UI::WindowsManager& windows, LeaderboardType /*type*/,
                                                               const TournamentsAvatarInfo& avatar,
                                                               const std::string& placement,
                                                               std::function<void()> onClose) {
    auto* host = _host;
    TournamentsAvatarsPromotionPopupSettings settings;
    settings.AvatarInfo = avatar;
    settings.AvatarController = host->AvatarController();
    // The callbacks capture the host pointer by value, not this object, so the host must outlive
    // the popup's use of them.
    settings.Text = [host](const std::string& key) { return host->Text(key); };
    settings.IsArabic = host->IsArabic();
    settings.CurrentTournament = host->CurrentTournament();
    settings.Now = [host] { return host->Now(); };
    settings.FormatTimeLeft = [host](std::int64_t seconds) { return host->FormatTimeLeft(seconds); };
    settings.Placement = placement;
    // Copied rather than moved, because `onClose` is needed again below when Open returns null.
    settings.OnCloseClicked = onClose;
    // Without the window the caller's close step still runs.
    if (windows.Open<TournamentsAvatarsPromotionPopup>(settings, true) == nullptr && onClose) onClose();
}

bool TournamentsLeaderboardsScreens::IsShowingPromotionPopup(const UI::WindowsManager& windows) const {
    // Only the top window counts: a popup covered by another window gives false, and so does a
    // null top.
    return dynamic_cast<TournamentsAvatarsPromotionPopup*>(windows.GetTop()) != nullptr;
}

}  // namespace Quillfern::Tournaments
