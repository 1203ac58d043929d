#pragma once
// The templates of the game screen's popups, built in code: a shade over the
// screen, a panel with title, text and buttons, and the popup animation. The
// app's scene settings and the tests register the same templates.
//
//   PopupTemplates::AddTo(settings.phone, text);   // every popup, inactive

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace Harrowdeck::GameScreen {

using TextFn = std::function<std::string(const std::string&)>;

struct PopupTemplates {
    // The made template objects (kept alive by the caller).
    std::vector<std::shared_ptr<Engine::GameObject>> Objects;

    // Builds every popup template and lists its window in `templates`.
    static PopupTemplates AddTo(Quillfern::UI::DeviceTemplates& templates, const TextFn& text);
};

}  // namespace Harrowdeck::GameScreen
