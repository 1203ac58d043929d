#pragma once
// The canvas under a windows manager the root keeps across scenes (the
// live-ops module's, the live-event framework's).

#include <memory>
#include <string>

#include "engine/core/game_object.h"

namespace Harrowdeck::App {

// Makes `name` under `parent` (the root's object): a canvas drawn at
// `sortingOrder` among the scenes' canvases, scaled in the menu scene's units
// (375 by 812, expanded to the screen) and hit-tested, for its caller to add
// its windows manager to.
std::shared_ptr<Engine::GameObject> MakeRootWindowsCanvas(const std::string& name, Engine::Transform& parent,
                                                          int sortingOrder);

}  // namespace Harrowdeck::App
