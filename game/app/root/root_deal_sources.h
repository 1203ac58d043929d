#pragma once
// The deals the game scene plays from: the packaged "KlondikeLevels"
// package (copied to the device once per version) as the level store, and
// the deal sources that choose by win rate for the high-score game over the
// packaged win-rate table, the binary record form of `LevelsSequenceData`
// (made at build time from data/configs/winrate_klondike). The game scene builds its level source over
// these (`Session::LevelDataProvider(modes, Levels, debug, &Random, Factories)`). Spider high-score
// games choose by stage win rate over the packaged Spider win-rate table ("winrate_spider.bytes",
// from data/configs/winrate_spider) in the part of the player's suits mode.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "game/rules/deals/level_stores.h"
#include "game/rules/deals/winrate_table.h"
#include "game/rules/model/rules_random.h"
#include "game/session/core/level_data_provider.h"
#include "game/session/core/spider_deal_sources.h"
#include "game/session/stages/highscore_stages_winrates_provider.h"

namespace Harrowdeck::Session {
class IQuestEventWinrates;
class SessionRoot;
}  // namespace Harrowdeck::Session

namespace Harrowdeck::App {

struct RootDealSources {
    static constexpr const char* WinrateTableName = "winrate_klondike.bytes";
    static constexpr const char* SpiderWinrateTableName = "winrate_spider.bytes";

    // `levelsDir` holds KlondikeLevels.qfr and SpiderLevels.qfr, `configsDir` the win-rate
    // tables; the packages are copied below `persistentDir`. A missing or damaged table
    // is reported to `analytics` and leaves the high-score game dealing at random (a
    // Spider one: random levels of the player's suits mode). `questWinrates` gives the quest
    // event's win rates for its games, asked for at each deal: the events are installed after
    // the sources, and an app without them gives none (null).
    RootDealSources(const std::filesystem::path& levelsDir, const std::filesystem::path& configsDir,
                    const std::filesystem::path& persistentDir, Core::IValueStore& store,
                    Core::IGameAnalytics* analytics, Session::SessionRoot& session,
                    std::function<const Session::IQuestEventWinrates*()> questWinrates = {});

    Core::GameDataProvider::LocalQfrPathProvider Paths;
    Core::GameDataProvider::DBRandomLevels Levels;
    Core::RulesRandom Random;
    Session::LevelSourceFactories Factories;
    // The Spider high-score run's win rates per stage (remote "winrate{suits}_stage{stage}").
    std::unique_ptr<Session::HighscoreStagesWinratesProviderSpider> SpiderWinrates;
    // Spider games' deals ("SpiderLevels" in `levelsDir`, opened by the first Spider deal).
    Session::SpiderDealSources Spider;

    // The table of its binary record file, decoded once for every deal; null, and the
    // failure reported (as "Configs/" + `name`), when the file cannot be read or decoded.
    static Core::GameDataProvider::WinrateRows ReadWinrateTable(
        const std::filesystem::path& file, Core::IGameAnalytics* analytics,
        const char* name = Core::GameDataProvider::WinrateProvider::WinrateName);
};

}  // namespace Harrowdeck::App
