#pragma once
// The deals of Spider games: the packaged "SpiderLevels" package as the level
// store, and the Spider deal sources over it. The package is made available
// on the device (copied there once per version) when the first Spider game is
// dealt, so a run that plays only Klondike neither copies nor opens it.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/deals/level_stores.h"
#include "game/rules/deals/mode_level_sources.h"
#include "game/session/core/level_data_provider.h"

namespace Harrowdeck::Session {

class SpiderDealSources {
public:
    static constexpr int PackageVersion = 0;

    // `levelsDir` holds SpiderLevels.qfr; the device copy goes below `persistentDir`.
    // `store` keeps the copy's version; `analytics` (may be null) gets the reports.
    SpiderDealSources(std::string levelsDir, std::string persistentDir, Core::IValueStore& store,
                      Core::IGameAnalytics* analytics);
    SpiderDealSources(const SpiderDealSources&) = delete;
    SpiderDealSources& operator=(const SpiderDealSources&) = delete;

    // The Spider level store; the first call makes the package available.
    Core::ILevelDB& Levels();
    // The Spider levels in use per suits mode (more with the more-deals group).
    [[nodiscard]] static Core::GameDataProvider::SpiderLevelCounts CountsInUse();

    // Makes the Spider high-score source the chooser by stage win rate over the Spider
    // win-rate table (the one-suit rows first, then the two- and four-suit rows):
    // `winrates()` of the run's stage, in the part of `suitsMode()` with the levels in use.
    // No table, or one without rows, leaves the high-score game dealing random levels of
    // the suits mode.
    void UseWinrateTable(Core::GameDataProvider::WinrateRows table, std::function<std::vector<int>()> winrates,
                         std::function<SuitsMode()> suitsMode, Core::IRandomSource* random);

    // The Spider high-score and daily sources (a missing one deals random levels of the suits mode).
    LevelSourceFactories Factories;

private:
    // The level store for sources made before the first Spider deal: it opens the package
    // when a level is read.
    class DeferredLevels final : public Core::ILevelDB {
    public:
        explicit DeferredLevels(SpiderDealSources& owner) : _owner(owner) {}
        std::vector<std::uint8_t> GetLevel(int id) override { return _owner.Levels().GetLevel(id); }

    private:
        SpiderDealSources& _owner;
    };

    std::string _levelsDir;
    std::string _persistentDir;
    Core::IValueStore& _store;
    Core::IGameAnalytics* _analytics;
    std::optional<Core::GameDataProvider::LocalQfrPathProvider> _paths;
    std::optional<Core::GameDataProvider::DBSpiderRandomLevels> _levels;
    DeferredLevels _deferred{*this};
};

}  // namespace Harrowdeck::Session
