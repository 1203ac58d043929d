/*
 * Builds the menu scene, picks its first window and connects the menu windows to the app's
 * services and games. BuildMenuScene makes the objects, InitContainer fills the window templates
 * and subscribes to the window events, and one frame later LaunchStep opens the window asked for
 * by HarrowdeckSceneManager::DefaultScreenType. Two window managers share the screen: the scene's
 * own, with the main menu, and a canvas made on demand for settings, the Me hub and the coin shop.
 * LeaveMainWindow and OnMenuWindowClosed form a pair that hands control from the first to the
 * second and back. Services come from one process-wide set that must be filled before a scene
 * starts.
 */
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/root/back_key_route.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "engine/core/template_parts.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "game/adapters/awards/harrowdeck_awards_manager.h"
#include "game/adapters/dailychallenge/daily_menu_windows.h"
#include "game/adapters/deeplinks/deeplink_receiver.h"
#include "game/adapters/events/harrowdeck_events_core_wrapper.h"
#include "game/adapters/liveops/live_ops_menu_popups.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/loading_controller.h"
#include "game/app/scenes/scene_sorting_layers.h"
#include "game/app/scenes/settings_services_fill.h"
#include "game/app/scenes/white_ui.h"
#include "game/app/scenes/window_opened_analytics.h"
#include "game/app/utils/harrowdeck_quill_utils.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/dialogs/dialog_window.h"
#include "game/menus/main/main_screen_parts.h"
#include "game/menus/main/main_screen_template.h"
#include "game/menus/main/main_screen_vc.h"
#include "game/menus/main/template_shapes.h"
#include "game/menus/me_hub/me_hub_entries.h"
#include "game/menus/me_hub/menu_windows.h"
#include "game/menus/settings/settings_screen_vc.h"
#include "game/menus/settings/settings_services.h"
#include "game/menus/sheets/action_sheet_live_ops.h"
#include "game/menus/sheets/action_sheet_vc.h"
#include "game/rules/deals/mode_level_sources.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/save_validator.h"
#include "game/session/app/session_root.h"
#include "game/session/core/application_focus_observer.h"
#include "game/session/core/games_manager.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/ui/coin_shop_windows.h"
#include "game/table/views/camera_controller.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/native/app/quill_app_controller.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/ui_scene_settings.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

// InitContainer points this at the newest scene. It does not own the scene, and OnDestroyed clears
// it.
MenuSceneContext* MenuSceneContext::_current = nullptr;

namespace {
// A function-local static is built on first use, so the set can be filled at any point of the
// start-up and outlives each menu scene.
MenuSceneServices& AppServicesSlot() {
    static MenuSceneServices services;
    return services;
}
}  // namespace

// Replaces the whole set in place, so references returned earlier by AppServices stay valid and
// see the new values. Services that a scene has already copied, such as _session, do not change.
void MenuSceneContext::SetAppServices(MenuSceneServices services) {
    AppServicesSlot() = std::move(services);
}

const MenuSceneServices& MenuSceneContext::AppServices() {
    return AppServicesSlot();
}

namespace {
// The balance, the booster counters and the starter-pack offer, as the main menu and the coin shop show them.
Menus::MainScreenCurrencyServices CurrencyOf(const MenuSceneServices& app) {
    // StarterPack is a callable, so it is tested before the call; without one the field keeps its
    // default value.
    Menus::MainScreenCurrencyServices currency;
    currency.Coins = app.Balance.Get();
    currency.Store = app.Store.Get();
    if (app.StarterPack) currency.StarterPack = app.StarterPack();
    currency.Jokers = app.Jokers.Get();
    currency.Hints = app.Hints.Get();
    currency.Undos = app.Undos.Get();
    return currency;
}
}  // namespace

// Builds a new bundle on each call from the state at that moment. _session and _liveOpsPopups are
// copied as they stand, so they must be set before this is called.
std::shared_ptr<const Menus::MainScreenServices> MenuSceneContext::MainScreenServices() {
    const auto& app = AppServices();
    auto main = std::make_shared<Menus::MainScreenServices>();
    main->Menu = WindowServices();
    // An aliasing pointer with an empty owner: it points at this scene but neither keeps it alive
    // nor deletes it. Whoever holds it must not use it after the scene is gone.
    main->Scene = std::shared_ptr<Menus::IMenuScene>(std::shared_ptr<void>(), this);
    if (_session) {
        // These pointers aim at members of the session but share ownership of the whole session,
        // so it stays alive while a window still holds them, even after OnDestroyed has reset
        // _session.
        main->Modes = std::shared_ptr<Session::GameModeProvider>(_session, &_session->Modes);
        main->HighScores = std::shared_ptr<Session::HighScoreProvider>(_session, &_session->HighScore);
    }
    main->Validator = app.Validator.Get();
    main->MeButton = app.MeButton.Get();
    main->UiUtils = app.UiUtils.Get();
    main->Currency = CurrencyOf(app);
    main->Popups.Tournaments = app.TournamentsPopups.Get();
    main->Popups.Events = app.EventsPopups.Get();
    main->Popups.LiveOps = _liveOpsPopups;
    return main;
}

Menus::MenuServices MenuSceneContext::WindowServices() {
    const auto& app = AppServices();
    Menus::MenuServices services;
    services.audio = app.Audio.Get();
    services.analytics = app.Analytics.Get();
    services.localization = app.Texts.Get();
    services.navigator = app.Navigator.Get();
    services.abTests = app.AbTests.Get();
    services.profile = app.Profile.Get();
    services.updates = app.Updates.Get();
    services.deviceType = app.DeviceType.Get();
    // MeBadges is called here, when the bundle is built, so the windows get the result of that
    // call.
    if (app.MeBadges) services.meBadges = app.MeBadges();
    services.zendesk = app.Zendesk.Get();
    return services;
}

namespace {
// The menu's canvas units: phones see about 375 x 812, tablets keep the height.
constexpr Engine::Vector2 MenuReferenceResolution{375, 812};
// The settings screen's how-to-play in the menu: a tutorial game, which ends back at the settings.
// The tutorial game, from the settings screen and from the Me hub's how-to-play entry (which set
// the placement themselves).
class MenuSceneTutorialStarter final : public Menus::ITutorialStarter, public Menus::IMeTutorialStarter {
public:
    // Keeps a plain reference, so the scene must outlive the starter that is handed to the
    // settings windows.
    explicit MenuSceneTutorialStarter(MenuSceneContext& menu) : _menu(menu) {}
    void StartTutorialFromSettings() override {
        // The settings screen passes no placement, so it is recorded here before the game starts.
        // The Me hub passes its own to StartTutorial, which hands it on unchanged.
        MenuSceneContext::AppServices().SetPlacement("settings");
        _menu.StartNewGame(Core::GameMode::Tutorial, "main_screen_new_game");
    }
    void StartTutorial(const std::string& placement) override {
        _menu.StartNewGame(Core::GameMode::Tutorial, placement);
    }

private:
    MenuSceneContext& _menu;
};

// What the settings windows and the Me hub's panels over this scene take (no table to lay out again).
std::shared_ptr<const Menus::SettingsServices> SettingsServicesOf(MenuSceneContext& menu) {
    const auto& app = MenuSceneContext::AppServices();
    auto services = SettingsServicesFrom(app, MenuSceneContext::WindowServices(), app.Sessions.Get());
    // One starter object serves both interfaces, so the settings screen and the Me hub start the
    // tutorial through the same scene.
    const auto tutorial = std::make_shared<MenuSceneTutorialStarter>(menu);
    services->Tutorial = tutorial;
    services->MeTutorial = tutorial;
    // Points at the scene without owning it, as in MainScreenServices; an owning pointer would try
    // to delete a scene that belongs to its game object.
    services->Scene = std::shared_ptr<Menus::IMenuScene>(std::shared_ptr<void>(), &menu);
    services->UiUtils = app.UiUtils.Get();
    return services;
}

// The coin shop's services over the menus.
Menus::MenuShopServices ShopServicesOf(const MenuSceneServices& app) {
    return {CurrencyOf(app), app.Rewarded.Get()};
}

}  // namespace

// The order matters: services first, then the templates, then Initialize with the finished lists,
// then the subscriptions, and the first window a frame later. A window opened before the
// subscriptions would be neither recorded nor reported by OnOpenWindow.
void MenuSceneContext::InitContainer() {
    // The app's camera handle and the overlay draw through this scene's main camera (none: cleared).
    const auto camera = Engine::Camera::Main();
    const auto& services = AppServices();
    if (auto cameras = services.Camera.Get()) cameras->SetCamera(camera);
    if (auto* overlay = WhiteUI::Instance()) overlay->UpdateCamera(camera);
    _session = services.Sessions.Get();
    _windowsInfo = services.WindowsInfo.Get();
    _analytics = services.Analytics.Get();
    _current = this;
    if (auto* found = Engine::FindDescendant(GetTransform(), "Windows")) {
        // A borrowed pointer: the game object owns the manager. It stays null if there is no
        // "Windows" child, which is why the methods below test _windows before using it.
        _windows = found->GetGameObject().GetComponent<Quillfern::UI::WindowsManager>().get();
        // The main menu, its sheets and the daily windows take the menu windows' services from here.
        Menus::HandDown(found->GetGameObject(), std::make_shared<const Menus::MenuServices>(WindowServices()));
        auto settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
        // Fills both lists, the phone's with false and the tablet's with true, because the manager
        // chooses between them later. _templates keeps the made objects until OnDestroyed and is
        // also what OpenIn receives.
        for (const bool tablet : {false, true}) {
            auto object = Menus::MakeMainScreenTemplate(tablet);
            auto& list = tablet ? settings->tablet : settings->phone;
            list.ViewControllers.push_back(object->GetComponent<Menus::MainScreenViewController>());
            _templates.push_back(std::move(object));
        }
        // The starter-pack offer opens over the main menu; its no-internet dialog on the menu windows.
        const auto noInternet = [this](const std::string& placement) {
            // MenuWindows creates its canvas if there is none yet, so the dialog can open even
            // when no other menu window has been used.
            if (auto* windows = MenuWindows()) windows->Open<Menus::DialogNoInternet, std::string>(placement, true);
        };
        // The offer's template is added only if the shop services could be filled. It takes the
        // address of _shopServices, so that member must stay in place for as long as the template
        // is used.
        if (Menus::FillShopServices(_shopServices, _shopOwners, ShopServicesOf(services), WindowServices(),
                                    services.Zendesk.Get(), noInternet))
            _templates.push_back(Shop::AddStarterPackPopupTemplate(*settings, &_shopServices));
        AddDailyWindows(*settings);
        AddLevelSheets(*settings);
        if (_windows) {
            // The app's listener mirrors the windows for right-to-left languages (those that lay
            // themselves out for them keep their scale) and follows a language change while shown.
            _localization = services.Localization.Get();
            // The lists must be complete here: the daily windows and the level sheets were added
            // above so that the manager receives them together with the main menu.
            _windows->Initialize({settings}, nullptr, _localization.get());
            BackKeyRoute::YieldToOverlays(*_windows);
            // The subscriptions are kept in members so that Dispose can end them before the
            // windows close with the scene.
            _windowOpened = _windows->OpenWindow().Subscribe(
                [this](Quillfern::UI::IWindowController* window) { OnOpenWindow(window); });
            _windowClosed =
                _windows->WindowClosed().Subscribe([this](Quillfern::UI::IWindowController*) { OnWindowClosed(); });
        }
    }
    InitModules();
    // The main menu's templates (made above) take the services their copies use.
    const auto main = MainScreenServices();
    // _templates also holds the starter-pack offer and the level sheets, which have no main screen
    // controller; the test skips them.
    for (const auto& object : _templates)
        if (auto vc = object->GetComponent<Menus::MainScreenViewController>()) vc->Services = main;
    if (auto app = services.App.Get()) {
        _sessionState = app->SessionStateChanged().Subscribe(
            [this](Quillfern::Native::QuillSessionState state) { OnQuillSessionStateChanged(state); });
    }
    if (auto ads = services.Ads.Get()) ads->HideBanner();
    // An overlay that is already fully transparent is left alone, so no needless fade is started.
    if (auto* overlay = WhiteUI::Instance(); overlay && overlay->Alpha() > 0.0f) overlay->FadeOut();
    // The first window is opened by the type asked for; the next scene opens the main menu.
    _firstWindow = HarrowdeckSceneManager::DefaultScreenType;
    HarrowdeckSceneManager::DefaultScreenType = ScreenType::Main;
    // The scene goes in as a parameter and is not captured: a coroutine's frame keeps its
    // parameters, while the captures of this temporary lambda would be gone after the first wait.
    StartRoutine([](MenuSceneContext* self) -> Engine::Routine {
        co_await Engine::Wait::NextFrame();
        self->LaunchStep();
    }(this));
}

// OpenFirstWindow must run first, because some of its routes clear _launchStep, which
// ArrangeLaunchCrossPromo reads. A scene disposed during the waited frame opens nothing.
void MenuSceneContext::LaunchStep() {
    if (_disposed) return;
    OpenFirstWindow();
    ArrangeLaunchCrossPromo();
}

// Reacts to a started or merged session and ignores the other states.
void MenuSceneContext::OnQuillSessionStateChanged(Quillfern::Native::QuillSessionState state) {
    // A new native session tries the cross-promotion again in the next frame.
    if (state != Quillfern::Native::QuillSessionState::started && state != Quillfern::Native::QuillSessionState::merged)
        return;
    StartRoutine([](MenuSceneContext* self) -> Engine::Routine {
        co_await Engine::Wait::NextFrame();
        // The scene may have been disposed during the waited frame, so this is tested after the
        // wait and not before it.
        if (!self->_disposed) self->TryShowCrossPromo();
    }(this));
}

// Despite its name it opens nothing itself: it answers whether a link is waiting, and false if
// there is no receiver.
bool MenuSceneContext::TryOpenDeepLink() const {
    // The root's frame step hands a waiting link to the menu's handler once the main screen shows.
    auto receiver = AppServices().Deeplinks.Get();
    return receiver && receiver->HasDeepLink();
}

// Decides once per launch whether a cross-promotion is due, and only marks it as pending;
// DelayedTryShowCrossPromo spends the mark. The attempt flag lives on the ads manager, so it still
// holds when a later menu scene asks.
void MenuSceneContext::ArrangeLaunchCrossPromo() {
    auto ads = AppServices().Ads.Get();
    if (!ads) return;
    // A launch link opens its screen instead of the cross-promotion.
    if (_launchStep && !ads->LaunchCrossPromoShowAttempted && !TryOpenDeepLink() && CurrentUIPlacement() != "tutorial")
        _crossPromoPending = true;
    // Set even when the conditions above failed. A menu reached with the placement "tutorial"
    // marks nothing as pending but uses up the attempt, so the next menu of the launch finds the
    // flag set and shows none either.
    ads->LaunchCrossPromoShowAttempted = true;
}

// Shows the promotion only if the main menu is the topmost window and no currency animation plays.
// ShownWindow looks at the menu windows first, so open settings or an open Me hub stop it.
void MenuSceneContext::TryShowCrossPromo() {
    auto ads = AppServices().Ads.Get();
    auto* main = _windows ? dynamic_cast<Menus::MainScreenViewController*>(ShownWindow()) : nullptr;
    if (!ads || !main || main->IsCurrencyAnimPlaying) return;
    // Never over the live-ops module's own screens and popups.
    if (_liveOpsPopups && _liveOpsPopups->HasOpenWindow()) return;
    // A pending mark passes without asking about popups. With the mark unset and popups running,
    // the call ends by setting it; a second call then finds it set and shows the promotion.
    if (_crossPromoPending || !main->IsPopupsInProgressOrScheduled()) {
        _crossPromoPending = false;
        ads->ShowCrossPromo();
        return;
    }
    _crossPromoPending = true;
}

// Each route puts _firstWindow back to Main before it opens anything, so the requested type is
// used once.
void MenuSceneContext::OpenFirstWindow() {
    if (!_windows) return;
    if (_firstWindow == ScreenType::Settings) {
        _firstWindow = ScreenType::Main;
        // A phone opens the settings or the Me hub at once. A tablet shows the main menu beside or
        // behind them, so that has to be built first under the overlay.
        if (_windows->IsTablet()) {
            ReturnToSettingsOnTablet();
        } else {
            OpenSettingsOrMe();
        }
        SetStatusBar(Quillfern::Core::StatusBarStyle::Dark);
        return;
    }
    // Copied because the member is reset in the next line while the tests below still need the
    // requested type.
    const ScreenType first = _firstWindow;
    _firstWindow = ScreenType::Main;
    // A live-ops game or win goes back to the event's screen; without one the main menu opens.
    if ((first == ScreenType::LiveOpsGame || first == ScreenType::LiveOpsWin) &&
        OpenLiveOpsFirstWindow(first == ScreenType::LiveOpsWin))
        return;
    // A daily game sends the player back to the calendar (with the selection
    // reset after a random deal's win screen).
    if (first == ScreenType::DailyGame || first == ScreenType::DailyRandomWinScreen) {
        // The argument asks for the reset selection: DailyRandomWinScreen passes true, DailyGame
        // passes false.
        OpenDailyFirstWindow(first == ScreenType::DailyRandomWinScreen);
        return;
    }
    // An event's game goes back to the event's screen, 3 frames later; without it the main menu opens.
    if (first == ScreenType::PreparationEvent || first == ScreenType::Bramble || first == ScreenType::StoryBook) {
        // This visit handles no launch cross-promotion.
        _launchStep = false;
        StartRoutine([](MenuSceneContext* self) -> Engine::Routine {
            for (int frame = 0; frame < 3; ++frame) co_await Engine::Wait::NextFrame();
            // Either can change during the three frames: Dispose sets the flag and OnDestroyed
            // clears the manager.
            if (self->_disposed || !self->_windows) co_return;
            // False means that the event's screen did not open, so the main menu takes its place
            // and the player is not left in an empty scene.
            if (!AppServices().OpenEventScreen(self->CurrentUIPlacement())) {
                Menus::MainScreenViewController::OpenIn(*self->_windows, self->_templates);
                co_return;
            }
            self->FadeOut();
            // InitContainer has already set this to Main; writing it again overrides any type set
            // during the wait or while the event's screen opened.
            HarrowdeckSceneManager::DefaultScreenType = ScreenType::Main;
        }(this));
        return;
    }
    Menus::MainScreenViewController::OpenIn(*_windows, _templates);
}

// Opens the main menu hidden under the overlay, waits SettingsReturnFrames frames, then fades the
// overlay out and opens the settings or the Me hub over it.
void MenuSceneContext::ReturnToSettingsOnTablet() {
    // This visit handles no launch cross-promotion.
    _launchStep = false;
    // The overlay stays opaque, and takes every touch, while the main menu
    // builds itself under it.
    if (auto* overlay = WhiteUI::Instance()) {
        // InitContainer may have just started a fade-out on this overlay, so that is ended before
        // the overlay is made opaque.
        overlay->Kill(false);
        overlay->FadeInInstant();
    }
    // While this is false ReportOpenedWindow sends no screen display, so the main menu built under
    // the overlay does not count as seen. The routine sets it back before it opens the settings,
    // which are reported.
    _allowSendScreenAnalytics = false;
    Menus::MainScreenViewController::OpenIn(*_windows, _templates);
    StartRoutine([](MenuSceneContext* self) -> Engine::Routine {
        for (int frame = 0; frame < SettingsReturnFrames; ++frame) co_await Engine::Wait::NextFrame();
        if (self->_disposed) co_return;
        self->_allowSendScreenAnalytics = true;
        self->FadeOut();
        self->OpenSettingsOrMe();
    }(this));
}

// The Me hub takes the place of the settings when its button is enabled; with no button service
// the settings open.
void MenuSceneContext::OpenSettingsOrMe() {
    const auto me = AppServices().MeButton.Get();
    if (me && me->Enabled()) {
        OpenMe();
    } else {
        OpenSettings();
    }
}

// Creates the second canvas on first use and again if the old one is about to be destroyed. The
// result is borrowed and is null once the scene's own manager is gone, so callers test it and do
// not keep it.
Quillfern::UI::WindowsManager* MenuSceneContext::MenuWindows() {
    if (!_windows) return nullptr;
    if (!_menuWindows || _menuWindows->IsDestroyPending()) {
        Menus::MenuWindowsServices services;
        // The services are gathered when the canvas is made; a canvas that already exists keeps
        // those it was given.
        services.Settings = SettingsServicesOf(*this);
        services.Shop = ShopServicesOf(AppServices());
        services.MeHub = AppServices().MeHub();
        _menuWindows = Menus::CreateMenuWindowsCanvas(_artDir.string(), std::move(services));
        auto manager = _menuWindows->GetComponent<Quillfern::UI::WindowsManager>();
        _menuWindowClosed =
            manager->WindowClosed().Subscribe([this](Quillfern::UI::IWindowController*) { OnMenuWindowClosed(); });
        // Both managers report to OnOpenWindow, so the current screen id and the analytics follow
        // windows on either canvas.
        _menuWindowOpened =
            manager->OpenWindow().Subscribe([this](Quillfern::UI::IWindowController* window) { OnOpenWindow(window); });
    }
    return _menuWindows->GetComponent<Quillfern::UI::WindowsManager>().get();
}

// Call this just before a window opens on the menu canvas. If that opening then fails, the caller
// runs OnMenuWindowClosed to give control back to the main menu.
void MenuSceneContext::LeaveMainWindow() {
    if (!_windows) return;
    if (auto* main = dynamic_cast<Menus::MainScreenViewController*>(_windows->GetTop())) main->Unsubscribe();
    // The menu's own stack holds the main menu alone: its back key would close it.
    _windows->SetOnEscape([] {});
}

// Gives control back to the main menu once the menu canvas is empty. It runs on each close there
// and is also called directly when an opening failed.
void MenuSceneContext::OnMenuWindowClosed() {
    auto* windows = _menuWindows ? _menuWindows->GetComponent<Quillfern::UI::WindowsManager>().get() : nullptr;
    if (!_windows || !windows) return;
    // Another menu window still lies on top, for example the settings under a closed dialog: just
    // the current screen id is updated and the main menu stays unsubscribed.
    if (windows->GetTop() != nullptr) {
        OnWindowClosed();
        return;
    }
    auto* top = _windows->GetTop();
    if (!top) {
        // Removes the empty escape handler that LeaveMainWindow installed before a new main menu
        // is opened.
        _windows->SetOnEscape(nullptr);
        Menus::MainScreenViewController::OpenIn(*_windows, _templates);
        return;
    }
    OnWindowClosed();
    // Another window over the main menu (the starter-pack offer) keeps it covered.
    auto* main = dynamic_cast<Menus::MainScreenViewController*>(top);
    if (!main) return;
    // The main menu may have been hidden while it was covered, so it is shown before it subscribes
    // again.
    if (!main->IsShown()) main->Show(false, nullptr);
    main->Subscribe();
}

// The menu canvas lies over the main menu, so its top window wins. A canvas waiting to be
// destroyed is ignored, and the result is null if neither manager has a window.
Quillfern::UI::IWindowController* MenuSceneContext::ShownWindow() const {
    auto* windows = _menuWindows && !_menuWindows->IsDestroyPending()
                        ? _menuWindows->GetComponent<Quillfern::UI::WindowsManager>().get()
                        : nullptr;
    if (auto* top = windows ? windows->GetTop() : nullptr) return top;
    return _windows ? _windows->GetTop() : nullptr;
}

void MenuSceneContext::OnOpenWindow(Quillfern::UI::IWindowController* window) {
    if (!window) return;
    HideStartUpScreen();
    if (!_windowsInfo) return;
    // Read before SetCurrentScreenId overwrites it below, since the report depends on where the
    // player came from.
    const std::string previous = _windowsInfo->CurrentScreenId();
    const bool fromActionSheet = previous.find("action_sheet") != std::string::npos;
    // Matches on parts of the id: a previous "no_internet_popup_dialog" contains "dialog", so an
    // ordinary screen opened from it sends no screen display.
    const bool fromDialog = previous.find("dialog") != std::string::npos || previous.find("reset") != std::string::npos;
    const std::string id = window->ScreenId();
    // A welcome window that opens over another screen is recorded under the main screen's id; as
    // the first window, with no previous id, it keeps its own.
    const bool welcome = !previous.empty() && id.find("welcome") != std::string::npos;
    _windowsInfo->SetCurrentScreenId(welcome ? MainScreenPlacement : id);
    ReportOpenedWindow(*window, previous, welcome, fromActionSheet || fromDialog, fromActionSheet);
    if (Adapters::DailyChallenge::IsDailyCalendar(window)) OnCalendarOpened();
}

void MenuSceneContext::HideStartUpScreen() {
    // The scene's start-up screen covers the frames before its first window; a window that does not
    // cover the whole scene (a tournament's screens, a popup) must not leave it showing under it.
    const auto& scene = GetTransform();
    // Looks at the direct children by name and skips inactive ones, so the calls for later windows
    // change nothing.
    for (std::size_t i = 0; i < scene.ChildCount(); ++i) {
        auto& object = scene.GetChild(i).GetGameObject();
        if (object.Name() == LoadingController::TemplateName && object.ActiveSelf()) object.SetActive(false);
    }
}

void MenuSceneContext::ReportOpenedWindow(const Quillfern::UI::IWindowController& window, const std::string& previous,
                                          bool welcome, bool overSheetOrDialog, bool fromActionSheet) {
    // Created with the first reported window and kept for the rest of the scene.
    if (!_screenAnalytics) _screenAnalytics = std::make_unique<WindowOpenedAnalytics>();
    auto& analytics = *_screenAnalytics;
    const std::string type = WindowOpenedAnalytics::ViewTypeName(window);
    if (WindowOpenedAnalytics::IsIn(ScreenTypesForOpenings, type)) {
        if (previous == "awards_screen") WindowOpenedAnalytics::SetCurrentPlacement("awards_screen");
        // The three branches differ in what can silence them: the customization screen heeds only
        // the send flag, the tournament leaderboard neither condition, and other listed screens
        // both the flag and a sheet or dialog before them.
        if (type == "CustomizationScreenVc") {
            if (_allowSendScreenAnalytics) analytics.SendScreenDisplay(window);
        } else if (type == "TournamentsLeaderboardsScreenView") {
            analytics.SendTournamentOpenAnalytics();
        } else if (!overSheetOrDialog && _allowSendScreenAnalytics) {
            analytics.SendScreenDisplay(window);
        }
    }
    if (!welcome && !fromActionSheet) analytics.ProcessEventsAnalytics(type, previous);
    // Compared in lower case by parts of the type name. A name that matches neither group leaves
    // the status bar as it is.
    const std::string lower = WindowOpenedAnalytics::Lower(type);
    if (lower.find("tournamentsleaderboard") != std::string::npos || lower.find("preparation") != std::string::npos ||
        lower.find("bookstory") != std::string::npos) {
        SetStatusBar(Quillfern::Core::StatusBarStyle::Light);
    } else if (lower.find("bramble") != std::string::npos) {
        SetStatusBar(Quillfern::Core::StatusBarStyle::Dark);
    }
    // Tested apart from the screen list and the send flag, so a popup is reported as an alert even
    // while screen displays are held back.
    if (WindowOpenedAnalytics::IsIn(PopupTypesForOpenings, type))
        analytics.SendAlertDisplay(window.ScreenId(), CurrentUIPlacement());
}

// Records the window that is on top after the close. If none is left, the last id stays.
void MenuSceneContext::OnWindowClosed() {
    if (_disposed || !_windowsInfo) return;
    if (auto* shown = ShownWindow()) _windowsInfo->SetCurrentScreenId(shown->ScreenId());
}

// Acts on the return and not on the pause: the window on top is reported again with
// BackgroundPlacement as its origin.
void MenuSceneContext::OnApplicationPause(bool paused) {
    if (paused || !_analytics || _disposed) return;
    if (auto* shown = ShownWindow()) _analytics->SendScreenDisplay(shown->ScreenId(), std::string(BackgroundPlacement));
}

void MenuSceneContext::SetStatusBar(Quillfern::Core::StatusBarStyle style) {
    if (auto adapter = AppServices().UiUtils.Get()) adapter->SetStatusBarStyle(style);
}

void MenuSceneContext::OpenSettings() {
    auto* windows = MenuWindows();
    if (!windows) return;
    LeaveMainWindow();
    // A refused opening is undone at once; otherwise the main menu would stay unsubscribed with
    // its back key switched off.
    if (!Menus::OpenSettingsScreen(*windows, Menus::MainScreenViewController::MainScreenName)) OnMenuWindowClosed();
}

void MenuSceneContext::OpenMe() {
    auto* windows = MenuWindows();
    auto* hub = windows ? Menus::MeHubOf(*windows) : nullptr;
    // Tested before LeaveMainWindow, so a return here leaves the main menu subscribed and needs no
    // undoing.
    if (!hub) return;
    LeaveMainWindow();
    if (!Menus::OpenMeHub(*hub, *windows)) OnMenuWindowClosed();
}

void MenuSceneContext::OpenAwards() {
    auto* windows = MenuWindows();
    auto awards = AppServices().AwardsManager.Get();
    if (!windows || !awards) return;
    LeaveMainWindow();
    // The trophy room opens over the menu windows (the Me hub among them) and follows them while there.
    awards->Subscribe(*windows);
    awards->OpenAwards();
    // OpenAwards gives no result that is used here, so the outcome is read from the manager's
    // state.
    if (!awards->IsAwardsOpened()) OnMenuWindowClosed();
}

// Returns whether the shop opened. Without menu windows it returns false and onClose is dropped
// without being called.
bool MenuSceneContext::OpenCoinShop(const std::string& placement, std::function<void()> onClose) {
    auto* windows = MenuWindows();
    if (!windows) return false;
    LeaveMainWindow();
    if (Menus::OpenMenuCoinShop(*windows, placement, std::move(onClose))) return true;
    OnMenuWindowClosed();
    return false;
}

// Without an overlay the callback runs at once, so whatever waits for the fade still goes on.
void MenuSceneContext::FadeIn(std::function<void()> onFaded) {
    if (auto* overlay = WhiteUI::Instance()) {
        overlay->FadeIn(std::move(onFaded));
    } else if (onFaded) {
        onFaded();
    }
}

void MenuSceneContext::FadeOut() {
    if (auto* overlay = WhiteUI::Instance()) overlay->FadeOut();
}

// Spends the pending mark after the popups. If one was shown the promotion is dropped; if not, it
// is tried now.
void MenuSceneContext::DelayedTryShowCrossPromo(bool popupShown) {
    if (!_crossPromoPending) return;
    if (!popupShown) TryShowCrossPromo();
    // Cleared after the try and not before it, because TryShowCrossPromo skips its popup test
    // while the mark is set. If that call returned early, the try is not repeated.
    _crossPromoPending = false;
}

void MenuSceneContext::GoToBackground() {
    if (auto utils = AppServices().NativeUtils.Get()) utils->GoToBackground();
}

std::string MenuSceneContext::CurrentUIPlacement() const {
    return AppServices().CurrentPlacement();
}

// Returns false when there is nothing to continue, including for default modes other than
// HighScore and Random, so the caller can start a new game.
bool MenuSceneContext::ContinueGame() {
    if (!_session || !_session->Manager) return false;
    auto& games = *_session->Manager;
    switch (_session->Modes.DefaultGameMode()) {
        case Core::GameMode::HighScore:
            return games.ContinueLastHighScoreGame();
        case Core::GameMode::Random:
            return games.ContinueGameFromSaveIfPossible(_session->Saves.GetSave(_session->Keys.GetRandomSaveKey()));
        default:
            return false;
    }
}

void MenuSceneContext::StartNewDefaultModeGame(const std::string& placement) {
    if (_session) StartNewGame(_session->Modes.DefaultGameMode(), placement);
}

// Unsubscribes and hides the main menu if it is the top window of its own manager, then starts the
// game. With another window on top just the game starts.
void MenuSceneContext::StartNewGame(Core::GameMode mode, const std::string& placement) {
    if (_windows) {
        if (auto* top = dynamic_cast<Menus::MainScreenViewController*>(_windows->GetTop())) {
            top->Unsubscribe();
            top->Hide(false, false, nullptr);
        }
    }
    StartGame(mode, placement);
}

// Does nothing without a session or a games manager. The daily, live-ops and event modes also
// start nothing when their service or request yields no level.
void MenuSceneContext::StartGame(Core::GameMode mode, const std::string& placement) {
    if (!_session || !_session->Manager) return;
    auto& games = *_session->Manager;
    switch (mode) {
        case Core::GameMode::Random:
            games.StartNewRandom(placement, Session::DifficultGame::None);
            return;
        case Core::GameMode::Tutorial:
            // SettingsScreen is where this tutorial ends, so a tutorial started from the menu
            // leads back to the settings.
            games.StartTutorial(placement, Session::GameSessionSettings{"", Session::TutorialExit::SettingsScreen});
            return;
        case Core::GameMode::HighScore:
            games.StartNewHighScoreGame(placement, Session::DifficultGame::None);
            return;
        case Core::GameMode::DailyChallenge: {
            // The day the daily challenge selected.
            const auto days = AppServices().DailyGames.Get();
            if (!days) return;
            Session::SaveDate date;
            // ToDate writes the year, month and day straight into the fields of date.
            days->LastSelectedDate().ToDate(date.Date.Year, date.Date.Month, date.Date.Day);
            games.StartDaily(date, placement);
            return;
        }
        case Core::GameMode::LiveOps: {
            if (const auto level = AppServices().LiveOpsRequest()) games.StartLiveOpsGame(*level, placement);
            return;
        }
        case Core::GameMode::PreparationEvent:
        case Core::GameMode::Bramble:
        case Core::GameMode::StoryBook: {
            if (auto level = AppServices().EventRequest()) games.StartEvent(std::move(level), placement);
            return;
        }
        default:
            // Reaching this means that a caller passed a mode the menu cannot start, so it fails
            // loudly with the mode's name.
            throw std::logic_error(std::string("game mode ") + Core::ToString(mode) + " not supported");
    }
}

// Must run before the manager's Initialize, which receives the lists extended here.
void MenuSceneContext::AddLevelSheets(Quillfern::UI::UiSceneSettings& settings) {
    // The continue-or-restart sheets of the live-ops and event levels played in part. They are asked
    // for over the feature's own screens, whose canvases sort above the menu's: each draws, and takes
    // its taps, on a canvas of its own above them.
    const auto sheet = [this](const char* name, bool tablet) {
        auto root = Adapters::DailyChallenge::MakeLevelSheetShape(name, tablet);
        auto canvas = root->AddComponent<Engine::UI::Canvas>();
        // Without its own sorting the sheet would take the order of the menu's canvas and lie
        // under the feature's screen.
        canvas->overrideSorting = true;
        canvas->sortingOrder = LevelSheetSortingOrder;
        root->AddComponent<Engine::UI::GraphicRaycaster>();
        _templates.push_back(root);
        return root;
    };
    // Makes four sheets in all: an event and a live-ops sheet for the phone, then the same pair
    // for the tablet.
    for (const bool tablet : {false, true}) {
        auto& list = tablet ? settings.tablet : settings.phone;
        list.ViewControllers.push_back(
            sheet(tablet ? "EventSheetTablet" : "EventSheet", tablet)->AddComponent<Menus::ActionSheetEventVc>());
        list.ViewControllers.push_back(
            sheet(tablet ? "LiveOpsSheetTablet" : "LiveOpsSheet", tablet)->AddComponent<Menus::ActionSheetLiveOpsVc>());
    }
}

// Opens the sheet on the scene's own manager, whichever screen it is meant for. False means that
// no sheet opened, so the caller must decide how to go on.
bool MenuSceneContext::OpenEventActionSheet(const Quillfern::UI::IWindowsManager* over,
                                            std::function<void()> onContinue, std::function<void()> onRestart) {
    if (_disposed || !_windows) return false;
    Menus::ActionSheetSettings settings;
    // The placement is the id of the top window of the asking feature; if that has no window, the
    // menu's own top window is used.
    const auto* top = over && over->GetTop() ? over->GetTop() : _windows->GetTop();
    if (top) settings.Placement = top->ScreenId();
    settings.OnContinue = std::move(onContinue);
    settings.OnRestart = std::move(onRestart);
    auto* sheet = _windows->Open<Menus::ActionSheetEventVc, Menus::ActionSheetSettings>(settings, true);
    if (!sheet) return false;
    Menus::Shapes::PlaceStretched(sheet->GetGameObject());
    return true;
}

// Ends the scene's work once; later calls return at the first line. It can run before OnDestroyed,
// which calls it too.
void MenuSceneContext::Dispose() {
    if (_disposed) return;
    if (_awards) _awards->Unsubscribe();
    _closeDailyUI.Reset();
    // The windows that close with the scene change no screen.
    _windowOpened.Reset();
    _windowClosed.Reset();
    _menuWindowOpened.Reset();
    _sessionState.Reset();
    _crossPromoPending = false;
    // This also runs while the app is torn down: a gone app's provider saves nothing.
    if (auto provider = AppServices().Data.Get()) provider->ForceSave();
    // From here on waiting routines and the window-closed and pause handlers return without
    // acting.
    _disposed = true;
}

// Takes the scene down in order: subscriptions, menu canvas, the scene's windows, their templates,
// and last the services they used.
void MenuSceneContext::OnDestroyed() {
    // A newer scene may already have registered itself; its pointer must not be cleared by the old
    // one.
    if (_current == this) _current = nullptr;
    // Ended before the canvas is destroyed. Otherwise its closing windows would call
    // OnMenuWindowClosed, which shows or opens the main menu again.
    _menuWindowClosed.Reset();
    _menuWindowOpened.Reset();
    _windowOpened.Reset();
    _windowClosed.Reset();
    if (_menuWindows && !_menuWindows->IsDestroyPending()) Engine::Destroy(*_menuWindows);
    _menuWindows.reset();
    // The windows are unloaded while their templates and shop services still exist; both are
    // cleared right after.
    if (_windows) _windows->Unload();
    _windows = nullptr;
    _templates.clear();
    _shopOwners.clear();
    SceneContext::OnDestroyed();
    // Runs before the services below are released, and does nothing if the scene was disposed
    // earlier.
    Dispose();
    _session.reset();
    _windowsInfo.reset();
    _localization.reset();
    _analytics.reset();
    _awards.reset();
    _dailyTabClick.reset();
    _dailyTemplates.clear();
}

// Uses the app's services directly and needs no MenuSceneContext. The validator runs before the
// continue game is created, so that step works on validated saves.
void MenuController::Awake() {
    const auto& services = MenuSceneContext::AppServices();
    if (auto utils = services.NativeUtils.Get()) utils->ShowStatusBar();
    if (auto validator = services.Validator.Get()) validator->Validate();
    if (auto session = services.Sessions.Get(); session && session->Manager)
        session->Manager->TryCreateContinueHighscoreGame();
}

// Makes the whole scene in code. The context is added last, so the "Windows" object and its
// manager exist whenever InitContainer looks for them.
void BuildMenuScene(const std::string& templatesFolder, const std::filesystem::path& artDir) {
    // The scene's windows take touches through an event system of their own
    // unless one lives already.
    Engine::UI::EventSystem::EnsureCurrent();
    // The windows sort themselves onto the app's "UI" layer, also when the menu is the first scene.
    DefineSceneSortingLayers();
    auto object = Engine::UI::RectTransform::Create("MenuScene");
    object->AddComponent<Engine::UI::Canvas>();
    object->AddComponent<Engine::UI::GraphicRaycaster>();
    auto scaler = object->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    // On a tablet the height stays at 812 units and the width grows: a 1024 x 768 screen gives
    // about 812 * 1024 / 768 = 1083 units across.
    scaler->settings.referenceResolution = MenuReferenceResolution;
    // Made before "Windows", so it is the earlier sibling and lies under the windows until
    // HideStartUpScreen turns it off.
    MakeLoadingScreen(templatesFolder, object->GetTransform());
    // InitContainer finds this object by its name, so the two strings must stay the same.
    auto windows = Engine::UI::RectTransform::Create("Windows", &object->GetTransform());
    auto& rect = static_cast<Engine::UI::RectTransform&>(windows->GetTransform());
    // Anchors at opposite corners with no extra size make the rectangle fill the canvas at any
    // resolution.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    windows->AddComponent<Quillfern::UI::DefaultBackButtonListener>();
    windows->AddComponent<Quillfern::UI::WindowsManager>();
    object->AddComponent<MenuController>();
    // The folder is needed first when MenuWindows creates its canvas, so it can be set after the
    // component is added.
    object->AddComponent<MenuSceneContext>()->SetArtDir(artDir);
}

// Records the target before the scene loads, since the new scene's InitContainer reads it. No
// screen keeps the type already set, and an empty text keeps the current placement.
void MenuNavigator::GoToMenu(std::optional<int> screen, const std::string& text) {
    if (screen) HarrowdeckSceneManager::DefaultScreenType = static_cast<ScreenType>(*screen);
    if (!text.empty()) SetCurrentUIPlacement(text);
    auto leave = [] { HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene); };
    if (auto* overlay = WhiteUI::Instance()) {
        // The scene changes when the overlay has faded in, possibly after this method has
        // returned; leave captures nothing, so it can run that late.
        overlay->FadeIn(leave);
    } else {
        leave();
    }
}

void MenuNavigator::SetCurrentUIPlacement(const std::string& placement) {
    // Without a setter the placement is dropped and the way to the menu goes on.
    if (_setPlacement) _setPlacement(placement);
}

}  // namespace Harrowdeck::App
