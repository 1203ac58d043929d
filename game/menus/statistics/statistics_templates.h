#pragma once
// The statistics window's template, built in code for the app and its tests:
// a header (back, title, done) over the two draw-mode tabs, the nine rows of
// figures and the reset button of the page shown. Phones get a full window,
// tablets a centred card over a shade.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Harrowdeck::Menus {

// The window for a windows root of `screen`.
[[nodiscard]] std::shared_ptr<Engine::GameObject> BuildStatisticsWindow(Engine::Vector2 screen, bool tablet);
// Adds the phone and the tablet window to `settings`.
void AddStatisticsTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 phone, Engine::Vector2 tablet);

}  // namespace Harrowdeck::Menus
