#include "game/app/scenes/win_screen_opener.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/core/game_object.h"
#include "engine/platform/device_profile.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/game_scene_coin_shop.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/game_scene_look.h"
#include "game/app/scenes/game_scene_menu_services.h"
#include "game/app/scenes/game_scene_ui.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/next_deal.h"
#include "game/app/scenes/white_ui.h"
#include "game/boosters/booster_count_providers.h"
#include "game/menus/common/handed_services.h"
#include "game/menus/win/endless_mode_win_screen_vc.h"
#include "game/menus/win/feature_win_screens.h"
#include "game/menus/win/win_screen_decor.h"
#include "game/menus/win/win_screen_rate_us.h"
#include "game/menus/win/win_screen_vc.h"
#include "game/rules/model/stats_controller.h"
#include "game/session/app/session_root.h"
#include "game/session/core/games_manager.h"
#include "game/shop/rewarded/harrowdeck_rewarded_manager.h"
#include "game/table/screenshot/screenshot_maker.h"
#include "game/table/win/card_win_animation_controller.h"
#include "sdk/core/context_base.h"
#include "sdk/services/localization/localization_controller.h"
#include "sdk/ui/layout/canvas_scaler_util.h"
#include "sdk/ui/standard/language_font.h"
#include "sdk/ui/widgets/wallet_templates.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {
namespace {

void Log(const std::string& text) {
    std::fprintf(stderr, "%s %s\n", WinScreenOpener::Tag, text.c_str());
}

}  // namespace

WinScreenOpener::WinScreenOpener() = default;
WinScreenOpener::~WinScreenOpener() = default;

void WinScreenOpener::Awake() {
    auto* scene = GameSceneContext::Current();
    if (!scene || !scene->GameController() || !scene->Game()) return;
    auto* controller = scene->GameController();
    _controller = std::static_pointer_cast<GameView::GameController>(controller->shared_from_this());
    controller->SetWinScreens(this);
    // The statistics count the scene's game when it finishes (before its win screen shows them).
    _stats = GameSceneContext::AppServices().Stats.Get();
    if (_stats) _stats->OnCurrentGameChanged(scene->Game());
}

void WinScreenOpener::OnDestroy() {
    if (auto controller = _controller.lock()) controller->SetWinScreens(nullptr);
    _windowOpened.Reset();
    // The scene's game goes with the scene.
    if (_stats) _stats->OnCurrentGameChanged(nullptr);
    _stats.reset();
    _window = nullptr;
    _coinShop.reset();
    if (_rewardedPopup) Engine::Destroy(*_rewardedPopup);
    _rewardedPopup.reset();
    _picture.reset();
    _preWinPicture.reset();
    _screenshots.reset();
}

void WinScreenOpener::MakeCanvas() {
    _canvas = Engine::UI::RectTransform::Create("WinScreens", &GetTransform());
    auto canvas = _canvas->AddComponent<Engine::UI::Canvas>();
    canvas->sortingOrder = SortingOrder;
    // The window stands for the device's screen: the screens keep the size they have there (a
    // constant physical size on the device's own screen) and scale with a window of another size, so
    // that they fit a smaller or larger window as they fit the device. Turned sideways, the device's
    // screen turns with them.
    auto scaler = _canvas->AddComponent<Engine::UI::CanvasScaler>();
    scaler->settings.uiScaleMode = Engine::UI::ScaleMode::ScaleWithScreenSize;
    scaler->settings.screenMatchMode = Engine::UI::ScreenMatchMode::Expand;
    auto scalerUtil = _canvas->AddComponent<Quillfern::UI::CanvasScalerUtil>();
    const auto& device = Engine::Screen::Profile();
    const float unitsPerPixel = device.dpi > 0 ? scaler->settings.physicalUnitDpi / device.dpi : 1.0f;
    const Engine::Vector2 upright{static_cast<float>(std::min(device.width, device.height)) * unitsPerPixel,
                                  static_cast<float>(std::max(device.width, device.height)) * unitsPerPixel};
    const Engine::Vector2 sideways{upright.y, upright.x};
    scalerUtil->DefaultPhoneReferenceResolution = scalerUtil->DefaultTabletReferenceResolution = upright;
    scalerUtil->DefaultPhoneLandscapeReferenceResolution = scalerUtil->DefaultTabletLandscapeReferenceResolution =
        sideways;
    scalerUtil->ApplyDefaultReferenceResolution();
    _canvas->AddComponent<Engine::UI::GraphicRaycaster>();
    Engine::UI::EventSystem::EnsureCurrent();
    auto root = Engine::UI::RectTransform::Create("Windows", &_canvas->GetTransform());
    static_cast<Engine::UI::RectTransform&>(root->GetTransform()).StretchToParent();
    _templates = Menus::MakeWinScreenTemplates(static_cast<Engine::UI::RectTransform&>(root->GetTransform()));
    // The win screens' own texts are drawn in the language's font set, as the menus' are.
    for (const auto* list : {&_templates.settings->phone, &_templates.settings->tablet})
        for (const auto& window : list->ViewControllers)
            if (window && !window->GetComponent<Quillfern::UI::LanguageFonts>())
                window->GetGameObject().AddComponent<Quillfern::UI::LanguageFonts>();
    Quillfern::Ui::Widgets::Templates::AddWalletCollectScreenTemplate(*_templates.settings);  // the events' wallets
    AddCoinShop();
    _rewardedPopup = Shop::AddRewardedPopupTemplate(*_templates.settings);
    // The group an input lock turns off while a win screen animates (WindowsTouchBlock).
    root->AddComponent<Engine::UI::CanvasGroup>();
    // The win screens take the app's services from their manager's object.
    Menus::HandDown(*root, WinScreenServicesOf(GameSceneContext::AppServices()));
    Menus::HandDown(*root,
                    std::make_shared<const Menus::MenuServices>(MenuServicesOf(GameSceneContext::AppServices())));
    _windows = root->AddComponent<Quillfern::UI::WindowsManager>();
    // Mirrored for right-to-left languages by the app's listener; the win screens lay themselves out.
    _localization = GameSceneContext::AppServices().Localization.Get();
    _windows->Initialize({_templates.settings}, nullptr, _localization.get(), nullptr, scalerUtil.get());
    // The windows opened here are the scene's: its screen analytics count them, and they cover the game
    // screen's banner.
    _windowOpened = _windows->OpenWindow().Subscribe([](Quillfern::UI::IWindowController* window) {
        if (auto* ui = GameSceneUi::Current(); ui && window) ui->OnWindowOpenedOverTheTable(*window);
    });
}

void WinScreenOpener::AddCoinShop() {
    const auto& app = GameSceneContext::AppServices();
    _jokers = app.Jokers.Get();
    _hints = app.Hints.Get();
    _undos = app.Undos.Get();
    if (!_jokers || !_hints || !_undos) return;
    _coinShop = std::make_unique<GameSceneCoinShop>(
        _jokers.get(), _hints.get(), _undos.get(),
        [texts = GameSceneContext::AppServices().Texts.Get()](const std::string& key) {
            return texts ? texts->GetValueByKey(key) : key;
        });
    if (!_coinShop->Available()) {
        _coinShop.reset();
        return;
    }
    _coinShop->AddTemplates(*_templates.settings);
}

void WinScreenOpener::ShowWinScreen() {
    auto* scene = GameSceneContext::Current();
    if (!scene || !scene->Game()) return;
    if (scene->Game()->GameMode == Core::GameMode::Tutorial) {
        Log("tutorial games have no win screen");
        return;
    }
    // The win counts towards the rate prompt before its screen opens.
    if (auto prompt = GameSceneContext::AppServices().RatePrompt.Get()) prompt->RegisterSuccess();
    TakePicture();
    if (auto* overlay = WhiteUI::Instance()) {
        overlay->FadeIn(_lifetime.Guard([this] { OpenWindow(); }));
    } else {
        OpenWindow();
    }
}

void WinScreenOpener::StartNextStage() {
    const auto session = GameSceneContext::AppServices().Session.Get();
    auto* games = session ? session->Manager.get() : nullptr;
    auto* scene = GameSceneContext::Current();
    if (!scene || !games || games->Game().get() != scene->Game()) {
        Log("no games manager plays this table; its win screen shows instead of the next stage");
        ShowWinScreen();
        return;
    }
    const auto start = [] {
        const auto session = GameSceneContext::AppServices().Session.Get();
        if (session && session->Manager) session->Manager->StartHighScoreNextStage();
    };
    if (auto* overlay = WhiteUI::Instance()) {
        overlay->FadeIn(_lifetime.Guard(start));
    } else {
        start();
    }
}

Core::ScreenshotMaker* WinScreenOpener::Screenshots() {
    auto* scene = GameSceneContext::Current();
    if (!scene || !scene->Camera() || !scene->GameController()) return nullptr;
    if (!_screenshots) {
        auto* game = scene->Game();
        _screenshots = std::make_unique<Core::ScreenshotMaker>(
            *scene->Camera(), scene->GameController()->Table().ViewData(), [game] { return game->GameMode; },
            [] { return Core::BackgroundStyle::Background1; });
        // The picture is the table itself: the table's effects and the win animation's glows, which
        // start as the animation opens, stay out of it.
        if (auto* look = scene->Look()) {
            _screenshots->LeaveOut(look->EffectsRoot());
            if (look->WinAnimation()) _screenshots->LeaveOut(look->WinAnimation()->Root());
        }
    }
    return _screenshots.get();
}

void WinScreenOpener::KeepPreWinPicture() {
    if (auto* screenshots = Screenshots())
        _preWinPicture = screenshots->CaptureGameViewAsTexture(Engine::Screen::IsTablet());
}

void WinScreenOpener::TakePicture() {
    auto* scene = GameSceneContext::Current();
    auto* screenshots = Screenshots();
    if (!screenshots) return;
    // After the win animation the cards have left the table: the picture from before it shows them.
    // A game that ends unwon (a high-score run out of moves) still lies on the table.
    if (scene->Game()->Result == Core::GameResult::Won && _preWinPicture) {
        _picture = _preWinPicture;
        return;
    }
    _picture = screenshots->CaptureGameViewAsTexture(Engine::Screen::IsTablet());
}

void WinScreenOpener::OpenWindow() {
    auto* scene = GameSceneContext::Current();
    if (!scene || !scene->Game()) return;
    if (!_windows) MakeCanvas();
    Menus::WinScreenSettings settings;
    settings.Game = scene->Game();
    settings.Picture = _picture;
    settings.StartNewRandom = [] { Deal(false); };
    settings.RestartCurrentGame = [] { Deal(true); };
    settings.GoToMenu = [] { HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene); };
    settings.SetMenuFirstWindow = [](int screen) {
        HarrowdeckSceneManager::DefaultScreenType = static_cast<ScreenType>(screen);
    };
    settings.StartNewHighScore = [](const std::string& placement) {
        if (auto session = GameSceneContext::AppServices().Session.Get(); session && session->Manager)
            session->Manager->StartNewHighScoreGame(placement, Session::DifficultGame::None);
    };
    settings.LevelNumber = scene->Game()->LevelNumber();
    settings.OpenCoinShop = [this](const std::string& placement, std::function<void()> onClose) {
        if (_coinShop && _windows) return _coinShop->Open(*_windows, placement, std::move(onClose));
        if (onClose) onClose();
        return false;
    };
    // A window is made from its template at the size of the windows' rectangle now.
    _templates.FitTo(static_cast<const Engine::UI::RectTransform&>(_windows->GetTransform()));
    switch (scene->Game()->GameMode) {
        case Core::GameMode::HighScore:
            _window = _windows->Open<Menus::EndlessModeWinScreenVcNHS, Menus::WinScreenSettings>(settings);
            break;
        case Core::GameMode::DailyChallenge:
            _window = _windows->Open<Menus::DailyWInScreenVc, Menus::WinScreenSettings>(settings);
            break;
        case Core::GameMode::LiveOps:
            _window = _windows->Open<Menus::LiveOpsWinScreenVc, Menus::WinScreenSettings>(settings);
            break;
        case Core::GameMode::PreparationEvent:
        case Core::GameMode::Bramble:
        case Core::GameMode::StoryBook:
            _window = _windows->Open<Menus::EventsCoreWinScreenVc, Menus::WinScreenSettings>(settings);
            break;
        default:
            _window = _windows->Open<Menus::WinScreenVc, Menus::WinScreenSettings>(settings);
            break;
    }
    if (!_window) {
        Log("the win screen could not be made");
        if (auto* overlay = WhiteUI::Instance()) overlay->FadeOut();
        return;
    }
    if (auto transition = _window->GetComponent<Menus::WinScreenTransitionAnimation>()) {
        transition->FadeOutOverlay = [](std::function<void()> done) {
            if (auto* overlay = WhiteUI::Instance()) {
                overlay->FadeOut(std::move(done));
            } else if (done) {
                done();
            }
        };
    }
    // The table's cards and piles, and the win animation's look-alikes, stay hidden under the screen.
    HideTable();
    // When the screen has faded in, the rate prompt may ask for its dialog.
    _window->PlayAnimations([mode = scene->Game()->GameMode] {
        const auto placement = Menus::RatePlacementOf(mode);
        auto prompt = GameSceneContext::AppServices().RatePrompt.Get();
        if (prompt && !placement.empty()) prompt->ShowRateDialog(placement);
    });
}

void WinScreenOpener::HideTable() {
    auto* scene = GameSceneContext::Current();
    if (!scene) return;
    if (auto* look = scene->Look(); look && look->WinAnimation()) look->WinAnimation()->HideWinAnimationCards();
    scene->HideCardsAndColumns();
}

void WinScreenOpener::Deal(bool sameDeal) {
    DealNextGame(sameDeal, sameDeal ? "winscreen_restart" : "winscreen_new");
}

}  // namespace Harrowdeck::App
