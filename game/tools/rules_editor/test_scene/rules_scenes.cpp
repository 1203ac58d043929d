/*
 * Registers one builder per scene; each holds its own copy of the settings, so it can run long
 * after the caller's object is gone and builds from the same values each time.
 */
#include "game/tools/rules_editor/test_scene/rules_scenes.h"

#include "engine/core/scene_manager.h"
#include "game/tools/rules_editor/editor/game_editor_controller.h"

namespace Harrowdeck::Tools {

void RegisterRulesScenes(const RulesScenesSettings& settings) {
    Engine::SceneManager::RegisterScene(GameEditorController::SceneName, [settings] {
        (void)BuildGameEditorScene({settings.Games, settings.Folder});
    });
    Engine::SceneManager::RegisterScene(Test::SceneName, [settings] {
        (void)BuildTestScene({settings.Games, settings.Folder, settings.ArtDir});
    });
}

}  // namespace Harrowdeck::Tools
