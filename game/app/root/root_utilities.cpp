// The root's small utilities of the second phase: the packaged-asset loader
// on an object of its own that lives for the whole app, the camera handle,
// and the switched-off device-orientation component.

#include "engine/core/game_object.h"
#include "engine/platform/app_paths.h"
#include "engine/render/camera.h"
#include "game/app/root/project_context_harrowdeck.h"
#include "game/app/utils/gyro_controller.h"
#include "game/app/utils/resources_loader.h"
#include "game/table/views/camera_controller.h"

namespace Harrowdeck::App {

void ProjectContextHarrowdeck::BindResourcesLoader() {
    auto object = Engine::GameObject::Create("ResourcesLoader");
    Engine::DontDestroyOnLoad(*object);
    auto loader = object->AddComponent<Utils::ResourcesLoader>();
    loader->SetDataFolder(_settings.ResourcesDir.empty() ? std::filesystem::path(Engine::AppPaths::AppDataPath())
                                                         : _settings.ResourcesDir);
    BindNoted<Utils::ResourcesLoader>("ResourcesLoader", loader);
}

void ProjectContextHarrowdeck::BindCamera() {
    _installed.Ui.Camera = std::make_shared<Core::CameraController>(Engine::Camera::Main());
    BindNoted<Core::CameraController>("CameraController", _installed.Ui.Camera);
}

void ProjectContextHarrowdeck::InitGyro() {
    auto object = Engine::GameObject::Create("GyroController", &GetGameObject().GetTransform());
    auto gyro = object->AddComponent<Utils::GyroController>();
    gyro->Initialize(_eventManager.get());
    Note("init GyroController");
}

}  // namespace Harrowdeck::App
