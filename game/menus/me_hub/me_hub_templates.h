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
class MeWindowView;
}  // namespace Quillfern::UI

namespace Harrowdeck::Menus {

struct MeHubTemplates {
    // The hub window's view, which a windows manager's templates take.
    std::shared_ptr<Quillfern::UI::MeWindowView> view;
    // The windows root they were built for.
    Engine::Vector2 size;
    std::shared_ptr<Engine::GameObject> tabBar, toast;
    std::shared_ptr<MeSettingsScriptable> entries;
    std::shared_ptr<MeTemplateSettings> panels;
    // Kept alive with the templates.
    std::vector<std::shared_ptr<Engine::GameObject>> parts;
};

// Builds the hub's templates: the hub window's view and what the hub's factory is made of.
MeHubTemplates BuildMeHubTemplates(Engine::Vector2 size);
// Adds the hub window's view to `settings`.
void AddMeHubWindow(Quillfern::UI::UiSceneSettings& settings, const MeHubTemplates& templates);

}  // namespace Harrowdeck::Menus
