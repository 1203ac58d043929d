#pragma once
// ITournamentsScreens: the tournament windows that the UI controller and the
// popup handlers open, each in the host's windows manager: the calibration
// and leaderboards screens, the calibration-finished, next-time, medals,
// avatars, tutorial and avatars-promotion popups. The screens module
// implements it over its window types; the controller decides which opens
// when and with what.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "sdk/tournaments/integration/tournaments_enums.h"
#include "sdk/tournaments/ui/popups/tournaments_ui_settings.h"
#include "sdk/ui/windows/window_types.h"

namespace Quillfern::UI {
class WindowsManager;
class IWindowTransition;
}  // namespace Quillfern::UI

namespace Quillfern::Tournaments {

struct TournamentsAvatarInfo;

class ITournamentsScreens {
public:
    using Transition = std::shared_ptr<UI::IWindowTransition>;
    virtual ~ITournamentsScreens() = default;

    // Full windows; `transition` may be null (the window's own).
    virtual void OpenCalibrationScreen(UI::WindowsManager& windows, const TournamentUISettings& settings,
                                       Transition transition) = 0;
    virtual void OpenLeaderboardsScreen(UI::WindowsManager& windows, const TournamentUISettings& settings,
                                        Transition transition) = 0;
    // The modal leaderboards: a popup on tablets, a full window on phones.
    virtual void OpenLeaderboardsModalScreen(UI::WindowsManager& windows, const TournamentUISettings& settings,
                                             bool asPopup, Transition transition) = 0;
    // When a leaderboards screen (full or modal) is open: brings it to the
    // top when needed and lets it play out the end of the tournament, then
    // `completion`; false when none is open.
    virtual bool TryProceedTournamentFinished(UI::WindowsManager& windows, std::function<void()> completion) = 0;

    // Popups (the window below stays visible).
    virtual void OpenCalibrationFinishedPopUp(UI::WindowsManager& windows, const TournamentUISettings& settings) = 0;
    virtual void OpenNextTimePopUp(UI::WindowsManager& windows, const TournamentUISettings& settings) = 0;
    virtual void OpenMedalsPopUp(UI::WindowsManager& windows, const TournamentMedalsPopUpSettings& settings) = 0;
    virtual void OpenAvatarsPopUp(UI::WindowsManager& windows, const TournamentAvatarsPopUpSettings& settings) = 0;
    virtual void OpenTutorialPopUp(UI::WindowsManager& windows, const TournamentWithStepsSettings& settings) = 0;
    virtual void OpenAvatarsPromotionPopUp(UI::WindowsManager& windows, LeaderboardType type,
                                           const TournamentsAvatarInfo& avatar, const std::string& placement,
                                           std::function<void()> onClose) = 0;
    // The top window is the avatars promotion popup (or a kind of it).
    [[nodiscard]] virtual bool IsShowingPromotionPopup(const UI::WindowsManager& windows) const = 0;
};

}  // namespace Quillfern::Tournaments
