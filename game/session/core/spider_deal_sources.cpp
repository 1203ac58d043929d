/*
 * Opens the Spider level package on first use and installs the high-score chooser over it. The
 * chooser reads levels through `_deferred`, which calls Levels() only when a deal's bytes are
 * needed, so picking a level leaves the package unopened.
 */
#include "game/session/core/spider_deal_sources.h"

#include <utility>

#include "game/save/level_constants.h"

namespace Harrowdeck::Session {

using Core::Data::SpiderLevelsConstants;

SpiderDealSources::SpiderDealSources(std::string levelsDir, std::string persistentDir, Core::IValueStore& store,
                                     Core::IGameAnalytics* analytics)
    : _levelsDir(std::move(levelsDir)),
      _persistentDir(std::move(persistentDir)),
      _store(store),
      _analytics(analytics) {}

Core::ILevelDB& SpiderDealSources::Levels() {
    if (!_levels) {
        // The path provider must exist first, because the level store is built from it; both then
        // live as long as this object.
        _paths.emplace(std::vector<Core::GameDataProvider::QfrResourceMeta>{{SpiderLevelsConstants::LevelsQfrName,
                                                                             PackageVersion}},
                       _levelsDir, _persistentDir, _store, _analytics);
        _levels.emplace(*_paths, _analytics);
    }
    return *_levels;
}

void SpiderDealSources::UseWinrateTable(Core::GameDataProvider::WinrateRows table,
                                        std::function<std::vector<int>()> winrates,
                                        std::function<SuitsMode()> suitsMode, Core::IRandomSource* random) {
    if (!table) {
        // Drops a chooser set by an earlier call, so its old table is no longer used.
        Factories.HighScore = {};
        return;
    }
    // The levels in use are read at each deal: the more-deals group may be known only later.
    Factories.HighScore = [this, table = std::move(table), winrates = std::move(winrates),
                           suitsMode = std::move(suitsMode), random] {
        return SpiderWinrateLevelSource(_deferred, table, winrates, suitsMode, CountsInUse(), random)();
    };
}

Core::GameDataProvider::SpiderLevelCounts SpiderDealSources::CountsInUse() {
    return {SpiderLevelsConstants::NumOf1SuitsLevelsUsed(), SpiderLevelsConstants::NumOf2SuitsLevelsUsed(),
            SpiderLevelsConstants::NumOf4SuitsLevelsUsed()};
}

}  // namespace Harrowdeck::Session
