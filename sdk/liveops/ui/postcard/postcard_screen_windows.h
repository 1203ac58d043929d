#pragma once
// The postcard event screen's components registered for templates, and
// the screen loaded from data/templates/liveops/postcard into a scene
// settings entry for the live-ops windows manager (with the module's
// popups, the reward popup and the tutorial popup it opens).
//
//   auto windows = MakePostcardScreenSceneSettings(dataDir + "/templates/liveops");

#include <string>

#include "sdk/liveops/ui/popups/live_ops_popups.h"

namespace LiveOps::Postcard {

inline constexpr const char* PostcardScreenTemplate = "postcard/LiveOpsPostcardScreen";

void RegisterPostcardComponents(Engine::Assets::ComponentRegistry& registry);

// The postcard screen and the live-ops windows from `templatesFolder`; a bad
// or missing template is left out and named in Error.
[[nodiscard]] LiveOpsPopupsSceneSettings MakePostcardScreenSceneSettings(const std::string& templatesFolder);

}  // namespace LiveOps::Postcard
