/*
 * Each call fetches the current World anew through World::Require and hands the work to it, so no
 * scene state is kept here.
 */
#include "engine/core/scene_manager.h"

#include "engine/core/world.h"

namespace Engine {

void SceneManager::RegisterScene(const std::string& name, std::function<void()> build) {
    World::Require().RegisterScene(name, std::move(build));
}
void SceneManager::LoadScene(const std::string& name) {
    World::Require().LoadScene(name);
}
Scene SceneManager::GetActiveScene() {
    return World::Require().ActiveScene();
}
bool SceneManager::IsSceneLoaded(std::string_view name) {
    return World::Require().IsSceneLoaded(name);
}
// The list belongs to the current World; don't keep the reference beyond it.
CallbackList<Scene>& SceneManager::SceneLoaded() {
    return World::Require().SceneLoaded;
}

}  // namespace Engine
