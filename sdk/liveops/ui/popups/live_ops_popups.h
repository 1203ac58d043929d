#pragma once
// The live-ops popups in the app: their components (and those of the
// event-package layouts) under the names templates use, and their window
// templates (data/templates/liveops) as a scene settings entry of the
// live-ops windows manager.
//
//   auto popups = MakeLiveOpsPopupsSceneSettings(dataDir + "/templates/liveops");
//   liveOpsWindows.Initialize({popups.Settings}, ...);

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/component_registry.h"
#include "engine/core/game_object.h"
#include "sdk/ui/windows/ui_scene_settings.h"

namespace LiveOps {

inline constexpr const char* EventFinishedPopupTemplate = "LiveOpsFinishPopup";

// Registers each name once; safe to call again.
void RegisterLiveOpsPopupComponents(Engine::Assets::ComponentRegistry& registry);

struct LiveOpsPopupsSceneSettings {
    std::shared_ptr<Quillfern::UI::UiSceneSettings> Settings = std::make_shared<Quillfern::UI::UiSceneSettings>();
    // The templates' objects (inactive), kept as long as the settings.
    std::vector<std::shared_ptr<Engine::GameObject>> Objects;
    std::string Error;  // empty on success; names each template that failed
};

// Adds the window template `name` (from `templatesFolder`) whose window is
// a `window` component; a bad or missing template is left out and named in
// Error.
void AddLiveOpsWindow(const std::string& templatesFolder, const char* name,
                      const std::function<bool(const Engine::GameObject&)>& isWindow, LiveOpsPopupsSceneSettings& out);

// The popups' templates for phones and tablets, read from `templatesFolder`.
[[nodiscard]] LiveOpsPopupsSceneSettings MakeLiveOpsPopupsSceneSettings(const std::string& templatesFolder);

}  // namespace LiveOps
