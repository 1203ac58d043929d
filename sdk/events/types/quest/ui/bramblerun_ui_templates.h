#pragma once
// The quest's own windows in the app: their components under the names
// their templates use and the templates (data/templates/events/quest) as a
// scene settings entry of the windows manager.
//
//   auto quest = MakeBramblerunSceneSettings(dataDir + "/templates/events/quest");
//   windows.Initialize({gameSettings, framework.Scene, popups.Settings, quest.Settings}, ...);

#include <string>

#include "engine/assets/component_registry.h"
#include "sdk/events/ui/popups/common_popups.h"

namespace Quillfern::Events::Bramblerun {

inline constexpr const char* BramblerunWelcomePopupTemplate = "BramblerunWelcomePopup";

void RegisterBramblerunUiComponents(Engine::Assets::ComponentRegistry& registry);

// The same holder as the common popups': settings, kept template objects, error.
using BramblerunSceneSettings = Core::CommonPopupsSceneSettings;

// The windows' templates for phones and tablets, read from `templatesFolder`;
// a bad or missing template is left out and named in Error.
[[nodiscard]] BramblerunSceneSettings MakeBramblerunSceneSettings(const std::string& templatesFolder);

}  // namespace Quillfern::Events::Bramblerun
