#pragma once
// Starts the application: the main-thread dispatcher's host, the loading and
// menu scenes registered with the engine, and the loading scene loaded. The
// loading scene is built at the start of the next frame: the loading screen,
// the fade overlay and the scene object carrying the composition root, whose
// first phase runs at once.

#include <memory>

#include "game/app/root/project_context_harrowdeck.h"

namespace Harrowdeck::App {

void StartApplication(RootSettings settings);

}  // namespace Harrowdeck::App
