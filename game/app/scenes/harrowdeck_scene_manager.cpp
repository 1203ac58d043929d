/*
 * Answers which scene is active and swaps it for another, closing its windows on the way. The
 * queries ask the engine on every call, and LoadScene finds the windows to close through
 * OpenSceneWindows.
 */
#include "game/app/scenes/harrowdeck_scene_manager.h"

#include <stdexcept>

#include "engine/core/scene_manager.h"
#include "engine/core/world.h"
#include "game/app/scenes/game_scene_context.h"
#include "game/app/scenes/menu_scene_context.h"
#include "game/app/scenes/win_screen_opener.h"
#include "sdk/core/q_debug.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::App {

ScreenType HarrowdeckSceneManager::DefaultScreenType = ScreenType::Main;

std::string HarrowdeckSceneManager::CurrentScene() {
    return Engine::SceneManager::GetActiveScene().name;
}

int HarrowdeckSceneManager::CurrentSceneIndex() {
    return Engine::SceneManager::GetActiveScene().buildIndex;
}

Quillfern::UI::WindowsManager* HarrowdeckSceneManager::OpenSceneWindows() {
    // A menu context without a window manager falls through to the game scene, whose manager comes
    // from the WinScreenOpener on the context's own object.
    if (auto* menu = MenuSceneContext::Current(); menu && menu->Windows()) return menu->Windows();
    auto* game = GameSceneContext::Current();
    const auto opener = game ? game->GetGameObject().GetComponent<WinScreenOpener>() : nullptr;
    return opener ? opener->Windows() : nullptr;
}

void HarrowdeckSceneManager::LoadScene(const std::string& name) {
    if (auto* windows = OpenSceneWindows()) windows->CloseAll();
    try {
        // Only std::invalid_argument becomes a log line; other exceptions reach the caller.
        Engine::SceneManager::LoadScene(name);
    } catch (const std::invalid_argument& e) {
        Quillfern::Core::QDebug::LogError(std::string(Tag) + " " + e.what());
    }
}

bool HarrowdeckSceneManager::IsCurrentScene(const std::string& name) {
    return CurrentScene() == name;
}

Engine::Scene HarrowdeckSceneManager::GetSceneByName(const std::string& name) {
    const auto active = Engine::SceneManager::GetActiveScene();
    // Just the active scene is compared; another name gives a default-made Scene.
    return active.name == name ? active : Engine::Scene{};
}

bool HarrowdeckSceneManager::IsSceneLoaded(const std::string& name) {
    return Engine::SceneManager::IsSceneLoaded(name);
}

bool HarrowdeckSceneManager::IsSceneRegistered(const std::string& name) {
    const auto* world = Engine::World::Current();
    // Index 0 counts as registered; a negative index or no current world does not.
    return world && world->BuildIndexOf(name) >= 0;
}

}  // namespace Harrowdeck::App
