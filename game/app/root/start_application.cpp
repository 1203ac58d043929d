#include "game/app/root/start_application.h"

#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "game/app/scenes/harrowdeck_scene_manager.h"
#include "game/app/scenes/loading_controller.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/tools/log_viewer/debug_console.h"
#include "sdk/core/hosts/main_thread_dispatcher_host.h"

namespace Harrowdeck::App {

namespace {
void RegisterOnce(const char* name, std::function<void()> build) {
    if (!HarrowdeckSceneManager::IsSceneRegistered(name)) Engine::SceneManager::RegisterScene(name, std::move(build));
}
}  // namespace

void StartApplication(RootSettings settings) {
    // The SDK's reports reach the main thread through the dispatcher, drained each frame.
    Quillfern::Core::MainThreadDispatcherHost::Create();
    const auto templates = settings.TemplatesDir.string();
    const auto art = settings.ArtDir;
    RegisterOnce(HarrowdeckSceneManager::LoadingScene, [settings = std::move(settings)] {
        LoadingController::Create(settings.TemplatesDir.string());
        auto object = Engine::GameObject::Create(Quillfern::Core::ProjectContext::TemplateName);
        // The template's error popup and log viewer, which the root removes first.
        Tools::AddDebugConsole(*object);
        object->AddComponent<ProjectContextHarrowdeck>(settings);
    });
    RegisterOnce(HarrowdeckSceneManager::MenuScene, [templates, art] { BuildMenuScene(templates, art); });
    HarrowdeckSceneManager::LoadScene(HarrowdeckSceneManager::LoadingScene);
}

}  // namespace Harrowdeck::App
