#include "game/session/core/high_score_game_link.h"

namespace Harrowdeck::Session {

HighScoreGameLink::HighScoreGameLink(GamesManager& manager, HighScoreProvider& provider)
    : _manager(manager), _provider(provider) {
    _managerToken = manager.SubscribeManagedGameChange([this](const GamesManager::GamePtr& game) { SetGame(game); });
}

HighScoreGameLink::~HighScoreGameLink() {
    _manager.UnsubscribeManagedGameChange(_managerToken);
    if (const auto game = _game.lock()) game->UnsubscribeGameStateChanged(_stateToken);
    _provider.SetGame({});
}

void HighScoreGameLink::SetGame(const GamesManager::GamePtr& game) {
    if (const auto previous = _game.lock()) previous->UnsubscribeGameStateChanged(_stateToken);
    _game = game;
    if (!game) {
        _provider.SetGame({});
        return;
    }
    _provider.SetGame(ScoredGame{&game->Stats.Score, &game->AppliedScores});
    HarrowdeckGame* raw = game.get();
    _stateToken = game->SubscribeGameStateChanged(
        [this, raw](Core::GameState state) { _provider.OnGameStateChanged(state, raw->Mode(), raw->Result); });
    _provider.LoadScore();
}

}  // namespace Harrowdeck::Session
