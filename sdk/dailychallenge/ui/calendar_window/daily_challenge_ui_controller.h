#pragma once
// DailyChallengeUiController: how the calendar window opens and reaches the
// host's navigation: the opening with its "dc_calendar_show" event, the tab
// bar template the host handed over at initialisation and the host's handler
// of a tab-bar press.

#include <cstdint>
#include <memory>

#include "sdk/dailychallenge/analytics/daily_challenge_analytics_types.h"

namespace Quillfern::UI {
enum class TabBarButtonType : std::int32_t;
class TabBarController;
class WindowsManager;
}  // namespace Quillfern::UI

namespace Quillfern::DailyChallenge {

class DailyChallengeController;
class DailyChallengeCalendarWindow;
struct DailyChallengeCalendarWindowSettings;

class DailyChallengeUiController {
public:
    explicit DailyChallengeUiController(std::shared_ptr<DailyChallengeController> root) : _root(std::move(root)) {}

    // Opens the calendar as a normal window in `manager`, remembers the
    // placement and sends the calendar-show event with the pack's loading
    // state; null when the window could not be opened (nothing is sent then).
    DailyChallengeCalendarWindow* OpenCalendarWindow(UI::WindowsManager& manager,
                                                     const DailyChallengeCalendarWindowSettings& settings,
                                                     ShowCalendarPlacement placement) const;
    // The placement of the last opening.
    [[nodiscard]] static ShowCalendarPlacement ActualPlacement() { return Placement(); }

    // Hands a tab-bar press to the host's OnTabBarClick; nothing before initialisation.
    void OnNavigationBarClick(UI::TabBarButtonType button) const;
    // The initialisation data's tab-bar template; null before initialisation
    // or when the host gave none.
    [[nodiscard]] std::shared_ptr<UI::TabBarController> GetTabBarTemplate() const;

private:
    static ShowCalendarPlacement& Placement();

    std::shared_ptr<DailyChallengeController> _root;
};

}  // namespace Quillfern::DailyChallenge
