#pragma once
// The customization window's template, built in code for a screen size and
// device kind with previews from the card art under `artDir`.

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Harrowdeck::Menus {

std::shared_ptr<Engine::GameObject> BuildCustomizationWindow(Engine::Vector2 screen, bool tablet,
                                                             const std::string& artDir);
void AddCustomizationTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 phone, Engine::Vector2 tablet,
                               const std::string& artDir);

}  // namespace Harrowdeck::Menus
