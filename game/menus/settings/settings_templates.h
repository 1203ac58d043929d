#pragma once
// The templates of the settings screen and the windows under it (gameplay,
// scoring mode, draw mode, suits mode, about), built in code for a screen
// size and device kind, and their registration with a scene's window
// templates.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Harrowdeck::Menus {

std::shared_ptr<Engine::GameObject> BuildSettingsScreen(Engine::Vector2 screen, bool tablet);
std::shared_ptr<Engine::GameObject> BuildGameplayWindow(Engine::Vector2 screen, bool tablet);
std::shared_ptr<Engine::GameObject> BuildScoringModeWindow(Engine::Vector2 screen, bool tablet);
std::shared_ptr<Engine::GameObject> BuildDrawModeWindow(Engine::Vector2 screen, bool tablet);
std::shared_ptr<Engine::GameObject> BuildSuitsModeWindow(Engine::Vector2 screen, bool tablet);
std::shared_ptr<Engine::GameObject> BuildAboutWindow(Engine::Vector2 screen, bool tablet);

// Adds every settings window's template for phones (`phone` sized) and
// tablets (`tablet` sized).
void AddSettingsTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 phone, Engine::Vector2 tablet);

}  // namespace Harrowdeck::Menus
