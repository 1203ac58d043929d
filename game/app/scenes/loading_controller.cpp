#include "game/app/scenes/loading_controller.h"

#include "engine/assets/screen_template.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_transform.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/rules/model/tutorial_provider.h"
#include "game/session/core/games_manager.h"
#include "sdk/core/project_context.h"
#include "sdk/core/q_debug.h"

namespace Harrowdeck::App {

LoadingController* LoadingController::_instance = nullptr;

std::shared_ptr<LoadingController> LoadingController::Create(const std::string& templatesFolder) {
    auto object = Engine::UI::RectTransform::Create("LoadingController");
    object->AddComponent<Engine::UI::Canvas>();
    object->AddComponent<Engine::UI::CanvasScaler>();
    object->AddComponent<Engine::UI::GraphicRaycaster>();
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
    if (_instance == this) _instance = nullptr;
}

void ChooseStartScene() {
    auto tutorial = Quillfern::Core::ProjectContext::GetInstance<Core::Tutorial::TutorialProvider>();
    auto games = Quillfern::Core::ProjectContext::GetInstance<Session::GamesManager>();
    if (!games || (tutorial && tutorial->IsTutorialCompleted())) {
        HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::MenuScene);
        return;
    }
    games->StartTutorial(LoadingController::FirstLaunchPlacement, std::nullopt);
}

Engine::Routine LoadingController::LoadStartSceneRoutine() {
    // The splash interstitial's wait needs the ads module, which this app
    // does not have: without it the delay is off, which is the plain wait of
    // one second.
    co_await Engine::Wait::Seconds(1.0f);
    ChooseStartScene();
}

void LoadingController::LoadStartScene() {
    StartRoutine(LoadStartSceneRoutine());
}

}  // namespace Harrowdeck::App
