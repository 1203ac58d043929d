#pragma once
// Makes a screen template that the current event's resource pack holds (a
// "Template" asset of JSON) for the current screen under `parent`; null when the pack lacks it or it does not load,
// which is reported as a handled exception naming `subject`. Without a parent it waits on the inactive template shelf.

#include <memory>
#include <string>

#include "engine/core/game_object.h"

namespace LiveOps {

class LiveOpsController;

[[nodiscard]] std::shared_ptr<Engine::GameObject> MakePackageTemplate(LiveOpsController& controller,
                                                                      const std::string& name, const char* subject,
                                                                      Engine::Transform* parent = nullptr);

// Gives a popup asset back through the current event's resources; without a
// current event it is only dropped.
void UnloadEventAsset(LiveOpsController* controller, std::shared_ptr<const void> asset);

}  // namespace LiveOps
