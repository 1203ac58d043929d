#pragma once
// The live-ops windows that lead back to the event screen (the reward and
// tutorial popups), registered for templates and loaded with the module's popups into
// one scene settings entry for the live-ops windows manager.
//
//   auto windows = MakeLiveOpsWindowsSceneSettings(dataDir + "/templates/liveops");

#include <string>

#include "sdk/liveops/ui/popups/live_ops_popups.h"

namespace LiveOps {

inline constexpr const char* EventRewardPopupTemplate = "LiveOpsRewardPopup";
inline constexpr const char* EventTutorialPopupTemplate = "LiveOpsTutorialPopup";

void RegisterLiveOpsScreenComponents(Engine::Assets::ComponentRegistry& registry);

// The finish, reward and tutorial popups from `templatesFolder`; a bad or
// missing template is left out and named in Error.
[[nodiscard]] LiveOpsPopupsSceneSettings MakeLiveOpsWindowsSceneSettings(const std::string& templatesFolder);

}  // namespace LiveOps
