#pragma once
// The Me hub as the app shows it: the hub window's template, the tab bar
// and toast, the game's entry list (settings, about, how to play, support
// and privacy entries) and the panel templates per entry type, built in
// code for a windows root of `size`.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/vector.h"
#include "game/menus/me_hub/me_hub_entries.h"

namespace Quillfern::UI {
class UiSceneSettings;
}

namespace Harrowdeck::Menus {

struct MeHubTemplates {
    std::shared_ptr<Engine::GameObject> tabBar, toast;
    std::shared_ptr<MeSettingsScriptable> entries;
    std::shared_ptr<MeTemplateSettings> panels;
    // Kept alive with the templates.
    std::vector<std::shared_ptr<Engine::GameObject>> parts;
};

// Builds the hub's templates, adds the hub window's view to `settings` and
// returns what the hub's factory is made of.
MeHubTemplates AddMeHubTemplates(Quillfern::UI::UiSceneSettings& settings, Engine::Vector2 size);

}  // namespace Harrowdeck::Menus
