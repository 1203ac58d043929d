#pragma once
// The main window's template for phones and tablets, built in code for the
// menu scene and its tests: felt background, navigation bar, title, the
// high-score panel, the banner strip, the continue and new-game buttons and
// the tab bar, inside the screen's safe area.

#include <memory>

namespace Engine {
class GameObject;
}

namespace Harrowdeck::Menus {

[[nodiscard]] std::shared_ptr<Engine::GameObject> MakeMainScreenTemplate(bool tablet);

}  // namespace Harrowdeck::Menus
