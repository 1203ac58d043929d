#pragma once
// The level source of one game scene: chooses, once, the deal source that
// fits the current game mode and forwards every call to it.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/deals/level_data_provider.h"
#include "game/rules/deals/mode_level_sources.h"
#include "game/session/ports/quest_event_winrates.h"
#include "game/session/ports/rules_types.h"

namespace Harrowdeck::Session {

class GameModeProvider;

using LevelSourceFactory = std::function<std::unique_ptr<Core::ILevelDataProvider>()>;

// Deal sources of the rules engine that the facade cannot build itself (the
// high-score chooser by stage win rates, the daily deal, the quest-event
// chooser). A missing one, or one whose factory gives null, falls back to
// the random deal source.
struct LevelSourceFactories {
    LevelSourceFactory HighScore;
    LevelSourceFactory Daily;
    LevelSourceFactory Bramble;
};

// The rules engine's chooser by win rate over the win-rate table
// ("Configs/winrate_klondike", read once and shared by every deal): each
// pick takes a level whose win rate at the draw mode is one of `winrates()`.
// A table without rows (or none) gives null. The store and random source
// must outlive the sources made.
[[nodiscard]] LevelSourceFactory WinrateLevelSource(Core::ILevelDB& store, Core::GameDataProvider::WinrateRows table,
                                                    std::function<std::vector<int>()> winrates,
                                                    std::function<DrawMode()> drawMode, Core::IRandomSource* random);

// The quest event's chooser: the same pick by win rate, with the quest
// level's win rates for draw one. `quest` is asked at each deal; while it
// gives null (no live events) the factory gives null and quest games deal at random.
[[nodiscard]] LevelSourceFactory QuestEventLevelSource(Core::ILevelDB& store, Core::GameDataProvider::WinrateRows table,
                                                       std::function<const IQuestEventWinrates*()> quest,
                                                       Core::IRandomSource* random);

// The Spider high-score chooser over the Spider win-rate table (the one-suit
// rows first, then the two- and four-suit rows): the part of the table of
// `suitsMode()` with `counts` rows in use. No table gives no factory; a table
// without rows gives null (random levels of the suits mode).
[[nodiscard]] LevelSourceFactory SpiderWinrateLevelSource(Core::ILevelDB& spiderStore,
                                                          Core::GameDataProvider::WinrateRows table,
                                                          std::function<std::vector<int>()> winrates,
                                                          std::function<SuitsMode()> suitsMode,
                                                          Core::GameDataProvider::SpiderLevelCounts counts,
                                                          Core::IRandomSource* random);

class LevelDataProvider final : public Core::ILevelDataProvider {
public:
    // Builds the source for the game-mode provider's current mode now.
    LevelDataProvider(const GameModeProvider& modes, Core::ILevelDB& store,
                      const Core::GameDataProvider::DebugLevelData& debug, Core::IRandomSource* random,
                      const LevelSourceFactories& factories = {});

    [[nodiscard]] int LevelNumber() const override { return _source->LevelNumber(); }
    std::vector<Core::CardDataModel> GetCards() override { return _source->GetCards(); }
    void SelectRandomLevel() override { _source->SelectRandomLevel(); }
    void SetLevelNumber(int level) override { _source->SetLevelNumber(level); }
    void Dispose() override { _source->Dispose(); }
    [[nodiscard]] const Core::ILevelDataProvider& Source() const { return *_source; }

    // The selection of Spider rule sets, over a Spider level store: the fixed
    // Spider tutorial deal, the factories' high-score and daily sources (else
    // random levels of the suits mode), the live-ops source for live-ops and
    // event levels, and random levels of the player's suits mode otherwise,
    // whose number `debug` (when given) may override; `counts` are the levels in use per suits mode.
    [[nodiscard]] static LevelDataProvider ForSpider(const GameModeProvider& modes, Core::ILevelDB& spiderStore,
                                                     SuitsMode suitsMode, Core::IRandomSource* random,
                                                     const LevelSourceFactories& factories = {},
                                                     const Core::GameDataProvider::DebugLevelData* debug = nullptr,
                                                     Core::GameDataProvider::SpiderLevelCounts counts = {});

private:
    explicit LevelDataProvider(std::unique_ptr<Core::ILevelDataProvider> source) : _source(std::move(source)) {}

    std::unique_ptr<Core::ILevelDataProvider> _source;
};

}  // namespace Harrowdeck::Session
