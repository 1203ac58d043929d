#pragma once
// Live-ops records kept by the game: the booster use of one live-ops level
// (keys "liveops_booster_save_..."), and the index of live-ops events that
// have stored progress ("LiveOpsProgressCollection").

#include <cstdint>
#include <string>
#include <vector>

#include "game/save/records/after_serialization_validate.h"

namespace Harrowdeck::Core::Data {

struct LiveOpsStatsSave {
    std::int32_t UsedHintsCount = 0;
    std::int32_t UsedUndoCount = 0;
    std::int32_t JokersCount = 0;
    std::int32_t UsedAcesCount = 0;
    std::int32_t UsedFaceUpsCount = 0;

    // Not stored: the key the record lives under.
    std::string Key;

    bool operator==(const LiveOpsStatsSave& other) const {
        return UsedHintsCount == other.UsedHintsCount && UsedUndoCount == other.UsedUndoCount &&
               JokersCount == other.JokersCount && UsedAcesCount == other.UsedAcesCount &&
               UsedFaceUpsCount == other.UsedFaceUpsCount;
    }
};

// The index record of the live-ops progress collection.
struct Progress : IAfterSerializationValidate {
    std::vector<std::string> Ids;

    void Validate() override {}
    bool operator==(const Progress& other) const { return Ids == other.Ids; }
};

}  // namespace Harrowdeck::Core::Data
