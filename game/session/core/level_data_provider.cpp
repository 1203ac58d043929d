#include "game/session/core/level_data_provider.h"

#include "game/session/core/game_mode_provider.h"

namespace Harrowdeck::Session {

using namespace Core::GameDataProvider;

LevelDataProvider::LevelDataProvider(const GameModeProvider& modes, Core::ILevelDB& store, const DebugLevelData& debug,
                                     Core::IRandomSource* random, const LevelSourceFactories& factories) {
    const auto make = [&](const std::function<std::unique_ptr<Core::ILevelDataProvider>()>& factory)
        -> std::unique_ptr<Core::ILevelDataProvider> {
        if (factory) {
            if (auto source = factory()) return source;
        }
        return std::make_unique<DebugRandomLevelDataProvider>(store, debug, random);
    };
    switch (modes.CurrentGameMode()) {
        case GameMode::Tutorial: _source = std::make_unique<TutorialLevelDataProvider>(); break;
        case GameMode::HighScore: _source = make(factories.HighScore); break;
        case GameMode::DailyChallenge: _source = make(factories.Daily); break;
        case GameMode::Bramble: _source = make(factories.Bramble); break;
        case GameMode::LiveOps:
        case GameMode::PreparationEvent:
        case GameMode::StoryBook: _source = std::make_unique<LiveOpsLevelDataProvider>(store, random); break;
        default: _source = std::make_unique<DebugRandomLevelDataProvider>(store, debug, random); break;
    }
}

}  // namespace Harrowdeck::Session
