#pragma once
// The quest's popup windows of this module (the pause popup) in the app:
// their components under their template names, their templates added to
// the quest's scene settings entry, and the opener the UI sub-controller
// uses for the pause popup.
//
//   auto quest = MakeBramblerunSceneSettings(dataDir + "/templates/events/quest");
//   AddBramblerunPopupWindows(dataDir + "/templates/events/quest", quest);
//   InstallBramblerunPausePopup(BramblerunController::Instance()->Ui);

#include <string>

#include "engine/assets/component_registry.h"
#include "sdk/events/types/quest/controller/sub_controller_ui.h"
#include "sdk/events/types/quest/ui/bramblerun_ui_templates.h"

namespace Quillfern::Events::Bramblerun {

inline constexpr const char* BramblerunPausePopupTemplate = "BramblerunPausePopup";

void RegisterBramblerunPopupComponents(Engine::Assets::ComponentRegistry& registry);

// Adds the pause popup's template from `templatesFolder` to `out`; a bad or
// missing template is left out and named in out.Error.
void AddBramblerunPopupWindows(const std::string& templatesFolder, BramblerunSceneSettings& out);

// Opens the pause popup for the request on `windows` (false without a
// windows manager, or when the window does not open).
bool OpenBramblerunPausePopup(UI::IWindowsManager* windows, const SubControllerUi::PausePopupRequest& request);

// Makes OpenBramblerunPausePopup the UI sub-controller's pause popup.
void InstallBramblerunPausePopup(SubControllerUi& ui);

}  // namespace Quillfern::Events::Bramblerun
