#pragma once
// The calendar window's template, which the app and the tests both build
// and hand to the windows manager, and how the app makes the calendar
// openable: InstallDailyChallengeCalendar adds the template to the scene's
// settings and registers the module's calendar opener.

#include <memory>

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Quillfern::DailyChallenge {

class DailyChallengeCalendarWindow;

// On the template shelf; colours come only from theme keys.
std::shared_ptr<DailyChallengeCalendarWindow> BuildDailyChallengeCalendarWindow();

// Adds the template for phones and tablets and registers the opener, which
// opens the window through the host's windows manager.
void InstallDailyChallengeCalendar(UI::UiSceneSettings& settings);

}  // namespace Quillfern::DailyChallenge
