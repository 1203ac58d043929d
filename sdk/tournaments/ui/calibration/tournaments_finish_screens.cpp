/*
 * Brings up the windows around the end of a tournament step, each time in two moves. It first asks
 * the windows manager for the window's controller by type and hands over the host or services,
 * then calls Open with the caller's UI settings. The binding must come first, so that the
 * controller already holds these when Open starts to work with it. Calls for windows of other
 * kinds are passed on unchanged to the second ITournamentsScreens held in `_others`, which may be
 * null.
 */
#include "sdk/tournaments/ui/calibration/tournaments_finish_screens.h"

#include "sdk/tournaments/ui/calibration/tournaments_calibration_finished_pop_up_vc.h"
#include "sdk/tournaments/ui/calibration/tournaments_calibration_screen_controller.h"
#include "sdk/tournaments/ui/finished/tournaments_finished_with_awards.h"
#include "sdk/tournaments/ui/finished/tournaments_next_time_pop_up_vc.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::Tournaments {

void TournamentsFinishScreens::OpenCalibrationScreen(UI::WindowsManager& windows, const TournamentUISettings& settings,
                                                     Transition transition) {
    // If the manager returns no controller, only the binding is skipped; Open is still called. The
    // result of Open is dropped, so the caller learns nothing about whether the screen came up.
    if (auto* controller = windows.GetController<TournamentsCalibrationScreenController>()) controller->SetHost(_host);
    (void)windows.Open<TournamentsCalibrationScreenController>(settings, false, std::move(transition));
}

void TournamentsFinishScreens::OpenCalibrationFinishedPopUp(UI::WindowsManager& windows,
                                                            const TournamentUISettings& settings) {
    // Two kinds of settings meet here: `_settings` is the shared tournament configuration held by
    // this object, while `settings` belongs to this one opening and goes to Open.
    if (auto* popup = windows.GetController<TournamentsCalibrationFinishedPopUpVc>()) {
        popup->SetServices(_services);
        popup->SetSettings(_settings);
    }
    (void)windows.Open<TournamentsCalibrationFinishedPopUpVc>(settings, true);
}

void TournamentsFinishScreens::OpenNextTimePopUp(UI::WindowsManager& windows, const TournamentUISettings& settings) {
    // `_services` is passed on even when it is null, since null is a valid value meaning the
    // default services.
    if (auto* popup = windows.GetController<TournamentsNextTimePopUpVc>()) popup->SetServices(_services);
    (void)windows.Open<TournamentsNextTimePopUpVc>(settings, true);
}

void TournamentsFinishScreens::OpenMedalsPopUp(UI::WindowsManager& windows,
                                               const TournamentMedalsPopUpSettings& settings) {
    if (auto* popup = windows.GetController<TournamentsFinishedWithMedals>()) popup->SetServices(_services);
    (void)windows.Open<TournamentsFinishedWithMedals>(settings, true);
}

void TournamentsFinishScreens::OpenLeaderboardsScreen(UI::WindowsManager& windows, const TournamentUISettings& settings,
                                                      Transition transition) {
    // Without `_others` the transition is destroyed unused, so nothing that it carries will run.
    if (_others != nullptr) _others->OpenLeaderboardsScreen(windows, settings, std::move(transition));
}

void TournamentsFinishScreens::OpenLeaderboardsModalScreen(UI::WindowsManager& windows,
                                                           const TournamentUISettings& settings, bool asPopup,
                                                           Transition transition) {
    if (_others != nullptr) _others->OpenLeaderboardsModalScreen(windows, settings, asPopup, std::move(transition));
}

bool TournamentsFinishScreens::TryProceedTournamentFinished(UI::WindowsManager& windows,
                                                            std::function<void()> completion) {
    // With no `_others` the answer is false and `completion` is neither called nor kept, so a
    // caller that gets false from here has to carry on by itself.
    return _others != nullptr && _others->TryProceedTournamentFinished(windows, std::move(completion));
}

void TournamentsFinishScreens::OpenAvatarsPopUp(UI::WindowsManager& windows,
                                                const TournamentAvatarsPopUpSettings& settings) {
    if (auto* popup = windows.GetController<TournamentsFinishedWithAvatars>()) popup->SetServices(_services);
    (void)windows.Open<TournamentsFinishedWithAvatars>(settings, true);
}

void TournamentsFinishScreens::OpenTutorialPopUp(UI::WindowsManager& windows,
                                                 const TournamentWithStepsSettings& settings) {
    if (_others != nullptr) _others->OpenTutorialPopUp(windows, settings);
}

void TournamentsFinishScreens::OpenAvatarsPromotionPopUp(UI::WindowsManager& windows, LeaderboardType type,
                                                         const TournamentsAvatarInfo& avatar,
                                                         const std::string& placement, std::function<void()> onClose) {
    // Exactly one of the two paths takes `onClose`. In the fallback it runs at once, before this
    // method returns, so the caller must be ready for it during the call. The test for an empty
    // function matters because calling an empty std::function throws.
    if (_others != nullptr) {
        _others->OpenAvatarsPromotionPopUp(windows, type, avatar, placement, std::move(onClose));
    } else if (onClose) {
        onClose();
    }
}

bool TournamentsFinishScreens::IsShowingPromotionPopup(const UI::WindowsManager& windows) const {
    return _others != nullptr && _others->IsShowingPromotionPopup(windows);
}

}  // namespace Quillfern::Tournaments
