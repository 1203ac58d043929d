#pragma once
// WindowOpenedAnalytics: the screen analytics of a window that opens in the
// menu or the game scene. Windows are told apart by their view type's class
// name: the screens whose opening is reported (with its count of openings),
// the screens whose openings are only counted, and the alerts. The windows
// that report their own display (the main menu, the coin shop, the no-moves
// popups) are in none of the reported lists. Placements are the composition
// root's CurrentUIPlacement.

#include <array>
#include <memory>
#include <string>
#include <utility>

namespace Quillfern::UI {
class IWindowController;
}
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Session {
class ScreenOpenedCountProvider;
class IWindowsInfoProvider;
}  // namespace Harrowdeck::Session
namespace Harrowdeck::Adapters::Deeplinks {
class DeeplinkReceiver;
}

namespace Harrowdeck::App {

// Screens whose opening is reported and counted.
inline constexpr std::array<const char*, 17> ScreenTypesForOpenings{
    "GameScreenVc",
    "SettingsScreenVc",
    "SettingsGameplayVc",
    "StatisticsVc",
    "ScoringModeVc",
    "DrawModeScreenVc",
    "SuitsModeScreenVc",
    "AboutVc",
    "CustomizationScreenVc",
    "WinScreenVc",
    "EndlessModeWinScreenVc",
    "EndlessModeWinScreenVcNHS",
    "DailyWInScreenVc",
    "LiveOpsWinScreenVc",
    "EventsCoreWinScreenVc",
    "PreparationWinScreenVc",
    "TournamentsLeaderboardsScreenView",
};
// Screens whose openings are only counted here: no display event is sent for them.
inline constexpr std::array<const char*, 1> ScreenTypesForMinSolved{"MainScreenViewController"};
// Alerts: their display is reported as an alert.
inline constexpr std::array<const char*, 8> PopupTypesForOpenings{
    "DialogWindow",       "DialogChangeModeVC",      "DialogChangeSuitsModeVc",
    "DialogResetScoreVc", "DialogResetStatisticsVc", "DialogNoInternet",
    "RestartPopupVc",     "RewardedPopupVc",
};

// What the analytics report through; each may be null.
struct WindowAnalyticsServices {
    std::shared_ptr<Events::EventManagerHarrowdeck> Hub;
    std::shared_ptr<Session::ScreenOpenedCountProvider> Openings;
    std::shared_ptr<Session::IWindowsInfoProvider> Windows;
    std::shared_ptr<Adapters::Deeplinks::DeeplinkReceiver> Deeplinks;
    bool NewLoop = false;
};

class WindowOpenedAnalytics {
public:
    // Over the app's analytics hub, openings counter, windows-info provider,
    // deep-link receiver and new-loop group from GameSceneServices
    // (each missing one is left out).
    WindowOpenedAnalytics();
    explicit WindowOpenedAnalytics(WindowAnalyticsServices services) : _s(std::move(services)) {}

    // The class name of the window's view type, without its namespace.
    [[nodiscard]] static std::string ViewTypeName(const Quillfern::UI::IWindowController& window);
    template <std::size_t N>
    [[nodiscard]] static bool IsIn(const std::array<const char*, N>& list, const std::string& viewType) {
        for (const char* name : list)
            if (viewType == name) return true;
        return false;
    }
    [[nodiscard]] static std::string Lower(std::string text);
    [[nodiscard]] static std::string CurrentPlacement();
    static void SetCurrentPlacement(const std::string& placement);

    // The screen display from the current placement (with the settings
    // display for the settings screen, the gameplay settings in the new
    // loop), then one more opening of its screen id.
    void SendScreenDisplay(const Quillfern::UI::IWindowController& window) const;
    void CountOpening(const std::string& screenId) const;
    void SendAlertDisplay(const std::string& screenId, const std::string& placement) const;

    // A window opened in the game scene: its screen, count or alert, then the quest event's screens.
    void OnGameSceneWindowOpened(const Quillfern::UI::IWindowController& window, bool highScoreGame) const;
    // The quest event's screen (a window of view type `viewType`) opened from outside the event, and
    // its win screen reached from it.
    void ProcessBrambleAnalytics(const std::string& viewType, const std::string& placement) const;

    // A window of view type `viewType` opened in the menu scene over the screen `previous`: which
    // event's screen it opened, and from where.
    void ProcessEventsAnalytics(const std::string& viewType, const std::string& previous) const;
    void ProcessEventAnalytics(const std::string& previous, const std::string& eventPlacement,
                               const std::string& eventName, const std::string& eventWinScreen,
                               bool tutorialFirst) const;
    // The tournament leaderboards opened from the main screen.
    void SendTournamentOpenAnalytics() const;

private:
    WindowAnalyticsServices _s;
};

}  // namespace Harrowdeck::App
