#pragma once
// The win-rate tables of the levels ("Configs/winrate_klondike", and the
// Spider levels' "Configs/winrate_spider"); the record and its text form are
// the stored records' (game/records/level_records.h).

#include <memory>

#include "game/records/level_records.h"

namespace Harrowdeck::Core::GameDataProvider {

using Data::LevelData;
using Data::LevelsSequenceData;

// A win-rate table read once and shared by every chooser made over it (null:
// no table was read).
using WinrateRows = std::shared_ptr<const LevelsSequenceData>;

struct WinrateProvider {
    static constexpr const char* WinrateName = "winrate_klondike";
    static constexpr int WinrateCountLevel = 10000;
    // One row per Spider level: the one-suit levels, then the two- and four-suit ones.
    static constexpr const char* SpiderWinrateName = "winrate_spider";
};

}  // namespace Harrowdeck::Core::GameDataProvider
