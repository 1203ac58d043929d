#pragma once
// The framework's own window templates, read from a template folder (the
// app's data/templates/events) into its scene settings asset, and the
// components those templates use.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "sdk/events/core/settings/event_core_settings_scene_scriptable.h"

namespace Quillfern::Events::Core {

// "LoadingScreen": the shared loading screen (sdk/ui/standard).
void RegisterEventsUiComponents(Engine::Assets::ComponentRegistry& registry);

struct EventsSceneTemplates {
    std::shared_ptr<EventCoreSettingsSceneScriptable> Scene;
    // The templates' objects (inactive), to be kept as long as the scene asset.
    std::vector<std::shared_ptr<Engine::GameObject>> Objects;
    std::string Error;  // empty on success; names the template that failed
};

inline constexpr const char* EventsLoadingScreenTemplate = "EventsLoadingScreen";

// The scene asset with the loading screen for phones and tablets, from the
// shared component registry (this module's and the window components are
// registered on the first call); on a bad
// or missing template the asset is made without it and Error says why.
[[nodiscard]] EventsSceneTemplates MakeEventsSceneSettings(const std::string& templatesFolder);

}  // namespace Quillfern::Events::Core
