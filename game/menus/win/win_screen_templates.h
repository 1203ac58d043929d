#pragma once
// The window templates of the win screens, built in code: the classic and
// the high-score win screen and the action sheet, for phones and for
// tablets. The game scene and the tests both take them from here. Templates
// are inactive root objects: a copy keeps its parts' places, so each
// template is as large as the windows manager's rectangle (FitTo before a
// window is made), and a made window then stretches over that rectangle.

#include <memory>
#include <vector>

#include "sdk/ui/windows/ui_scene_settings.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class RectTransform;
}

namespace Harrowdeck::Menus {

struct WinScreenTemplates {
    std::shared_ptr<Quillfern::UI::UiSceneSettings> settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    // The template objects; they must live as long as the settings are used.
    std::vector<std::shared_ptr<Engine::GameObject>> objects;

    // Lays the templates out at the size of the windows manager's rectangle.
    void FitTo(const Engine::UI::RectTransform& windows) const;
};

struct WinScreenTemplateOptions {
    // The daily challenge can be reached from the action sheet.
    bool dailyChallenge = false;
};

// `windows` is the rectangle the windows manager opens its windows in.
[[nodiscard]] WinScreenTemplates MakeWinScreenTemplates(const Engine::UI::RectTransform& windows,
                                                        const WinScreenTemplateOptions& options = {});

}  // namespace Harrowdeck::Menus
