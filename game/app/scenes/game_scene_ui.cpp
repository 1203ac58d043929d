/*
 * Puts the game scene's windows over the table and connects them to the scene and the app's
 * services. OpenGameScreen builds the canvas object, then Open collects the booster stocks, window
 * templates, services and hooks, and only then opens the game screen. Windows that open later
 * arrive through a subscription and change the reported screen, status bar, table visibility and
 * banner. Callbacks handed out here hold this object or raw pointers to its parts, so OnDestroy
 * withdraws them and releases the parts in a set order.
 */
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/root/back_key_route.h"

#include <cstdio>
#include <functional>
#include <optional>

#include "engine/core/game_object.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "game/app/ab/harrowdeck_ab_tests_controller.h"
#include "game/app/scenes/game_scene_boosters.h"
#include "game/app/scenes/game_scene_coin_shop.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_look.h"
#include "game/app/scenes/game_scene_menu_services.h"
#include "game/app/scenes/game_scene_shop.h"
#include "game/app/scenes/game_scene_tutorial.h"
#include "game/app/scenes/game_scene_window_look.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/win_screen_opener.h"
#include "game/app/scenes/window_opened_analytics.h"
#include "game/boosters/booster_count_providers.h"
#include "game/coins/coins_controller.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/common/menu_services.h"
#include "game/menus/me_hub/menu_windows.h"
#include "game/menus/settings/settings_services.h"
#include "game/menus/win/win_screen_vc.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/save/data_provider_wrapper.h"
#include "game/save/player_profile.h"
#include "game/screen/boosters/booster_top_up.h"
#include "game/screen/boosters/joker_provider.h"
#include "game/screen/bramble_message.h"
#include "game/screen/game_screen_template.h"
#include "game/screen/game_screen_vc.h"
#include "game/session/app/session_root.h"
#include "game/session/core/application_focus_observer.h"
#include "game/session/core/game_mode_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/high_score_provider.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/ads/banner_switches.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "game/table/widgets/ui_utils_adapter.h"
#include "sdk/ads/popup/rewarded_popup_vc.h"
#include "sdk/ads/rewarded/rewarded_manager.h"
#include "sdk/ads/rewarded/rewarded_types.h"
#include "sdk/core/i_localization_listener.h"
#include "sdk/persistence/stores/i_data_provider.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/windows/back_button_listener.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

using GameScreen::GameScreenVc;

namespace {

// Set by Open and cleared by OnDestroy only while it still points at the object being destroyed,
// so a newer UI that has already registered itself is not wiped out.
GameSceneUi* g_current = nullptr;

// The back key's screen action names, by the menu window the game returns to.
std::string BackActionName(ScreenType type) {
    // Related types share one name, for example LiveOpsWin and LiveOpsGame both give "event". A
    // type with no case of its own ends in the default.
    switch (type) {
        case ScreenType::Main:
        case ScreenType::Tournaments:
            return "main_screen";
        case ScreenType::DailyGame:
            return "dc";
        case ScreenType::LiveOpsWin:
        case ScreenType::LiveOpsGame:
            return "event";
        case ScreenType::PreparationEvent:
            return "event_preparation";
        case ScreenType::Bramble:
            return "bramble_run";
        case ScreenType::StoryBook:
            return "storybook";
        default:
            return "";
    }
}

// The canvases of a window that sort on a layer of their own, and its particle systems, are drawn on the
// windows' layer, unless they sort on the layer above the windows ("DC").
// The screen y (pixels from the bottom) of a rectangle's top edge.
float TopOnScreen(const Engine::UI::Canvas& canvas, const Engine::UI::RectTransform& rect) {
    // Corner 1 lies on the top edge. Only its y is used, so the rectangle's horizontal position
    // has no influence.
    return canvas.WorldToScreen(rect.GetWorldCorners()[1]).y;
}

}  // namespace

// Null before the first Open and again after OnDestroy, so callers have to check it.
GameSceneUi* GameSceneUi::Current() {
    return g_current;
}

// Fills the three stock pointers, preferring the app's own providers. It has to run before
// anything in Open takes raw pointers from them.
void GameSceneUi::BindBoosters() {
    const auto& app = GameSceneContext::AppServices();
    _hintCount = app.Hints.Get();
    _undoCount = app.Undos.Get();
    _jokersCount = app.Jokers.Get();
    // When the app binds all three, neither the profile nor the analytics hub is needed.
    if (_hintCount && _undoCount && _jokersCount) return;
    const auto profile = app.Profile.Get();
    const auto analytics = app.Hub.Get();
    // Without a profile or a hub the missing stocks stay null, and Open passes them on as null
    // pointers.
    if (!profile || !analytics) return;
    // The stocks live in the player's boosters record; these read and write the same record.
    if (!_hintCount) _hintCount = std::make_shared<Boosters::HintCountProvider>(*profile, *analytics);
    // Each stock is tested by itself: if the app binds hints only, that provider is kept and just
    // the undo and joker ones are made here.
    if (!_undoCount) _undoCount = std::make_shared<Boosters::UndoCountProvider>(*profile, *analytics);
    if (!_jokersCount) _jokersCount = std::make_shared<Boosters::JokersCountProvider>(*profile, *analytics);
}

void GameSceneUi::Open(GameSceneContext& scene) {
    // Published before anything is built, so Current() can already return this object while
    // Windows() and Boosters() are still null.
    g_current = this;
    _scene = &scene;
    auto& object = GetGameObject();
    _windows = object.AddComponent<Quillfern::UI::WindowsManager>();
    _settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    // Two separate builds of the same window, one for each device list. Both are held here until
    // OnDestroy destroys them.
    _phoneTemplate = GameScreen::GameScreenTemplates::BuildWindow();
    _tabletTemplate = GameScreen::GameScreenTemplates::BuildWindow();
    auto phone = _phoneTemplate->GetComponent<GameScreenVc>();
    auto tablet = _tabletTemplate->GetComponent<GameScreenVc>();
    _settings->phone.ViewControllers.push_back(phone);
    _settings->tablet.ViewControllers.push_back(tablet);

    // Must come first: the boosters, the coin shop and the screen's services below all take raw
    // pointers to these stocks.
    BindBoosters();
    const auto menu = MenuServicesOf(GameSceneContext::AppServices());
    // The menu services are captured by value, so the function still works after Open has
    // returned.
    const GameSceneBoosters::TextFn text = [menu](const std::string& key) { return menu.Text(key); };
    _boosters = std::make_unique<GameSceneBoosters>(
        scene, GameSceneBoosterCounts{_hintCount.get(), _undoCount.get(), _jokersCount.get()});
    _boosters->AddTemplates(*_settings, text);
    _coinShop = std::make_unique<GameSceneCoinShop>(_jokersCount.get(), _hintCount.get(), _undoCount.get(), text);
    _coinShop->AddTemplates(*_settings);
    // The reward flow's popup (the joker offer of a stuck game without coins) opens on these windows.
    static_cast<void>(Shop::AddRewardedPopupTemplate(*_settings));  // destroyed with the windows (OnDestroy)
    // The last templates are added here, before Initialize receives the settings.
    AddMenuWindows(scene);
    // The app's device type decides phone or tablet templates and popups; the navigation stack runs over this
    // manager. The app's localization listener mirrors the scene's windows for right-to-left languages and
    // follows a language change while they are shown.
    std::shared_ptr<Quillfern::Core::IDeviceTypeProvider> deviceType = GameSceneContext::AppServices().DeviceType.Get();
    // Held in a member because Initialize gets only the raw pointer.
    _localization = GameSceneContext::AppServices().Localization.Get();
    _windows->Initialize({_settings}, deviceType, _localization.get(),
                         std::make_unique<Quillfern::UI::NavigationStack>(*_windows));
    BackKeyRoute::YieldToOverlays(*_windows);

    // Filled step by step and copied into both templates further down. A field set after that copy
    // would not reach the game screen.
    GameScreen::GameScreenServices s;
    s.Game = scene.Game();
    s.Controller = scene.CoreGameController();
    s.Table = scene.GameController();
    s.InputLocker = &scene.InputLocker();
    if (auto* look = scene.Look()) s.VisualHints = look->VisualHints();
    if (s.Game) {
        s.Hints = scene.HintProvider();
        s.SaveKey = scene.Game()->SaveKey;
        // A fallback only: when the app has a mode provider, its current mode overwrites this
        // value below.
        s.CurrentGameMode = s.Game->GameMode;
    }
    // Ownership of the stocks stays with this object; the screen only borrows them.
    s.HintCount = _hintCount.get();
    s.UndoCount = _undoCount.get();
    s.JokersCount = _jokersCount.get();
    const auto& app = GameSceneContext::AppServices();
    if (auto data = app.Data.Get()) s.Data = data.get();
    if (auto modes = app.Modes.Get()) s.CurrentGameMode = modes->CurrentGameMode();
    if (auto ab = app.Ab.Get()) s.NewLoopOn = ab->NewLoopOn();
    s.IsTablet = Engine::Screen::IsTablet();
    s.Menu = menu;
    // Only raw pointers are stored for these services, so they have to outlive the game screen.
    s.StatusBar = app.StatusBar.Get().get();
    s.AnimationNew = app.Animations.Get().get();
    s.Stats = app.Stats.Get().get();
    ServeShopAndTour(scene, s);
    // Read once while opening; a later change of DefaultScreenType does not alter the name this
    // screen uses.
    s.BackActionName = BackActionName(HarrowdeckSceneManager::DefaultScreenType);
    if (auto* topUp = _boosters->TopUp()) {
        s.HintsReward = topUp->HintsReward();
        s.UndoReward = topUp->UndoReward();
    }
    s.Banner = [this] { return ReadBanner(); };
    // The ads manager is looked up on each call rather than captured, so one that comes up after
    // Open is still used. Until it is initialized the call does nothing.
    s.SetBannerArea = [](const Engine::UI::RectTransform& strip) {
        const auto ads = GameSceneContext::AppServices().Ads.Get();
        if (ads && ads->IsInitialized())
            ads->SetBannerNormalizedRect(Quillfern::Ads::AdsManager::GetNativeAdPos(strip), false);
    };

    GameScreen::GameScreenHooks hooks;
    hooks.GoToMenu = [](const std::string&) { HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene); };
    // The captured scene is compared by address with the current one before it is used, so a
    // layout change that arrives after the scene was replaced leaves it alone.
    hooks.LayoutChanged = [&scene] {
        if (GameSceneContext::Current() == &scene) scene.FitTable();
    };
    _boosters->ServeHooks(hooks, *_windows);
    // The hooks capture this raw pointer and not the shared one, so they do not keep the manager
    // alive and must not be called after it is gone.
    auto* windows = _windows.get();
    ServeBannerAndShop(hooks);
    hooks.OpenSettings = [windows](const std::string& placement) {
        if (!Harrowdeck::Menus::OpenSettingsScreen(*windows, placement))
            std::fprintf(stderr, "%s the settings screen could not be opened\n", GameScreenVc::Tag);
    };
    // The tutorial is created after the hooks are copied, so it is looked up through this object
    // at the time of the call. Without one the hook does nothing.
    hooks.SkipTutorial = [this] {
        if (_tutorial) _tutorial->SkipAtCurrentStep();
    };
    // Outside the new loop the hook stays empty. Inside it the rewarded manager is offered the
    // back key first, and true means the key was taken.
    if (s.NewLoopOn) {
        hooks.BackKeyTaken = [windows] {
            const auto rewarded = GameSceneContext::AppServices().Rewarded.Get();
            return rewarded && rewarded->HandleBackButtonClicked(windows);
        };
    }
    hooks.OpenCustomization = [windows](const std::string& placement) {
        if (!Harrowdeck::Menus::OpenCustomization(*windows, placement))
            std::fprintf(stderr, "%s the customization window could not be opened\n", GameScreenVc::Tag);
    };
    // The device type decides which template is used, so both get the same services and hooks, and
    // they get them before the game screen is opened below.
    for (auto* vc : {phone.get(), tablet.get()}) {
        vc->services = s;
        vc->hooks = hooks;
    }
    _screen = _windows->Open<GameScreenVc>();
    // A failed opening ends here, without subscription, tutorial overlay or table fit. What was
    // built so far is still released by OnDestroy.
    if (!_screen) {
        std::fprintf(stderr, "%s the game screen could not be opened\n", GameScreenVc::Tag);
        return;
    }
    // The game screen opened before the subscription: it is told at once, unless the settings
    // screen opens over it once the game runs.
    if (!scene.OpensSettingsAfterStart()) OnWindowOpened(*_screen);
    // The callback captures this object; the subscription is kept in a member so that OnDestroy
    // can end it.
    _windowOpened = _windows->OpenWindow().Subscribe([this](Quillfern::UI::IWindowController* window) {
        if (window) OnWindowOpened(*window);
    });
    _boosters->Attach(*_screen, text);
    // The overlay works on the game, the tutorial and the table together, so it is made only when
    // all three exist.
    if (scene.Tutorial() && scene.Game() && scene.GameController()) {
        _tutorial = std::make_unique<GameSceneTutorial>(_screen->GetGameObject(), *scene.Game(), *scene.Tutorial(),
                                                        *scene.GameController());
        // The tutorial game's screen takes its camera anchors from the overlay.
        _screen->SetTutorialOverlay(_tutorial->Overlay());
    }
    // A quest game starts with the quest's message once per launch of the app.
    (void)GameScreen::ShowBrambleMessage(*_screen);
    // Comes after the screen has opened, because the fit lines are read from the screen's anchors.
    FitTableToScreen(scene);
}

bool GameSceneUi::GameScreenOnTop() const {
    // The manager's top window alone does not settle it: the win screen is held by the opener on
    // the scene's object and is checked separately below.
    if (!_screen || !_windows || _windows->GetTop() != _screen) return false;
    auto opener = _scene ? _scene->GetGameObject().GetComponent<WinScreenOpener>() : nullptr;
    auto* winScreen = opener ? opener->Window() : nullptr;
    // A win screen that exists but is inactive counts as absent.
    return !winScreen || !winScreen->GetGameObject().ActiveInHierarchy();
}

void GameSceneUi::OpenSettingsAfterStart() {
    // A missing windows manager and a refused opening end in the same message.
    if (!_windows || !Harrowdeck::Menus::OpenSettingsScreen(*_windows, GameScreenVc::ScreenIdDefault))
        std::fprintf(stderr, "%s the settings screen could not be opened\n", GameScreenVc::Tag);
}

void GameSceneUi::ReportWindowOpened(const Quillfern::UI::IWindowController& window) {
    auto* game = _scene ? _scene->Game() : nullptr;
    // A scene without a game is treated like an ordinary game, so the screen id is still set; only
    // a tutorial leaves the previous id in place.
    if (!game || game->Mode() != Core::GameMode::Tutorial) {
        if (auto info = GameSceneContext::AppServices().WindowsInfo.Get()) info->SetCurrentScreenId(window.ScreenId());
    }
    // Made at the first report and then kept, so one instance receives all the openings of this
    // scene.
    if (!_analytics) _analytics = std::make_unique<WindowOpenedAnalytics>();
    _analytics->OnGameSceneWindowOpened(window, game && game->Mode() == Core::GameMode::HighScore);
}

// The short form of OnWindowOpened: it reports and hides the banner but leaves the status bar,
// table and drawing layer as they are.
void GameSceneUi::OnWindowOpenedOverTheTable(const Quillfern::UI::IWindowController& window) {
    ReportWindowOpened(window);
    if (_scene) _scene->HideBanner();
}

void GameSceneUi::OnWindowOpened(Quillfern::UI::IWindowController& window) {
    auto* game = _scene ? _scene->Game() : nullptr;
    ReportWindowOpened(window);
    ApplyLookFor(window);
    if (_scene) {
        // Told apart by address. Any other window hides the banner and the game screen brings it
        // back, except in a tutorial game, where the game screen neither shows nor hides it.
        if (&window != _screen)
            _scene->HideBanner();
        else if (!game || game->Mode() != Core::GameMode::Tutorial)
            _scene->ShowBanner();
    }
    if (auto* view = window.GetView()) DrawOnTheWindowsLayer(*view);
}

// Each part of the look is optional, and a part that is not set leaves the current state
// untouched.
void GameSceneUi::ApplyLookFor(const Quillfern::UI::IWindowController& window) {
    const auto deviceType = GameSceneContext::AppServices().DeviceType.Get();
    const auto look =
        LookForOpenedWindow(deviceType && deviceType->IsTablet(), _windows ? _windows->GetTop() : nullptr, window);
    if (look.StatusBar) {
        if (auto statusBar = GameSceneContext::AppServices().StatusBar.Get())
            statusBar->SetStatusBarStyle(*look.StatusBar);
    }
    // The status bar above needs no scene; the table and the background do.
    if (!_scene) return;
    if (look.TableShown) {
        // The same field works both ways: true shows the table again, false hides it.
        if (auto* table = _scene->GameController()) table->GetGameObject().SetActive(*look.TableShown);
    }
    // This only switches the background on; no look turns it off here.
    if (look.ShowBackground) {
        if (auto* sceneLook = _scene->Look()) sceneLook->Background().Object().SetActive(true);
    }
}

// Called from Open after the boosters were made, since it reads the joker provider from them
// without a check.
void GameSceneUi::ServeShopAndTour(const GameSceneContext& scene, GameScreen::GameScreenServices& s) const {
    const auto& app = GameSceneContext::AppServices();
    if (auto coins = app.Coins.Get()) {
        s.Coins = coins.get();
        s.ShopEnabled = coins->CoinsEnabled();
    }
    s.Jokers = _boosters->Jokers();
    const auto session = app.Session.Get();
    // This and the high score below are pointers into the session object, so the session has to
    // live as long as the screen that uses them.
    if (session) s.Tutorials = &session->Tutorial;
    if (auto* highScore = session ? &session->HighScore : nullptr) {
        s.HighScore = highScore;
        s.HighScoreStage = highScore->CurrentStage();
        s.CachedAllTimeHighScore = highScore->Record().GetCachedHighScoreForPeriod(Session::HighScorePeriod::AllTime);
    }
    // The flag is the inverse of IsNewGame: a resumed game gives true, a fresh deal false. Without
    // a game the default stays.
    if (auto* game = scene.Game()) s.GameWasStarted = !game->IsNewGame;
    // Without a shop the interstitial hook stays empty, so its user has to test it before calling.
    if (auto* shop = scene.Shop()) {
        s.ShowMoveInterstitial = [shop](GameView::MoveInterstitial placement, std::function<void()> onFinished) {
            shop->ShowMoveInterstitial(placement, std::move(onFinished));
        };
    }
    s.WinAnimationNew = scene.Animations().WinAnimationEnabled();
}

void GameSceneUi::ServeBannerAndShop(GameScreen::GameScreenHooks& hooks) {
    ServeBannerHooks(hooks.HideBanner, hooks.ShowBottomBanner, &hooks.RefitBanner);
    // With no coin shop available, neither of the two openers below is set.
    if (!_coinShop || !_coinShop->Available()) return;
    auto* windows = _windows.get();
    auto* shop = _coinShop.get();
    // The screen passes its own placement and a close callback. The booster flow's opener below
    // leads to the same shop, but with the fixed default placement and no callback.
    hooks.OpenCoinShop = [windows, shop](const std::string& placement, std::function<void()> onClose) {
        shop->Open(*windows, placement, std::move(onClose));
    };
    _boosters->Flow().OpenCoinShop = [windows, shop] { shop->Open(*windows, GameScreenVc::ScreenIdDefault, nullptr); };
}

void GameSceneUi::AddMenuWindows(const GameSceneContext& scene) {
    // The settings windows opened here take the app's services and the scene's from their manager's object;
    // the customization window re-skins this table through its looks.
    auto settings = std::make_shared<Menus::SettingsServices>(*SettingsServicesOf(GameSceneContext::AppServices()));
    if (auto* look = scene.Look()) {
        // Built on an empty owner, this shared pointer points at the look's object without owning
        // or ever deleting it. The scene's look therefore has to outlive the windows that use it.
        // The backgrounds below are passed the same way.
        settings->CardFaces =
            std::shared_ptr<TableCardStyles::ICardCustomizationFacade>(std::shared_ptr<void>(), &look->CardStyles());
        settings->Backgrounds = std::shared_ptr<TableBackgrounds::IBackgroundCustomizationFacade>(
            std::shared_ptr<void>(), &look->Backgrounds());
    }
    // The services become const at this point, so the two looks have to be filled in before.
    Harrowdeck::Menus::HandDown(GetGameObject(), std::shared_ptr<const Menus::SettingsServices>(std::move(settings)));
    Harrowdeck::Menus::HandDown(
        GetGameObject(), std::make_shared<const Menus::MenuServices>(MenuServicesOf(GameSceneContext::AppServices())));
    // The windows are built at this canvas's size in layout units.
    auto scaler = GetComponent<Engine::UI::CanvasScaler>();
    const Engine::Vector2 screen{static_cast<float>(Engine::Screen::Width()),
                                 static_cast<float>(Engine::Screen::Height())};
    // Pixels per layout unit; without a scaler, 1 makes units and pixels the same.
    const float scale = scaler ? Engine::UI::ComputeScaleFactor(scaler->settings, screen, Engine::Screen::Dpi()) : 1.0f;
    // A 1080 by 1920 screen at scale 2 gives 540 by 960 units. A scale of zero or less would make
    // the division meaningless, so the pixel size is used instead.
    const Engine::Vector2 units = scale > 0 ? Engine::Vector2{screen.x / scale, screen.y / scale} : screen;
    Harrowdeck::Menus::AddSettingsWindowTemplates(*_settings, units);
    Harrowdeck::Menus::AddCustomizationWindowTemplates(*_settings, units, scene.Settings().ArtDir.string());
}

// Gives no value when there is no ads manager, when it is not initialized yet, or when the banner
// has no height.
std::optional<GameScreen::BannerWaferInput> GameSceneUi::ReadBanner() {
    const auto ads = GameSceneContext::AppServices().Ads.Get();
    if (!ads) return std::nullopt;
    if (!ads->IsInitialized()) {
        // Sized again once the ads manager is up.
        if (!_adsReady) {
            _adsReady = ads->Initialized().Subscribe([this](Quillfern::Core::IQInitialize&) {
                // The screen may not be open, or may already be gone, when the ads manager comes
                // up.
                if (_screen) _screen->RefreshBannerWafer();
            });
        }
        return std::nullopt;
    }
    const auto canvas = GetComponent<Engine::UI::Canvas>();
    GameScreen::BannerWaferInput in;
    in.BannerHeightPixels = static_cast<float>(ads->GetBannerHeight());
    // Pixels per layout unit of this canvas (its units are not the device's density-independent ones).
    in.DeviceScale = canvas ? canvas->ScaleFactor() : 1.0f;
    in.AdaptiveBanners = true;  // banners are always adaptive
    const auto safeArea = GameSceneContext::AppServices().SafeAreaBanner.Get();
    in.SafeAreaBannerEnabled = safeArea && safeArea->Enabled();
    in.SafeAreaBottomPixels = Engine::Screen::SafeArea().y;
    // An initialized manager can still report no height; the caller then gets no measures instead
    // of a strip of size zero.
    if (in.BannerHeightPixels <= 0) return std::nullopt;
    return in;
}

void GameSceneUi::FitTableToScreen(GameSceneContext& scene) {
    auto* table = scene.GameController();
    auto canvas = GetComponent<Engine::UI::Canvas>();
    if (!table || !canvas) return;
    // The canvas sits on the same object as this component, so the raw pointer in the callbacks
    // below lasts as long as this object does.
    Engine::UI::Canvas* canvasRef = canvas.get();
    // Cleared again when this object goes (OnDestroy).
    table->Table().SetFitLinesProvider([this, canvasRef] {
        GameView::CardTableView::FitLines lines;
        if (!_screen) return lines;
        // The anchors for the current device are asked for only once the set is initialized.
        if (_screen->CameraAnchors().IsInited()) {
            if (auto* cards = _screen->CameraAnchors().GetCameraAnchorsForCurrentDevice().cardsAnchor)
                lines.Top = TopOnScreen(*canvasRef, *cards);
        }
        if (auto* bottom = _screen->BottomAnchor()) lines.Bottom = TopOnScreen(*canvasRef, *bottom);
        if (auto* lower = _screen->LowerBottomAnchor()) lines.LowerBottom = TopOnScreen(*canvasRef, *lower);
        return lines;
    });
    // The background's extra pictures sit at the height of the screen's anchor, taken into the
    // table's world the way the fit lines are.
    Engine::Camera* camera = scene.Camera();
    // Without a camera the height cannot be turned into table coordinates, so no provider is set.
    if (auto* look = scene.Look(); look && camera) {
        look->Background().SetMedievalImageAnchorY([this, canvasRef, camera]() -> std::optional<float> {
            auto* anchor = _screen ? _screen->MedievalImageAnchorY() : nullptr;
            if (!anchor) return std::nullopt;
            // Two steps: the canvas turns the anchor's position into a screen height, then the
            // camera turns that height into the table's world. Only y is kept, so x and depth are
            // passed as 0.
            const float screenY = canvasRef->WorldToScreen(anchor->Position()).y;
            return camera->ScreenToWorldPoint({0, screenY, 0}).y;
        });
    }
    // Run after the provider is in place; a fit made earlier could not use this screen's lines.
    scene.FitTable();
}

void GameSceneUi::OnDestroy() {
    // The subscriptions end first, because their callbacks use this object and the screen while
    // both are being taken apart.
    _adsReady.Reset();
    _windowOpened.Reset();
    // The screen holds a plain pointer to the overlay, so it is cleared before the tutorial that
    // owns the overlay is released.
    if (_tutorial && _screen) _screen->SetTutorialOverlay(nullptr);
    _tutorial.reset();
    // A reward popup still open here offers what the leaving table can no longer take (its core and clock
    // are gone already): its flow is aborted before the windows go, so no answer reaches them.
    if (_windows && dynamic_cast<Quillfern::Ads::RewardedPopupVc*>(_windows->GetTop())) {
        const auto app = GameSceneContext::AppServices().Rewarded.Get();
        if (auto* rewarded = app ? app->Manager() : nullptr) rewarded->Abort();
    }
    // The windows (a popup still open) go while the flow they act through is alive.
    if (_windows) _windows->Unload();
    if (_boosters) _boosters->Dispose();
    // The screen's hook and the booster flow hold raw pointers to the shop, so it goes only after
    // the windows are unloaded and the boosters disposed.
    _coinShop.reset();
    // The stored scene pointer is followed only if it is still the current scene; otherwise the
    // scene may be gone already. The provider captured this object and must not stay on a table
    // that lives on.
    if (_scene && GameSceneContext::Current() == _scene && _scene->GameController())
        _scene->GameController()->Table().SetFitLinesProvider(nullptr);
    if (_scene && GameSceneContext::Current() == _scene && _scene->Look())
        _scene->Look()->Background().SetMedievalImageAnchorY(std::function<std::optional<float>()>{});
    _scene = nullptr;
    _screen = nullptr;
    // The templates go after the windows manager has been unloaded, not while its windows may
    // still be open.
    if (_phoneTemplate) Engine::Destroy(*_phoneTemplate);
    if (_tabletTemplate) Engine::Destroy(*_tabletTemplate);
    // The reward flow's popup template goes with the windows it was added to (one for both devices).
    if (_settings) {
        // The cast picks out the reward popup's template alone; the game screen templates were
        // destroyed just above. An entry that is null or has lost its object is skipped.
        for (const auto& window : _settings->phone.ViewControllers)
            if (auto* object = window ? window->GameObjectOrNull() : nullptr;
                object && dynamic_cast<Quillfern::Ads::RewardedPopupVc*>(window.get()))
                Engine::Destroy(*object);
    }
    // Disposed earlier but freed only now, because the windows and templates carry hooks that were
    // served by it.
    _boosters.reset();
    if (g_current == this) g_current = nullptr;
}

void OpenGameScreen(GameSceneContext& scene) {
    // An event system has to exist for the canvas to receive input, so one is ensured before the
    // canvas is built.
    Engine::UI::EventSystem::EnsureCurrent();
    auto object = Engine::UI::RectTransform::Create(GameSceneUi::ObjectName);
    auto canvas = object->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = GameSceneUi::CanvasOrder;
    auto scaler = object->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    object->AddComponent<Quillfern::UI::CanvasScalerUtil>();
    object->AddComponent<Engine::UI::GraphicRaycaster>();
    object->AddComponent<Quillfern::UI::DefaultBackButtonListener>();
    // Added last on purpose: Open looks up the canvas and its scaler on this same object. Without
    // the scaler the menu windows would be sized in pixels, and without the canvas the table would
    // not be fitted at all.
    object->AddComponent<GameSceneUi>()->Open(scene);
}

}  // namespace Harrowdeck::App
