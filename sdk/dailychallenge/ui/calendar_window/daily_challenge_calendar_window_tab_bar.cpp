// The calendar window's tab bar: the host's template made under
// "TabBarParent", the host's buttons with the daily tab active, and a press
// on another tab that leaves the calendar.

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "sdk/dailychallenge/opening/daily_challenge_sound_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_controller.h"
#include "sdk/dailychallenge/root/daily_challenge_host_interfaces.h"
#include "sdk/dailychallenge/root/daily_challenge_services.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_layouts.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_ui_controller.h"
#include "sdk/ui/standard/find_part.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Quillfern::DailyChallenge {

// Builds the bar from the host's template, fills it and routes its presses. CreateTabBar sets
// _tabBar, and ShowTabBar and SubscribeTabBar do nothing while it is null, so creation has to come
// first. ShowTabBar keeps the filled bar's height in _tabBarHeight, which ReserveTabBarHeight
// hands to the month pages. A press reaches OnTabBarButton through the subscription.
void DailyChallengeCalendarWindow::ReserveTabBarHeight(Engine::GameObject& root) const {
    using Layout = DailyChallengeMonthContentLayoutController;
    // Inactive pages count too, so a page switched on later already leaves room for the bar.
    for (const auto& page : root.GetComponentsInChildren<Layout>(Engine::IncludeInactive::Yes)) {
        // A page is skipped only when both its phone and tablet heights match, which saves a
        // needless layout pass.
        if (page->_settingsPhone.TabBarHeight == _tabBarHeight && page->_settingsTablet.TabBarHeight == _tabBarHeight)
            continue;
        page->_settingsPhone.TabBarHeight = _tabBarHeight;
        page->_settingsTablet.TabBarHeight = _tabBarHeight;
        page->UpdateLayout();
    }
}

void DailyChallengeCalendarWindow::CreateTabBar() {
    auto* parent = UI::FindRect(*this, "TabBarParent");
    const auto barTemplate = DailyChallengeUiController(_controller).GetTabBarTemplate();
    if (!parent || !barTemplate) return;
    auto bar = Engine::Instantiate(barTemplate->GetGameObject(), parent);
    bar->SetActive(true);
    _tabBar = bar->GetComponent<UI::TabBarController>().get();
}

void DailyChallengeCalendarWindow::ShowTabBar() {
    if (!_tabBar) return;
    auto host = _controller ? _controller->AdapterUi() : nullptr;
    const auto buttons = host ? host->GetTabBarButtons() : std::vector<UI::TabBarButtonType>{};
    _tabBar->SetButtons(buttons, UI::TabBarButtonType::DailyChallenge);
    _tabBar->Show();
    // Measured after SetButtons, so the height belongs to the current buttons; with none it is 0
    // and the pages get the space back.
    _tabBarHeight = buttons.empty() ? 0.0F : _tabBar->GetPreferredHeight();
    ReserveTabBarHeight(GetGameObject());
}

void DailyChallengeCalendarWindow::SubscribeTabBar() {
    if (!_tabBar) return;
    // The callbacks hold a handle, not a bare pointer, and do nothing once the window is gone.
    Engine::Handle<DailyChallengeCalendarWindow> self(*this);
    _tabBar->Subscribe(
        [self](UI::TabBarButtonType button) {
            if (auto window = self.Get()) window->OnTabBarButton(button);
        },
        [self] {
            if (auto window = self.Get())
                if (auto sound = window->Services()->Sound) sound->PlayClick();
        });
}

void DailyChallengeCalendarWindow::OnTabBarButton(UI::TabBarButtonType button) {
    if (button == UI::TabBarButtonType::DailyChallenge) return;
    // The callback is copied into the closure, so later changes to _settings cannot alter which
    // one this press calls.
    Hide(false, true, [click = _settings.OnTabBarClick, button] {
        if (click) click(button);
    });
}

}  // namespace Quillfern::DailyChallenge
