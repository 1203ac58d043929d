#pragma once
// Conversion of a saved game of the older record form into the current one,
// used when a save of an older version is read and by the save migrations.

#include <vector>

#include "game/rules/model/game_save_10.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/ports/value_store.h"

namespace Harrowdeck::Session {

// The suits mode a deal's saved cards show: Suits4 when all four suits
// occur, Suits2 when exactly two do, Suits1 otherwise.
[[nodiscard]] SuitsMode SuitsModeFromSerializedCards(const std::vector<std::int32_t>& cards);

// The current record of an older one. With the new-loop group on, a random
// game becomes a high-score game whose score is the one kept under
// "current_level_score". The key is left empty.
[[nodiscard]] GameSaveRecord CloneLegacyGameSave(const Core::GameSave_10& legacy, bool newLoopOn,
                                                 const IValueStore& values);

}  // namespace Harrowdeck::Session
