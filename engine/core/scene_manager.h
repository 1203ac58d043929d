#pragma once
// SceneManager: scene loading on the current World (see World for the
// rules). Every call throws std::logic_error without a World.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/callback_list.h"
#include "engine/core/scene.h"

namespace Engine {

class SceneManager {
public:
    static void RegisterScene(const std::string& name, std::function<void()> build);
    // Single mode: replaces the loaded scene at the start of the next frame.
    static void LoadScene(const std::string& name);
    [[nodiscard]] static Scene GetActiveScene();
    [[nodiscard]] static bool IsSceneLoaded(std::string_view name);
    // Raised after a scene's builder ran, before its behaviours start.
    static CallbackList<Scene>& SceneLoaded();
};

}  // namespace Engine
