#pragma once
// The high-score deal win-rate table ("winrate_klondike"): per level the
// share of deals won in draw one and draw three, in percent (-1: no win
// rate). Packaged as a binary container (see game/save/records) and kept
// as text by the tools: one row per line, "level_id,winrate_draw1,
// winrate_draw3"; lines starting with '#' are comments.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"
#include "sdk/persistence/serializer/field_list.h"

namespace Harrowdeck::Core::Data {

struct LevelData {
    std::int32_t LevelId = 0;
    std::int32_t WinrateDraw1 = 0;
    std::int32_t WinrateDraw3 = -1;  // -1: unknown

    bool operator==(const LevelData&) const = default;
};
QUILL_RECORD_FIELDS(LevelData, QUILL_RECORD_FIELD_AT(0, LevelId), QUILL_RECORD_FIELD_AT(1, WinrateDraw1),
                    QUILL_RECORD_FIELD_AT(2, WinrateDraw3))

struct LevelsSequenceData {
    std::vector<LevelData> Levels;

    // The table from its text form; fails naming the first bad row.
    static ::Engine::Result<LevelsSequenceData> Parse(std::string_view text);
    [[nodiscard]] std::string ToText() const;

    bool operator==(const LevelsSequenceData&) const = default;
};
QUILL_RECORD_FIELDS(LevelsSequenceData, QUILL_RECORD_FIELD_AT(0, Levels))

}  // namespace Harrowdeck::Core::Data
