#pragma once
// The daily challenge's windows in a menu scene's windows manager: the
// calendar (with the module's opener), the continue-or-restart sheet of a
// partly played day, and the standard popup that carries the module's error
// popups. The sheet's and popup's openings are the app-state sender's host
// side. Main thread only.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
}
namespace Quillfern::UI {
class IWindowController;
class UiSceneSettings;
class WindowsManager;
}  // namespace Quillfern::UI
namespace Quillfern::DailyChallenge {
struct DailyChallengeQuillPopupData;
}

namespace Harrowdeck::Adapters::DailyChallenge {

// What AddDailyChallengeMenuWindows made: kept for as long as the settings are used.
struct DailyChallengeMenuWindows {
    // The framework's popups (the calendar's first-run tutorial among them),
    // for the windows manager's settings list; null when none could be read.
    std::shared_ptr<Quillfern::UI::UiSceneSettings> Popups;
    std::vector<std::shared_ptr<Engine::GameObject>> Objects;
    // Empty, or the popup templates that could not be read.
    std::string Error;
};

// Adds the windows' templates for phones and tablets to `settings` and
// registers the calendar's opener; the tutorial popup comes from the
// framework's templates under `popupTemplatesFolder` (none when empty).
[[nodiscard]] DailyChallengeMenuWindows AddDailyChallengeMenuWindows(Quillfern::UI::UiSceneSettings& settings,
                                                                     const std::string& popupTemplatesFolder);

// Opens the calendar through the module's opener (default month, no star,
// no automatic play); true when it is then open in `windows`.
bool OpenDailyCalendar(Quillfern::UI::WindowsManager& windows,
                       Quillfern::DailyChallenge::ShowCalendarPlacement placement, bool resetSelectedMonth);
[[nodiscard]] bool IsDailyCalendar(const Quillfern::UI::IWindowController* window);
// Takes the calendar (and any window over it) off the stack at once, without
// opening what lies under it; nothing when the calendar is not open.
void CloseDailyCalendar(Quillfern::UI::WindowsManager& windows);
// The calendar's play button; null while the calendar is not made.
[[nodiscard]] Engine::UI::RectTransform* DailyCalendarPlayButton(Quillfern::UI::WindowsManager& windows);

// The sheet's template on the template shelf (a bottom panel on phones, a
// panel placed at its anchor on tablets).
[[nodiscard]] std::shared_ptr<Engine::GameObject> MakeDailyActionSheetTemplate(bool tablet);
// The same sheet's shape without its view controller ("ContinueButton",
// "RestartButton" and "CancelButton" on the panel "Content"), for the other
// levels' continue-or-restart sheets; `name` names its root.
[[nodiscard]] std::shared_ptr<Engine::GameObject> MakeLevelSheetShape(const std::string& name, bool tablet);

// Opens the sheet as a popup with `placement` and the calendar flag, shown
// without animation; on tablets it points at `anchor` (when there is one)
// and takes its placement. `choose` gets the player's choice (true:
// restart). False when no sheet opened.
bool OpenDailyActionSheet(Quillfern::UI::WindowsManager& windows, const std::string& placement, bool calendar,
                          Engine::UI::RectTransform* anchor, std::function<void(bool restart)> choose);

// Shows the module's popup as the standard popup: its first button (and the
// back key) runs `first` and then closes the popup, its second, when it has
// one, runs `second`. False when the popup did not open.
bool OpenDailyErrorPopup(Quillfern::UI::WindowsManager& windows,
                         const Quillfern::DailyChallenge::DailyChallengeQuillPopupData& popup,
                         std::function<void()> first, std::function<void()> second);

}  // namespace Harrowdeck::Adapters::DailyChallenge
