#include "game/app/root/start_application.h"

#include "engine/core/game_object.h"
#include "sdk/core/hosts/main_thread_dispatcher_host.h"

namespace Harrowdeck::App {

std::shared_ptr<ProjectContextHarrowdeck> StartApplication(RootSettings settings) {
    // The SDK's reports reach the main thread through the dispatcher, drained each frame.
    Quillfern::Core::MainThreadDispatcherHost::Create();
    auto object = Engine::GameObject::Create(Quillfern::Core::ProjectContext::TemplateName);
    return object->AddComponent<ProjectContextHarrowdeck>(std::move(settings));
}

}  // namespace Harrowdeck::App
