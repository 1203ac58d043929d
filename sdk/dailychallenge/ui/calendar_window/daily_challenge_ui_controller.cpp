/*
 * Links the calendar window to the host and analytics through _root. The last placement is one
 * static shared by every instance, and an opening writes it before the window is created. Calls
 * that need the host's data check first that the module is initialised.
 */
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_ui_controller.h"

#include "sdk/dailychallenge/analytics/daily_challenge_analytics.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_host_interfaces.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window.h"
#include "sdk/ui/standard/tab_bar.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Quillfern::DailyChallenge {

// A function-local static handed out by reference: OpenCalendarWindow writes through it and
// ActualPlacement reads it. Before the first opening it holds banner.
ShowCalendarPlacement& DailyChallengeUiController::Placement() {
    static ShowCalendarPlacement placement = ShowCalendarPlacement::banner;
    return placement;
}

DailyChallengeCalendarWindow* DailyChallengeUiController::OpenCalendarWindow(
    UI::WindowsManager& manager, const DailyChallengeCalendarWindowSettings& settings,
    ShowCalendarPlacement placement) const {
    // Set before Open, so code that runs during the opening already reads the new placement. It
    // stays set even when Open returns null.
    Placement() = placement;
    auto* window = manager.Open<DailyChallengeCalendarWindow>(settings);
    if (window == nullptr) return nullptr;
    // Without a root the event still goes out, with a default LoadingState.
    DailyChallengeAnalytics::DailyChallengeCalendarShow(placement,
                                                        _root ? _root->GetPackLoadingState() : LoadingState{});
    return window;
}

void DailyChallengeUiController::OnNavigationBarClick(UI::TabBarButtonType button) const {
    if (!_root || !_root->IsInitialized()) return;
    if (auto host = _root->AdapterUi()) host->OnTabBarClick(button);
}

std::shared_ptr<UI::TabBarController> DailyChallengeUiController::GetTabBarTemplate() const {
    if (!_root || !_root->IsInitialized() || !_root->InitializationData()) return nullptr;
    return _root->InitializationData()->TabBarTemplate;
}

}  // namespace Quillfern::DailyChallenge
