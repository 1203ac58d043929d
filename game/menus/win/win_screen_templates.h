#pragma once
// The window templates of the win screens, built in code: the classic and
// the high-score win screen and the action sheet, for phones and for
// tablets. The game scene and the tests both take them from here. Templates
// are inactive objects under the windows manager's own rectangle: a copy
// keeps its parts' places, so they are laid out at the size the windows
// will have (and follow that rectangle when it changes).

#include <memory>
#include <vector>

#include "sdk/ui/windows/ui_scene_settings.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Harrowdeck::Menus {

struct WinScreenTemplates {
    std::shared_ptr<Quillfern::UI::UiSceneSettings> settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    // The template objects; they must live as long as the settings are used.
    std::vector<std::shared_ptr<Engine::GameObject>> objects;
};

struct WinScreenTemplateOptions {
    // The daily challenge can be reached from the action sheet.
    bool dailyChallenge = false;
};

// `windows` is the rectangle the windows manager opens its windows in.
[[nodiscard]] WinScreenTemplates MakeWinScreenTemplates(Engine::Transform& windows,
                                                        const WinScreenTemplateOptions& options = {});

}  // namespace Harrowdeck::Menus
