/*
 * Opens the tutorial popup through the windows manager, the one window of TournamentsScreens that
 * is not forwarded to the finish screens; settings without pages end the call with no window
 * opened.
 */
#include "game/adapters/tournaments/tournaments_screens.h"

#include "sdk/tournaments/ui/tutorial/tournaments_tutorial_pop_up_vc.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::Tournaments {

void TournamentsScreens::OpenTutorialPopUp(Quillfern::UI::WindowsManager& windows,
                                           const QT::TournamentWithStepsSettings& settings) {
    // Without slides there is nothing to page through.
    if (!settings.Pages) return;
    (void)windows.Open<QT::TournamentsTutorialPopUpVc>(settings, true);
}

}  // namespace Harrowdeck::Adapters::Tournaments
