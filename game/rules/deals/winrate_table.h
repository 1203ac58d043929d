#pragma once
// The win-rate table of the levels ("Configs/winrate_klondike"): per level
// the share of deals won in draw one and draw three, in percent.
//
// Stored form (text, one row per line): "level_id,winrate_draw1,winrate_draw3";
// lines starting with '#' are comments; -1 means no win rate.
// FIXME: store it as the binary serializer's LevelsSequenceData record, which
// lives in game/save (above this module) until the records get a target of
// their own; the rows stay the same.

#include <string>
#include <string_view>
#include <vector>

#include "sdk/core/result.h"

namespace Harrowdeck::Core::GameDataProvider {

struct LevelData {
    int LevelId = 0;
    int WinrateDraw1 = -1;
    int WinrateDraw3 = -1;
    bool operator==(const LevelData&) const = default;
};

struct LevelsSequenceData {
    std::vector<LevelData> Levels;

    static Quillfern::Core::Result<LevelsSequenceData> Parse(std::string_view text);
    [[nodiscard]] std::string ToText() const;
};

struct WinrateProvider {
    static constexpr const char* WinrateName = "winrate_klondike";
    static constexpr int WinrateCountLevel = 10000;
};

}  // namespace Harrowdeck::Core::GameDataProvider
