/*
 * Chooses one deal source for the current game mode and wraps the rules engine's win-rate choosers
 * as factories. A factory runs while a LevelDataProvider is being built, reads the settings of
 * that moment through its callbacks and returns a source or null. The local `make` helpers turn
 * null, or a factory that was never set, into random levels. The mode is read once, so a later
 * mode change shows only in a newly built provider.
 */
#include "game/session/core/level_data_provider.h"

#include <stdexcept>
#include <utility>

#include "game/rules/deals/mode_level_sources.h"
#include "game/session/core/game_mode_provider.h"

namespace Harrowdeck::Session {

using namespace Core::GameDataProvider;

LevelSourceFactory WinrateLevelSource(Core::ILevelDB& store, WinrateRows table,
                                      std::function<std::vector<int>()> winrates, std::function<DrawMode()> drawMode,
                                      Core::IRandomSource* random) {
    return [&store, table = std::move(table), winrates = std::move(winrates), drawMode = std::move(drawMode),
            random]() -> std::unique_ptr<Core::ILevelDataProvider> {
        // The draw mode is read once per source made and then stays fixed in its HighScoreRun;
        // without a callback it is draw one.
        const DrawMode draw = drawMode ? drawMode() : DrawMode::Draw1;
        // Only std::runtime_error becomes null; another exception, such as std::bad_alloc, reaches
        // whoever builds the provider.
        try {
            return std::make_unique<HighScoreLevelProvider>(store, table, HighScoreRun{winrates, draw}, random);
        } catch (const std::runtime_error&) {
            return nullptr;  // no rows: the facade deals at random
        }
    };
}

LevelSourceFactory QuestEventLevelSource(Core::ILevelDB& store, WinrateRows table,
                                         std::function<const IQuestEventWinrates*()> quest,
                                         Core::IRandomSource* random) {
    // Calling an empty std::function throws, so a missing `quest` gives an empty factory, which
    // `make` treats like one never set.
    if (!quest) return {};
    auto chooser = WinrateLevelSource(
        store, std::move(table),
        [quest] {
            // Asked again here because the events can end after the factory's own check; the
            // result is then an empty list instead of a null dereference.
            const IQuestEventWinrates* winrates = quest();
            return winrates != nullptr ? winrates->WinratesForCurrentLevel() : std::vector<int>{};
        },
        [] { return DrawMode::Draw1; }, random);
    return [quest, chooser = std::move(chooser)]() -> std::unique_ptr<Core::ILevelDataProvider> {
        return quest() != nullptr ? chooser() : nullptr;
    };
}

LevelSourceFactory SpiderWinrateLevelSource(Core::ILevelDB& spiderStore, WinrateRows table,
                                            std::function<std::vector<int>()> winrates,
                                            std::function<SuitsMode()> suitsMode, SpiderLevelCounts counts,
                                            Core::IRandomSource* random) {
    // WinrateLevelSource leaves a missing table to the factory call; here the result itself is
    // empty, so a caller can test it before any deal.
    if (!table) return {};
    return [&spiderStore, table = std::move(table), winrates = std::move(winrates), suitsMode = std::move(suitsMode),
            counts, random]() -> std::unique_ptr<Core::ILevelDataProvider> {
        try {
            // The suits mode goes in as a callback and may change between picks of one source,
            // while `counts` are fixed when the factory is made.
            return std::make_unique<SpiderHighScoreLevelProvider>(
                spiderStore, table, HighScoreRun{winrates, DrawMode::Draw1}, suitsMode, counts, random);
        } catch (const std::runtime_error&) {
            return nullptr;  // no rows: random levels of the suits mode
        }
    };
}

LevelDataProvider::LevelDataProvider(const GameModeProvider& modes, Core::ILevelDB& store, const DebugLevelData& debug,
                                     Core::IRandomSource* random, const LevelSourceFactories& factories) {
    const auto make = [&](const std::function<std::unique_ptr<Core::ILevelDataProvider>()>& factory)
        -> std::unique_ptr<Core::ILevelDataProvider> {
        if (factory) {
            if (auto source = factory()) return source;
        }
        return std::make_unique<DebugRandomLevelDataProvider>(store, debug, random);
    };
    // Each branch gives `_source` an object. The forwarding methods dereference it unchecked, so a
    // new case must set it too.
    switch (modes.CurrentGameMode()) {
        case GameMode::Tutorial:
            _source = std::make_unique<TutorialLevelDataProvider>();
            break;
        case GameMode::HighScore:
            _source = make(factories.HighScore);
            break;
        case GameMode::DailyChallenge:
            _source = make(factories.Daily);
            break;
        case GameMode::Bramble:
            _source = make(factories.Bramble);
            break;
        case GameMode::LiveOps:
        case GameMode::PreparationEvent:
        case GameMode::StoryBook:
            _source = std::make_unique<LiveOpsLevelDataProvider>(store, random);
            break;
        default:
            _source = std::make_unique<DebugRandomLevelDataProvider>(store, debug, random);
            break;
    }
}

LevelDataProvider LevelDataProvider::ForSpider(const GameModeProvider& modes, Core::ILevelDB& spiderStore,
                                               SuitsMode suitsMode, Core::IRandomSource* random,
                                               const LevelSourceFactories& factories, const DebugLevelData* debug,
                                               SpiderLevelCounts counts) {
    // The fallback gets `suitsMode` as a plain value, so it stays with the suits passed in here.
    const auto make = [&](const LevelSourceFactory& factory) -> std::unique_ptr<Core::ILevelDataProvider> {
        if (factory) {
            if (auto source = factory()) return source;
        }
        return std::make_unique<SpiderRandomLevelsDataProvider>(spiderStore, suitsMode, counts, random);
    };
    switch (modes.CurrentGameMode()) {
        case GameMode::Tutorial:
            return LevelDataProvider(std::make_unique<SpiderTutorialLevelDataProvider>());
        case GameMode::HighScore:
            return LevelDataProvider(make(factories.HighScore));
        case GameMode::DailyChallenge:
            return LevelDataProvider(make(factories.Daily));
        case GameMode::LiveOps:
        case GameMode::PreparationEvent:
        // Spider has no win-rate chooser for this mode: `factories.Bramble` is not read here,
        // unlike in the constructor above.
        case GameMode::Bramble:
        case GameMode::StoryBook:
            return LevelDataProvider(std::make_unique<LiveOpsLevelDataProvider>(spiderStore, random));
        default:
            // `debug` must outlive the provider: it is consulted after construction, so switching
            // `Enabled` off changes the level number of a source already made.
            if (debug != nullptr) {
                return LevelDataProvider(std::make_unique<SpiderDebugRandomLevelDataProvider>(spiderStore, suitsMode,
                                                                                              *debug, counts, random));
            }
            return LevelDataProvider(make({}));
    }
}

}  // namespace Harrowdeck::Session
