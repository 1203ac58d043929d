#pragma once
// The rules editor's scene ("GameEditor"), made in code: the table camera
// and the camera that draws its view beside the panels, the table's pointer
// input, the column view template, a canvas with the
// editor's windows manager and the window templates ("game_editor",
// "filename_dialog", "open_dialog"), and the controller, which starts the
// editor once it wakes.

#include <filesystem>
#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "game/tools/rules_editor/editor/default_harrowdeck_games.h"

namespace Engine {
class Camera;
}
namespace Quillfern::UI {
class UiSceneSettings;
class WindowsManager;
}  // namespace Quillfern::UI

namespace Harrowdeck::Gameplay {
class GameplayInput;
}

namespace Harrowdeck::Tools {

class GameEditorController;
class GameEditorColumnView;

struct EditorSceneSettings {
    Tools::DefaultHarrowdeckGames Games;
    // The rule-set folder; the persistent data folder's "GameEditorData" when empty.
    std::filesystem::path Folder;
};

struct EditorScene {
    GameEditorController* Controller = nullptr;
    Quillfern::UI::WindowsManager* Windows = nullptr;
    // The table camera: where the selected layout puts it; it does not draw.
    std::shared_ptr<Engine::Camera> Camera;
    // The camera that draws the table beside the panels and that the pointer input maps through.
    std::shared_ptr<Engine::Camera> ViewCamera;
    Gameplay::GameplayInput* Input = nullptr;
};

// The window templates of the editor for a screen of `screen` units.
[[nodiscard]] std::shared_ptr<Quillfern::UI::UiSceneSettings> EditorWindowTemplates(Engine::Vector2 screen);
// The template of the column views (inactive).
[[nodiscard]] std::shared_ptr<GameEditorColumnView> ColumnViewTemplate();
// Makes the scene's objects in the active scene and starts the editor.
EditorScene BuildGameEditorScene(const EditorSceneSettings& settings);

}  // namespace Harrowdeck::Tools
