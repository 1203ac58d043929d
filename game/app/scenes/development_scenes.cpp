/*
 * Refuses an unknown scene name before touching anything but `error`; for a known one, registers
 * the rules scenes and then loads the chosen one.
 */
#include "game/app/scenes/development_scenes.h"

#include "engine/core/scene_manager.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"
#include "game/tools/rules_editor/test_scene/rules_scenes.h"

namespace Harrowdeck::App {

bool IsDevelopmentScene(std::string_view name) {
    return name == Tools::GameEditorController::SceneName || name == Tools::Test::SceneName;
}

bool StartInDevelopmentScene(const DevelopmentSceneSettings& settings, std::string& error) {
    if (!IsDevelopmentScene(settings.Scene)) {
        error = "no development scene \"" + settings.Scene + "\"";
        return false;
    }
    // Must precede LoadScene, which gets only a name: the three folders reach the scenes through
    // this call.
    Tools::RegisterRulesScenes(
        {Tools::DefaultHarrowdeckGames::FromFolder(settings.RulesDir), settings.RuleSetFolder, settings.ArtDir});
    Engine::SceneManager::LoadScene(settings.Scene);
    return true;
}

}  // namespace Harrowdeck::App
