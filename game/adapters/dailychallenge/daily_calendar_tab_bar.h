#pragma once
// The tab bar at the bottom of the daily challenge's calendar window: the
// game's bar with the host's buttons and the daily tab active. A press on
// another tab hides the calendar (with its animation) and then hands the tab
// to the host; a press on the daily tab does nothing. The bar is made on the
// first opening of a calendar window and kept with it. Main thread only.

#include <functional>
#include <vector>

#include "sdk/ui/standard/tab_bar.h"

namespace Quillfern::UI {
class WindowsManager;
}

namespace Harrowdeck::Adapters::DailyChallenge {

struct DailyCalendarTabs {
    // The tabs the bar shows (the main screen's list); fewer than two hide the bar.
    std::vector<Quillfern::UI::TabBarButtonType> Buttons;
    // Another tab was pressed, after the calendar has hidden.
    std::function<void(Quillfern::UI::TabBarButtonType)> OnTabBarClick;
    // The click sound of a press that changes the tab.
    std::function<void()> OnTabBarSound;
};

// Shows the bar on the calendar window of `windows` (made there on its first opening) and subscribes
// it; returns the bar, or null when `windows` holds no calendar.
Quillfern::UI::TabBarController* ShowDailyCalendarTabBar(Quillfern::UI::WindowsManager& windows,
                                                         DailyCalendarTabs tabs);
// The bar of the calendar window of `windows`, or null (no calendar, or not opened yet).
[[nodiscard]] Quillfern::UI::TabBarController* DailyCalendarTabBar(Quillfern::UI::WindowsManager& windows);

}  // namespace Harrowdeck::Adapters::DailyChallenge
