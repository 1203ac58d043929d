#pragma once
// The hint-save window's template, built in code for a development build and
// the tests: a header with the back button and the title, the list of saves
// (one row template with the save's name and a selection switch) and the
// load button.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Harrowdeck::Tools {

[[nodiscard]] std::shared_ptr<Engine::GameObject> BuildLoadHintsWindow(Engine::Vector2 screen, bool tablet);
// Adds the phone and the tablet window to `settings`.
void AddLoadHintsTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 phone, Engine::Vector2 tablet);

}  // namespace Harrowdeck::Tools
