/*
 * Puts the game's tab bar on the daily challenge's calendar window and wires its presses for the
 * current opening. Showing looks the bar up below the window, builds it from the menu's template
 * when absent, then refreshes its tabs, the height the month pages leave for it and its
 * subscription.
 */
#include "game/adapters/dailychallenge/daily_calendar_tab_bar.h"

#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/template_parts.h"
#include "game/me/tab_bar_buttons.h"
#include "game/menus/tabbar/menu_tab_bar.h"
#include "sdk/dailychallenge/ui/calendar_month/daily_challenge_calendar_layouts.h"
#include "sdk/dailychallenge/ui/calendar_window/daily_challenge_calendar_window.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Adapters::DailyChallenge {

namespace {

constexpr const char* BarName = "CalendarTabBar";

Quillfern::UI::TabBarController* BarOf(const Quillfern::DailyChallenge::DailyChallengeCalendarWindow& window) {
    auto* bar = Engine::FindDescendant(window.GetTransform(), BarName);
    return bar ? bar->GetGameObject().GetComponent<Quillfern::UI::TabBarController>().get() : nullptr;
}

// The month pages (and the list's page template) leave the bar's height free under the play button.
void ReserveBarHeight(Quillfern::DailyChallenge::DailyChallengeCalendarWindow& window, float height) {
    using Layout = Quillfern::DailyChallenge::DailyChallengeMonthContentLayoutController;
    for (const auto& page : window.GetGameObject().GetComponentsInChildren<Layout>(Engine::IncludeInactive::Yes)) {
        if (page->_settingsPhone.TabBarHeight == height && page->_settingsTablet.TabBarHeight == height) continue;
        page->_settingsPhone.TabBarHeight = height;
        page->_settingsTablet.TabBarHeight = height;
        page->UpdateLayout();
    }
}

}  // namespace

Quillfern::UI::TabBarController* DailyCalendarTabBar(Quillfern::UI::WindowsManager& windows) {
    auto* window = windows.GetController<Quillfern::DailyChallenge::DailyChallengeCalendarWindow>();
    return window ? BarOf(*window) : nullptr;
}

Quillfern::UI::TabBarController* ShowDailyCalendarTabBar(Quillfern::UI::WindowsManager& windows,
                                                         DailyCalendarTabs tabs) {
    using Quillfern::UI::TabBarButtonType;
    auto* found = windows.GetController<Quillfern::DailyChallenge::DailyChallengeCalendarWindow>();
    if (!found) return nullptr;
    auto& window = *found;
    auto* bar = BarOf(window);
    if (!bar) {
        // Along the calendar's bottom edge, under its fade overlay like the rest of the window.
        auto made = Menus::MakeTabBarTemplate();
        // BarOf finds the bar by this name alone; without it the next opening would build a second
        // bar.
        made->SetName(BarName);
        made->GetTransform().SetParent(&window.GetTransform(), Engine::WorldPositionStays::No);
        // A sibling index counts within the parent, so this has to follow SetParent; taking the
        // fade's index puts the bar just before it.
        if (auto* fade = Engine::FindDescendant(window.GetTransform(), "Fade"))
            made->GetTransform().SetSiblingIndex(fade->GetSiblingIndex());
        made->SetActive(true);
        bar = made->GetComponent<Quillfern::UI::TabBarController>().get();
    }
    Ui::ProjectTabBarController::ShowLogicTabBar(*bar, nullptr, TabBarButtonType::DailyChallenge, tabs.Buttons);
    // One tab gives height 0, which hands the space back to the pages; two or more reserve the
    // bar's own height.
    ReserveBarHeight(window, tabs.Buttons.size() >= 2 ? bar->GetPreferredHeight() : 0.0f);
    // The bar outlives one opening, so the previous opening's handlers are dropped before the new
    // ones are added.
    bar->Unsubscribe();
    // The bar keeps the callback after this function returns, so it holds a handle, checked at
    // each press, and its own copy of the host's click function.
    Engine::Handle<Quillfern::DailyChallenge::DailyChallengeCalendarWindow> calendar(window);
    bar->Subscribe(
        [calendar, click = tabs.OnTabBarClick](TabBarButtonType type) {
            if (type == TabBarButtonType::DailyChallenge) return;
            auto live = calendar.Get();
            if (!live) return;
            live->Hide(false, true, [click, type] {
                if (click) click(type);
            });
        },
        tabs.OnTabBarSound);
    return bar;
}

}  // namespace Harrowdeck::Adapters::DailyChallenge
