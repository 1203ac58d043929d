#pragma once
// Records that arrive as packaged data and are read with the same codecs as
// the saves: the high-score deal win-rate table ("winrate_klondike", declared
// with the other shared records in game/records), one
// daily-challenge deal ("level_{month}_{day}") and the quest event's level
// win rates ("winrates_data").

#include <cstdint>
#include <map>
#include <string>

#include "game/records/level_records.h"
#include "sdk/persistence/serializer/field_list.h"
#include "sdk/persistence/serializer/quill_serializer.h"

namespace Harrowdeck::Core::Data {

struct HarrowdeckDCLevel {
    std::int32_t LevelId = 0;
    // One byte per card in deal-byte form; readers accept exactly 52.
    Quillfern::Serializer::ByteArray CardBytes;

    bool operator==(const HarrowdeckDCLevel&) const = default;
};
QUILL_RECORD_FIELDS(HarrowdeckDCLevel, QUILL_RECORD_FIELD_AT(0, LevelId), QUILL_RECORD_FIELD_AT(1, CardBytes))

struct BrambleWinrateData {
    // Level id to that level's win rates.
    std::map<std::string, Quillfern::Serializer::Array<std::int32_t>> Winrates;

    // Not an after-read hook: the quest adapter calls it on the table it got.
    void Validate() {}
    bool operator==(const BrambleWinrateData&) const = default;
};
QUILL_RECORD_FIELDS(BrambleWinrateData, QUILL_RECORD_FIELD_AT(0, Winrates))

}  // namespace Harrowdeck::Core::Data
