#pragma once
// The level source of one game scene: chooses, once, the deal source that
// fits the current game mode and forwards every call to it.

#include <functional>
#include <memory>
#include <vector>

#include "game/rules/deals/level_data_provider.h"
#include "game/session/ports/rules_types.h"

namespace Harrowdeck::Session {

class GameModeProvider;

// Deal sources of the rules engine that the facade cannot build itself (the
// high-score chooser by stage win rates, the daily deal, the quest-event
// chooser). A missing one falls back to the random deal source.
struct LevelSourceFactories {
    std::function<std::unique_ptr<Core::ILevelDataProvider>()> HighScore;
    std::function<std::unique_ptr<Core::ILevelDataProvider>()> Daily;
    std::function<std::unique_ptr<Core::ILevelDataProvider>()> Bramble;
};

class LevelDataProvider final : public Core::ILevelDataProvider {
public:
    // Builds the source for the game-mode provider's current mode now.
    LevelDataProvider(const GameModeProvider& modes, Core::ILevelDB& store, const Core::GameDataProvider::DebugLevelData& debug,
                      Core::IRandomSource* random, const LevelSourceFactories& factories = {});

    [[nodiscard]] int LevelNumber() const override { return _source->LevelNumber(); }
    std::vector<Core::CardDataModel> GetCards() override { return _source->GetCards(); }
    void SelectRandomLevel() override { _source->SelectRandomLevel(); }
    void SetLevelNumber(int level) override { _source->SetLevelNumber(level); }
    void Dispose() override { _source->Dispose(); }
    [[nodiscard]] const Core::ILevelDataProvider& Source() const { return *_source; }

private:
    std::unique_ptr<Core::ILevelDataProvider> _source;
};

}  // namespace Harrowdeck::Session
