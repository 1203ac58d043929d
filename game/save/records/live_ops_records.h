#pragma once
// Live-ops records kept by the game: the booster use of one live-ops level
// (keys "liveops_booster_save_..."), and the index of live-ops events that
// have stored progress ("LiveOpsProgressCollection").

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/model/game_stats.h"
#include "game/save/records/after_serialization_validate.h"
#include "sdk/persistence/serializer/field_list.h"

namespace Harrowdeck::Core::Data {

// The booster use of one live-ops level is the rules engine's
// LiveOpsStatsSave (game/rules/model/game_stats.h).
using Core::LiveOpsStatsSave;

// The index record of the live-ops progress collection.
struct Progress : IAfterSerializationValidate {
    std::vector<std::string> Ids;

    void Validate() override {}
    bool operator==(const Progress& other) const { return Ids == other.Ids; }
};
QUILL_RECORD_FIELDS(Progress, QUILL_RECORD_FIELD_AT(0, Ids))

}  // namespace Harrowdeck::Core::Data
