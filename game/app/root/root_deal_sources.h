#pragma once
// The deals the game scene plays from: the packaged "KlondikeLevels"
// package (copied to the device once per version) as the level store, and
// the deal sources that choose by win rate for the high-score game over the
// packaged win-rate table, the binary record form of `LevelsSequenceData`
// (made at build time from data/configs/winrate_klondike). The game scene builds its level source over
// these (`Session::LevelDataProvider(modes, Levels, debug, &Random, Factories)`).

#include <filesystem>
#include <memory>
#include <string>

#include "game/rules/deals/level_stores.h"
#include "game/rules/model/rules_random.h"
#include "game/session/core/level_data_provider.h"
#include "game/session/core/spider_deal_sources.h"

namespace Harrowdeck::Session {
class SessionRoot;
}

namespace Harrowdeck::App {

struct RootDealSources {
    static constexpr const char* WinrateTableName = "winrate_klondike.bytes";

    // `levelsDir` holds KlondikeLevels.qfr, `configsDir` the win-rate table;
    // the package is copied below `persistentDir`. A missing or damaged table
    // is reported to `analytics` and leaves the high-score game dealing at random.
    RootDealSources(const std::filesystem::path& levelsDir, const std::filesystem::path& configsDir,
                    const std::filesystem::path& persistentDir, Core::IValueStore& store,
                    Core::IGameAnalytics* analytics, Session::SessionRoot& session);

    Core::GameDataProvider::LocalQfrPathProvider Paths;
    Core::GameDataProvider::DBRandomLevels Levels;
    Core::RulesRandom Random;
    Session::LevelSourceFactories Factories;
    // Spider games' deals ("SpiderLevels" in `levelsDir`, opened by the first Spider deal).
    Session::SpiderDealSources Spider;

    // The table's text form from its binary record file; empty, and the
    // failure reported, when the file cannot be read or decoded.
    static std::string ReadWinrateTable(const std::filesystem::path& file, Core::IGameAnalytics* analytics);
};

}  // namespace Harrowdeck::App
