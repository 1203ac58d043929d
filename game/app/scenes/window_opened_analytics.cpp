/*
 * Turns an opened window into analytics events by matching the class name of its view type against
 * fixed lists and a small event table. OnGameSceneWindowOpened sends the display, count or alert
 * and then checks the quest event. For the menu, ProcessEventsAnalytics picks a table row and
 * ProcessEventAnalytics sends what it describes. The event and tournament steps also move the
 * app-wide placement, from which later displays are reported. A null service skips only its own
 * output, so the placement still moves without a hub.
 */
#include "game/app/scenes/window_opened_analytics.h"

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/screen/game_screen_vc.h"
#include "game/session/app/session_root.h"
#include "game/session/core/application_focus_observer.h"
#include "game/session/core/screen_opened_count_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "sdk/ui/windows/window_types.h"

namespace Harrowdeck::App {

namespace {

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

constexpr const char* MainScreen = "main_screen";
constexpr const char* WinScreen = "win_screen";
constexpr const char* BrambleQuest = "bramble_quest";

// One event's screens as the menu reports them.
struct EventScreens {
    // Name and EventName are searched for in lowercased text, so both must be written in lowercase
    // or they never match.
    const char* Name;        // in the view type's name
    const char* Placement;   // the event's screen and placement
    const char* EventName;   // in a placement that comes from the event itself
    Core::GameMode WinMode;  // whose win screen counts as "win_screen"
    // When true, an opening from a tutorial is reported as coming from the main screen; when false
    // it is not reported.
    bool TutorialFirst;
};
constexpr EventScreens MenuEventScreens[] = {
    {"bookstory", "storybook", "bookstory", Core::GameMode::StoryBook, true},
    {"bramble", BrambleQuest, "bramble", Core::GameMode::Bramble, false},
    {"preparation", "event_preparation", "preparation", Core::GameMode::PreparationEvent, false},
};

}  // namespace

std::string WindowOpenedAnalytics::Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each char goes through
    // unsigned char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

WindowOpenedAnalytics::WindowOpenedAnalytics() {
    const auto& app = GameSceneContext::AppServices();
    _s.Hub = app.Hub.Get();
    _s.Openings = PartOf(app.Session.Get(), &Session::SessionRoot::Openings);
    _s.Windows = app.WindowsInfo.Get();
    _s.Deeplinks = app.Deeplinks.Get();
    const auto ab = app.Ab.Get();
    // Read once here: an instance keeps the group it was built with.
    _s.NewLoop = ab && ab->NewLoopOn();
}

std::string WindowOpenedAnalytics::ViewTypeName(const Quillfern::UI::IWindowController& window) {
    const char* mangled = window.ViewType().name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    // If demangling fails, the raw mangled name is used, which then matches no entry of the type
    // lists.
    std::string name = status == 0 && demangled ? demangled : mangled;
    std::free(demangled);  // NOLINT: allocated by the demangler with malloc
    // The search starts at the first '<', so a "::" inside template arguments is ignored:
    // "A::B<C::D>" gives "B<C::D>". Without a '<', find returns npos and the whole name is
    // searched from its end.
    const auto colons = name.rfind("::", name.find('<'));
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

std::string WindowOpenedAnalytics::CurrentPlacement() {
    return GameSceneContext::AppServices().CurrentPlacement();
}

void WindowOpenedAnalytics::SetCurrentPlacement(const std::string& placement) {
    GameSceneContext::AppServices().SetCurrentPlacement(placement);
}

void WindowOpenedAnalytics::SendScreenDisplay(const Quillfern::UI::IWindowController& window) const {
    const std::string id = window.ScreenId();
    if (_s.Hub) {
        _s.Hub->SendScreenDisplay(id, CurrentPlacement());
        const std::string type = ViewTypeName(window);
        // The two settings views swap roles with the new loop; the one not in use still gets its
        // screen display, without the settings display.
        if (type == (_s.NewLoop ? "SettingsGameplayVc" : "SettingsScreenVc")) _s.Hub->SendSettingsDisplay();
    }
    // Outside the hub check, so openings are counted even when nothing can be sent.
    CountOpening(id);
}

void WindowOpenedAnalytics::CountOpening(const std::string& screenId) const {
    if (_s.Openings) _s.Openings->IncreaseOpeningsNumberForScreen(screenId);
}

void WindowOpenedAnalytics::SendAlertDisplay(const std::string& screenId, const std::string& placement) const {
    if (_s.Hub) _s.Hub->SendAlertDisplay(screenId, placement);
}

void WindowOpenedAnalytics::OnGameSceneWindowOpened(const Quillfern::UI::IWindowController& window,
                                                    bool highScoreGame) const {
    const std::string type = ViewTypeName(window);
    // Taken before anything is sent, so the alert and the quest check below both see the placement
    // the window opened from.
    const std::string placement = CurrentPlacement();
    if (IsIn(ScreenTypesForOpenings, type)) {
        // A high-score game's screen shown again from its own placement is no new opening.
        const bool gameScreenAgain =
            highScoreGame && type == "GameScreenVc" && placement == GameScreen::GameScreenVc::ScreenIdDefault;
        if (!gameScreenAgain) SendScreenDisplay(window);
    }
    if (IsIn(ScreenTypesForMinSolved, type)) CountOpening(window.ScreenId());
    if (IsIn(PopupTypesForOpenings, type)) {
        SendAlertDisplay(window.ScreenId(), placement);
        CountOpening(window.ScreenId());
    }
    ProcessBrambleAnalytics(type, placement);
}

void WindowOpenedAnalytics::ProcessBrambleAnalytics(const std::string& viewType, const std::string& placement) const {
    if (placement.empty()) return;
    const std::string type = Lower(viewType);
    if (Contains(type, "bramble") && Contains(type, "screen") && !Contains(Lower(placement), "event")) {
        if (_s.Hub) _s.Hub->SendScreenDisplay(BrambleQuest, placement);
        SetCurrentPlacement(BrambleQuest);
    }
    // The check uses the placement passed in, not the one set just above. Entering the quest from
    // "game_screen" therefore cannot also count as reaching its win screen in the same call.
    const std::string bramble = Menus::EventsCoreWinScreenVc::ScreenNameOf(Core::GameMode::Bramble);
    if (_s.Windows && _s.Windows->CurrentScreenId() == bramble && placement == BrambleQuest) {
        if (_s.Hub) _s.Hub->SendScreenDisplay(WinScreen, std::string(BrambleQuest));
        SetCurrentPlacement(WinScreen);
    }
}

void WindowOpenedAnalytics::ProcessEventsAnalytics(const std::string& viewType, const std::string& previous) const {
    const std::string type = Lower(viewType);
    if (previous.empty() || !Contains(type, "screen")) return;
    for (const auto& event : MenuEventScreens) {
        // The first matching row decides, and the return below keeps one window from being
        // reported for two events.
        if (!Contains(type, event.Name)) continue;
        ProcessEventAnalytics(previous, event.Placement, event.EventName,
                              Menus::EventsCoreWinScreenVc::ScreenNameOf(event.WinMode), event.TutorialFirst);
        return;
    }
}

void WindowOpenedAnalytics::ProcessEventAnalytics(const std::string& previous, const std::string& eventPlacement,
                                                  const std::string& eventName, const std::string& eventWinScreen,
                                                  bool tutorialFirst) const {
    // The event's win screen is renamed before the next check. Left as "bramble_win_screen" it
    // would contain "bramble", look like a screen of the event itself and go unreported.
    std::string from = previous == eventWinScreen ? std::string(WinScreen) : previous;
    const bool fromEvent = Contains(Lower(from), eventName.c_str());
    const bool fromTutorial = Contains(Lower(from), "tutorial");
    if (fromEvent || (fromTutorial && !tutorialFirst)) return;
    // A deep link into the event opened it.
    if (_s.Deeplinks && _s.Deeplinks->HasDeepLink() && Contains(Lower(_s.Deeplinks->DeepLink()), eventName.c_str()))
        from = "open_app";
    if (_s.Hub) {
        // The tap is sent only for an opening from the main screen or a tutorial. After a deep
        // link from "main_screen", from is "open_app", so only the display goes out.
        if (fromTutorial || from == MainScreen) _s.Hub->SendScreenAction(MainScreen, eventPlacement);
        _s.Hub->SendScreenDisplay(eventPlacement, fromTutorial ? std::string(MainScreen) : from);
    }
    SetCurrentPlacement(eventPlacement);
}

void WindowOpenedAnalytics::SendTournamentOpenAnalytics() const {
    // The placement is the main screen while the tap is sent and the tournament's before the
    // display, which names the main screen explicitly because the placement has already moved.
    SetCurrentPlacement(MainScreen);
    if (_s.Hub) _s.Hub->SendScreenAction(MainScreen, "tournament");
    SetCurrentPlacement("tournament_screen");
    if (_s.Hub) _s.Hub->SendScreenDisplay("tournament_screen", std::string(MainScreen));
}

}  // namespace Harrowdeck::App
