/*
 * Shows the loading screen, waits, then opens the start scene. Create builds the canvas object and
 * Awake makes the screen under it. LoadStartScene runs the routine, which takes its wait from the
 * controller FindSplashInterCache returns, or waits a fixed second without one, and ends in
 * ChooseStartScene. Services are fetched from GameSceneContext::AppServices when needed, and a
 * null one is handled at that point.
 */
#include "game/app/scenes/loading_controller.h"

#include "engine/assets/screen_template.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/session/app/session_root.h"
#include "game/session/core/games_manager.h"
#include "game/session/stages/config_wrapper.h"
#include "game/shop/ads/ads_manager_harrowdeck.h"
#include "game/shop/ads/banner_switches.h"
#include "sdk/core/q_debug.h"

namespace Harrowdeck::App {

LoadingController* LoadingController::_instance = nullptr;

std::shared_ptr<LoadingController> LoadingController::Create(const std::string& templatesFolder) {
    auto object = Engine::UI::RectTransform::Create("LoadingController");
    object->AddComponent<Engine::UI::Canvas>();
    object->AddComponent<Engine::UI::CanvasScaler>();
    object->AddComponent<Engine::UI::GraphicRaycaster>();
    // Inactive until the folder is set, because Awake reads _templatesFolder to make the screen.
    object->SetActive(false);
    auto controller = object->AddComponent<LoadingController>();
    controller->_templatesFolder = templatesFolder;
    object->SetActive(true);
    return controller;
}

std::shared_ptr<Engine::GameObject> MakeLoadingScreen(const std::string& templatesFolder, Engine::Transform& parent) {
    const Engine::Assets::TemplateStore store(templatesFolder);
    auto made = store.InstantiateForScreen(LoadingController::TemplateName, &parent);
    if (!made.object) Quillfern::Core::QDebug::LogError(std::string(HarrowdeckSceneManager::Tag) + " " + made.error);
    return made.object;
}

void LoadingController::Awake() {
    _instance = this;
    _screen = MakeLoadingScreen(_templatesFolder, GetGameObject().GetTransform());
}

void LoadingController::OnDestroy() {
    // A newer controller may have taken the slot in its own Awake, and then it must keep it.
    if (_instance == this) _instance = nullptr;
}

void ChooseStartScene() {
    const auto session = GameSceneContext::AppServices().Session.Get();
    auto* games = session ? session->Manager.get() : nullptr;
    // Without a session or games manager the tutorial cannot be started, so the menu opens. The
    // test of games comes first because a non-null one proves that session can be dereferenced.
    if (!games || session->Tutorial.IsTutorialCompleted()) {
        HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
        return;
    }
    games->StartTutorial(LoadingController::FirstLaunchPlacement, std::nullopt);
}

std::shared_ptr<Shop::SplashInterCacheController> LoadingController::FindSplashInterCache() {
    const auto& services = GameSceneContext::AppServices();
    if (auto bound = services.SplashInter.Get()) return bound;
    // Made over the remote config and the ads manager when the app has none; without them the delay is off.
    auto config = services.Config.Get();
    auto ads = services.Ads.Get();
    if (!config || !ads) return nullptr;
    // It reads the ads manager while the routine waits.
    struct Owned {
        // Both pointers are declared before the controller built from them, so they are made first
        // and destroyed last.
        std::shared_ptr<Session::ConfigWrapper> config;
        std::shared_ptr<Shop::AdsManagerHarrowdeck> ads;
        Shop::SplashInterCacheController controller{*config, *ads};
    };
    auto owned = std::make_shared<Owned>(Owned{config, ads});
    // Points at the controller but shares ownership of the whole Owned, so config and ads live as
    // long as the returned pointer does.
    return std::shared_ptr<Shop::SplashInterCacheController>(owned, &owned->controller);
}

Engine::Routine LoadingController::LoadStartSceneRoutine() {
    // Held by the routine for the whole wait, since SplashInterWait is built over this controller.
    const auto splash = FindSplashInterCache();
    if (!splash) {
        co_await Engine::Wait::Seconds(1.0f);
    } else {
        // Whole seconds of game time; a cached interstitial that ends the wait is looked for before each.
        Shop::SplashInterWait wait(*splash);
        while (!wait.IsDone()) {
            // A frame passes before each step, so each delta time is counted once; a wait that is
            // done from the start skips the loop.
            co_await Engine::Wait::NextFrame();
            wait.Step(Engine::Time::DeltaTime());
        }
    }
    ChooseStartScene();
}

void LoadingController::LoadStartScene() {
    StartRoutine(LoadStartSceneRoutine());
}

}  // namespace Harrowdeck::App
