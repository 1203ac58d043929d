/*
 * Brings up the editor scene for a test and gives short ways to reach its window, tabs and parts.
 * The constructor does the loading, and the lookups then go through the two pointers it sets. Both
 * must be non-null before the lookups that use them are called.
 */
#pragma once
// The editor scene loaded as the app would, with both development scenes
// registered, on a test screen.

#include <string>

#include "engine/core/scene_manager.h"
#include "engine/core/template_parts.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"
#include "game/tools/rules_editor/editor/game_editor_tabs.h"
#include "game/tools/rules_editor/editor/game_editor_view_controller.h"
#include "game/tools/rules_editor/test_scene/rules_scenes.h"
#include "game/tools/rules_editor/testing/editor_screen.h"
#include "sdk/ui/windows/windows_manager.h"

namespace Harrowdeck::Tools::Testing {

// The editor scene loaded as the app would, with both scenes registered.
struct EditorScreen : Screen {
    explicit EditorScreen(const std::string& profile = "desktop", const std::string& gameType = "klondike")
        : Screen(profile, gameType) {
        // Comes before the load, which finds the scene by its name.
        RegisterRulesScenes({games, folder.path, HD_ART_DIR});
        Engine::SceneManager::LoadScene(GameEditorController::SceneName);
        Step(2);
        controller = InstanceHandler::GetHandlerInstance<GameEditorController>();
        // Windows() goes through the controller, so that is tested first. The result is also null
        // when the top window is of another type.
        window = controller ? dynamic_cast<GameEditorViewController*>(Windows().GetTop()) : nullptr;
    }
    Quillfern::UI::WindowsManager& Windows() const { return *controller->_windowsManager; }
    GameEditorTab* Tab(const std::string& name) const { return Engine::FindPart<GameEditorTab>(*window, name); }
    Tools::TabToggle* TabToggle(std::size_t index) const { return window->EditorTabs()->ToggleOf(index); }
    template <typename T>
    T* Part(const Engine::Component& in, const std::string& name) const {
        return Engine::FindPart<T>(in, name);
    }

    // Plain pointers that own nothing.
    GameEditorController* controller = nullptr;
    GameEditorViewController* window = nullptr;
};

}  // namespace Harrowdeck::Tools::Testing
