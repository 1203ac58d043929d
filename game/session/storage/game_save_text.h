#pragma once
// The one-line text of a saved game for logs: its kind, key, result and
// level, the modes by name, then progress, counters, start placement and
// flags. A stored number outside its enumeration appears as the number.

#include <string>

#include "game/save/records/game_save.h"

namespace Harrowdeck::Session {

[[nodiscard]] std::string ToLogText(const Core::Data::GameSave& save);

}  // namespace Harrowdeck::Session
