#pragma once
// The win-rate table of the levels ("Configs/winrate_klondike"); the record
// and its text form are the stored records' (game/records/level_records.h).

#include "game/records/level_records.h"

namespace Harrowdeck::Core::GameDataProvider {

using Data::LevelData;
using Data::LevelsSequenceData;

struct WinrateProvider {
    static constexpr const char* WinrateName = "winrate_klondike";
    static constexpr int WinrateCountLevel = 10000;
};

}  // namespace Harrowdeck::Core::GameDataProvider
