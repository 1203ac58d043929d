#pragma once
// MenuSceneContext: the container of the menu scene. It binds itself (also
// as the menu windows' IMenuScene), makes the overlay fade out once the
// scene has built itself, and starts games by mode through the games
// manager. The frame after it was created it opens the first window that
// HarrowdeckSceneManager::DefaultScreenType names in the scene's windows
// manager: the main menu (the feature screens that other types name fall
// back to it while they are absent); Settings opens the settings screen, or
// the Me hub while the Me tab is on (over the main menu on tablets). The
// first menu of a launch (not one reached from the tutorial, nor a tablet's
// return to the settings) then shows the native cross-promotion once the
// main menu's popups end without one; a new native session tries again.
//
// The settings screen, the customization window, the Me hub and the coin
// shop open on a canvas of their own over the menu (made on first use): while one of them
// is up the main menu takes no input and the back key goes to them; when
// the last of them closes the main menu is shown and subscribed again.
//
// Every window that opens in the scene (on either manager) becomes the
// current screen of the windows-info provider, which the native modules are
// told; when a window closes the one shown under it is current again.
//
// The daily challenge (menu_scene_daily.cpp): its banner in the main menu's
// carousel, its calendar (opened from the banner, the daily tab, or first
// when a daily game sent the player back), the continue-or-restart sheet and
// the module's error popups, all in the scene's windows manager; back from
// the calendar goes to the main menu behind the white fade.
//
// MenuController, the scene's other component, checks the saved game when
// the menu opens. MenuNavigator is the table's way back to the menu.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/menu_scene_services.h"
#include "game/app/scenes/window_opened_analytics.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/main/main_screen_services.h"
#include "game/menus/main/menu_scene_port.h"
#include "game/menus/tabbar/tab_bar_button_click.h"
#include "game/rules/model/card_enums.h"
#include "game/session/tutorial/tutorial_exit.h"
#include "game/shop/ui/shop_services.h"
#include "sdk/core/project_context.h"
#include "sdk/core/status_bar_style.h"
#include "sdk/core/subscription.h"
#include "sdk/native/app/quill_app_types.h"
#include "sdk/ui/standard/tab_bar.h"

namespace Quillfern::UI {
class IWindowController;
class IWindowsManager;
class UiSceneSettings;
class WindowsManager;
}  // namespace Quillfern::UI

namespace Harrowdeck::Session {
class SessionRoot;
class IWindowsInfoProvider;
}  // namespace Harrowdeck::Session
namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}
namespace Harrowdeck::Adapters::Awards {
class HarrowdeckAwardsManager;
}
namespace Harrowdeck::Adapters::DailyChallenge {
class DailyChallengeMenuBanner;
}
namespace Harrowdeck::Adapters::LiveOps {
class LiveOpsMenuBanner;
class LiveOpsMenuPopups;
}  // namespace Harrowdeck::Adapters::LiveOps
namespace Harrowdeck::Adapters::Tournaments {
class TournamentsMenuBanner;
}
namespace Quillfern::DailyChallenge {
struct DailyChallengeQuillPopupData;
}
namespace LiveOps {
class LiveOpsController;
}

namespace Harrowdeck::App {

class MenuSceneContext final : public Quillfern::Core::SceneContext, public Menus::IMenuScene {
    QF_TYPE(MenuSceneContext, Quillfern::Core::SceneContext);
    static constexpr const char* MainScreenPlacement = "main_screen";
    // The placement a screen shown again after the app was paused reports.
    static constexpr const char* BackgroundPlacement = "background";
    // Frames the tablet's return to the settings keeps the overlay opaque.
    static constexpr int SettingsReturnFrames = 3;
    // The level sheets' canvases: above the live-ops (30) and live-event (40) screens, below the
    // daily challenge's error popup and the white overlay of scene changes.
    static constexpr int LevelSheetSortingOrder = 45;

    // The live menu scene's context, or null.
    [[nodiscard]] static MenuSceneContext* Current() { return _current; }
    // What every menu scene takes from the app (menu_scene_services.h).
    static void SetAppServices(MenuSceneServices services);
    [[nodiscard]] static const MenuSceneServices& AppServices();
    // What the scene's windows take of them (sounds, analytics, texts, the navigator ...).
    [[nodiscard]] static Menus::MenuServices WindowServices();

    // Continues the game of the default mode: the high-score run, or the
    // random game's save. False when there is nothing to continue.
    bool ContinueGame() override;
    void StartNewDefaultModeGame(const std::string& placement) override;
    // Hides and unsubscribes the main window when it is on top, then starts the game.
    void StartNewGame(Core::GameMode mode, const std::string& placement);
    // Live-ops and event modes start the level the app holds for them (nothing
    // without one). Throws std::logic_error "game mode {name} not supported"
    // for the modes whose modules this app does not have.
    void StartGame(Core::GameMode mode, const std::string& placement);
    // The continue-or-restart sheet of an event level played in part, as a popup over the top
    // window of `over` (else of the scene's windows), whose screen id is its placement; false
    // when it cannot open.
    bool OpenEventActionSheet(const Quillfern::UI::IWindowsManager* over, std::function<void()> onContinue,
                              std::function<void()> onRestart);

    // At most once: forces the data provider to write what it holds.
    void Dispose();
    [[nodiscard]] bool Disposed() const { return _disposed; }

    void OnDestroyed() override;

    // The scene's windows manager (null before the scene is built).
    [[nodiscard]] Quillfern::UI::WindowsManager* Windows() const { return _windows; }

    void FadeIn(std::function<void()> onFaded) override;
    void FadeOut() override;
    void CancelDelayedShowCrossPromo() override { _crossPromoPending = false; }
    // The main menu's popups ended: a waiting cross-promotion is shown unless
    // a popup was, and is forgotten either way.
    void DelayedTryShowCrossPromo(bool popupShown) override;
    // Shows the cross-promotion over the main menu when it is on top and idle;
    // while its popups run, waits for them to end.
    void TryShowCrossPromo();
    // The daily-challenge calendar as the daily tab opens it (placement
    // start_screen, the selected month reset); false when it did not open.
    bool OpenCalendar() override;
    // The Me hub (placement "me") and the settings screen (placement "main_screen").
    void OpenMe() override;
    void OpenSettings() override;
    // The trophy room over the menu windows (nothing without the awards module).
    void OpenAwards() override;
    // The coin shop over the menu, on the canvas of the settings (false without a store or coins).
    bool OpenCoinShop(const std::string& placement, std::function<void()> onClose) override;
    // The manager of the settings, customization and Me hub windows over the
    // menu; made on first use (null before the scene is built).
    [[nodiscard]] Quillfern::UI::WindowsManager* MenuWindows();
    // Where the customization window finds the card art.
    void SetArtDir(std::filesystem::path artDir) { _artDir = std::move(artDir); }
    void GoToBackground() override;
    [[nodiscard]] std::string CurrentUIPlacement() const override;

    // A window opened in the scene: it is the screen shown now ("main_screen"
    // for a welcome window over a screen), and its screen analytics follow
    // (window_opened_analytics.h). The calendar's opening is counted and
    // reported as "daily_challenge" and takes the main menu off the stack.
    void OnOpenWindow(Quillfern::UI::IWindowController* window);

    // The daily challenge's host side (the app-state sender's hooks):
    // the continue-or-restart sheet as a popup (on tablets at the calendar's
    // play button or the banner's button); false when it did not open.
    bool OpenDailyActionSheet(const std::string& placement, bool calendar, std::function<void(bool restart)> choose);
    // The module's error popup over the scene's windows.
    void ShowDailyErrorPopup(std::shared_ptr<const Quillfern::DailyChallenge::DailyChallengeQuillPopupData> popup,
                             std::function<void()> first, std::function<void()> second);
    // Back from the calendar: the white fade in; once opaque the dark status
    // bar, `covered`, the main menu, and the fade out.
    void BackToMainScreenFromDaily(std::function<void()> covered);
    // A tab of the calendar's tab bar: the menu's tab step with the daily tab
    // active; `hide` closes the calendar and then calls what it is given.
    void DailyTabBarClick(Quillfern::UI::TabBarButtonType button, std::function<void(std::function<void()>)> hide);
    // The current live-ops event's screen after one of its games (or its win); false when none opened.
    bool OpenLiveOpsFirstWindow(bool afterWin);
    // The event's screen has opened first: its opening is counted and reported, the next menu opens
    // the main screen, and the status bar takes the event's style.
    void LiveOpsOpenActions(const LiveOps::LiveOpsController& liveOps);
    // The daily banner on the main menu (null before the scene is built).
    [[nodiscard]] Adapters::DailyChallenge::DailyChallengeMenuBanner* DailyBanner() const { return _dailyBanner.get(); }
    // The live-ops event's banner in the main menu's carousel (null without the live-ops module).
    [[nodiscard]] Adapters::LiveOps::LiveOpsMenuBanner* LiveOpsBanner() const { return _liveOpsBanner.get(); }
    // The tournaments banner in the main menu's carousel (null while the
    // tournaments module is not bound).
    [[nodiscard]] Adapters::Tournaments::TournamentsMenuBanner* TournamentsBanner() const {
        return _tournamentsBanner.get();
    }

protected:
    void InitContainer() override;
    // On resume the screen on top reports itself shown from the background.
    void OnApplicationPause(bool paused) override;

private:
    // The modules that show windows in this scene: the awards follow its
    // windows manager, the daily challenge's banner and windows are bound.
    void InitModules();
    // Binds the tournaments banner for the carousel (menu_scene_tournaments.cpp).
    void InitTournamentsBanner();
    void AddDailyWindows(Quillfern::UI::UiSceneSettings& settings);
    // What the main menu's windows take: the app's services and this scene.
    [[nodiscard]] std::shared_ptr<const Menus::MainScreenServices> MainScreenServices();
    // The live-ops and event levels' continue-or-restart sheets.
    void AddLevelSheets(Quillfern::UI::UiSceneSettings& settings);
    // The calendar opened first, after a daily game: main menu when it cannot open.
    void OpenDailyFirstWindow(bool resetSelectedMonth);
    void OnCalendarOpened();
    // Closes the "Me" hub under the calendar once its stack has settled (tried each frame, at most
    // `framesLeft` times).
    void CloseMeOnceSettled(int framesLeft);
    static constexpr int MeSettleFrames = 120;
    // The module asked the calendar to close (a day started, back, another tab).
    void CloseDailyUI();
    void LaunchStep();
    // Once per process, in the first menu scene that keeps its launch flag:
    // the launch cross-promotion waits for the main menu's popups (not after
    // the tutorial, nor when a deep link waits to be opened).
    void ArrangeLaunchCrossPromo();
    // Whether a deep link waits for the menu's handler (the root hands it over).
    [[nodiscard]] bool TryOpenDeepLink() const;
    // The native session started or merged: the cross-promotion is tried in the next frame.
    void OnQuillSessionStateChanged(Quillfern::Native::QuillSessionState state);
    void OpenFirstWindow();
    // The tablet's return to the settings: the main menu under the opaque
    // overlay, then the Me hub or the settings screen over it.
    void ReturnToSettingsOnTablet();
    void OpenSettingsOrMe();
    // After a window closed: the window shown on top is the current screen.
    void OnWindowClosed();
    // The screen analytics of a window opened over `previous` (the screen shown before it).
    void ReportOpenedWindow(const Quillfern::UI::IWindowController& window, const std::string& previous, bool welcome,
                            bool overSheetOrDialog, bool fromActionSheet);
    // The top window of the menu windows, else of the scene's manager.
    [[nodiscard]] Quillfern::UI::IWindowController* ShownWindow() const;
    void SetStatusBar(Quillfern::Core::StatusBarStyle style);
    // The main menu stops taking input and the menu's back key does nothing.
    void LeaveMainWindow();
    // Once the menu windows' last window closed: the main menu again.
    void OnMenuWindowClosed();
    // Hides the scene's start-up loading screen (once its first window opens).
    void HideStartUpScreen();
    static MenuSceneContext* _current;

    // The session services (AppServices), held while the scene lives.
    std::shared_ptr<Session::SessionRoot> _session;
    std::shared_ptr<Session::IWindowsInfoProvider> _windowsInfo;
    // The app's localization listener (AppServices), held while the scene lives.
    std::shared_ptr<Quillfern::Core::ILocalizationListener> _localization;
    std::shared_ptr<Events::EventManagerHarrowdeck> _analytics;
    std::shared_ptr<Engine::GameObject> _backdrop;
    Quillfern::UI::WindowsManager* _windows = nullptr;
    std::vector<std::shared_ptr<Engine::GameObject>> _templates;
    // The starter-pack offer's services (its popup opens over the main menu while coins are on).
    Shop::ShopServices _shopServices;
    std::vector<std::shared_ptr<const void>> _shopOwners;
    std::filesystem::path _artDir;
    ScreenType _firstWindow = ScreenType::Main;
    std::shared_ptr<Engine::GameObject> _menuWindows;
    Quillfern::Core::Subscription _menuWindowClosed, _menuWindowOpened;
    Quillfern::Core::Subscription _windowOpened, _windowClosed;
    bool _crossPromoPending = false;
    // Screen displays of opened windows are reported only while set (not for the main menu opened
    // under the opaque overlay of a tablet's return to the settings).
    bool _allowSendScreenAnalytics = true;
    std::unique_ptr<WindowOpenedAnalytics> _screenAnalytics;
    // Whether this scene's launch step arranges the cross-promotion.
    bool _launchStep = true;
    Quillfern::Core::Subscription _sessionState;
    std::shared_ptr<Adapters::Awards::HarrowdeckAwardsManager> _awards;
    std::shared_ptr<Adapters::DailyChallenge::DailyChallengeMenuBanner> _dailyBanner;
    std::shared_ptr<Adapters::LiveOps::LiveOpsMenuBanner> _liveOpsBanner;
    // The main screen's view of the module's windows and finish popup (goes before the banner).
    std::shared_ptr<Adapters::LiveOps::LiveOpsMenuPopups> _liveOpsPopups;
    std::shared_ptr<Adapters::Tournaments::TournamentsMenuBanner> _tournamentsBanner;
    std::vector<std::shared_ptr<Engine::GameObject>> _dailyTemplates;
    std::unique_ptr<Menus::TabBarButtonClick> _dailyTabClick;
    Quillfern::Core::Subscription _closeDailyUI;
    bool _disposed = false;
};

// Leaves the table for the menu: sets the menu's first window when one is
// given, the placement when given, and loads the menu scene behind the
// white overlay's fade. Bound by the composition root.
class MenuNavigator final : public Session::IMenuNavigator {
public:
    // `setPlacement` keeps the app's analytics placement.
    explicit MenuNavigator(std::function<void(const std::string&)> setPlacement)
        : _setPlacement(std::move(setPlacement)) {}
    void GoToMenu(std::optional<int> screen, const std::string& text) override;
    void SetBlockWaste(bool) override {}
    void SetCurrentUIPlacement(const std::string& placement) override;

private:
    std::function<void(const std::string&)> _setPlacement;
};

class MenuController final : public Engine::Behaviour {
protected:
    // Recomputes the saved game's validity and lets the games manager
    // prepare the high-score game that the menu can continue.
    void Awake() override;
};

// Builds the menu scene's objects (called by the scene's builder); the
// customization window's previews come from the card art under `artDir`.
void BuildMenuScene(const std::string& templatesFolder, const std::filesystem::path& artDir = {});

}  // namespace Harrowdeck::App
