#pragma once
// Starts the application: the main-thread dispatcher's host and the scene
// object carrying the composition root, whose first phase runs at once.

#include <memory>

#include "game/app/root/project_context_harrowdeck.h"

namespace Harrowdeck::App {

std::shared_ptr<ProjectContextHarrowdeck> StartApplication(RootSettings settings);

}  // namespace Harrowdeck::App
