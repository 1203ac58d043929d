#include "game/session/core/high_score_game_link.h"

namespace Harrowdeck::Session {

HighScoreGameLink::HighScoreGameLink(GamesManager& manager, HighScoreProvider& provider) : _provider(provider) {
    _managerToken = manager.SubscribeManagedGameChange([this](const GamesManager::GamePtr& game) { SetGame(game); });
}

HighScoreGameLink::~HighScoreGameLink() {
    _provider.OnCurrentGameChanged(nullptr);
}

void HighScoreGameLink::SetGame(const GamesManager::GamePtr& game) {
    // The keeper follows the game's state itself and reloads its score. It
    // borrows the game, so the link keeps it alive until the next one.
    auto previous = std::move(_game);
    _game = game;
    _provider.OnCurrentGameChanged(game.get());
}

}  // namespace Harrowdeck::Session
