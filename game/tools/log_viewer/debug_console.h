#pragma once
// The application template's debugging components: an error popup and a log
// viewer (whose object starts inactive) on a child "DebugConsole" of the
// root's object. The composition root initialises them before anything
// else, which removes both for the rest of the run.

#include "engine/core/game_object.h"

namespace Harrowdeck::Tools {

inline constexpr const char* DebugConsoleName = "DebugConsole";

// Adds the child with both components under `parent`.
void AddDebugConsole(Engine::GameObject& parent);
// Initialises the error popup and the log viewer found under `parent`;
// false when there were none.
bool InitDebugConsole(Engine::GameObject& parent);

}  // namespace Harrowdeck::Tools
