#pragma once
// Hands every managed game to the high-score keeper: the keeper scores the
// current game and reacts when a high-score game finishes without a win.

#include <memory>

#include "game/session/core/games_manager.h"
#include "game/session/stages/high_score_provider.h"

namespace Harrowdeck::Session {

class HighScoreGameLink {
public:
    HighScoreGameLink(GamesManager& manager, HighScoreProvider& provider);
    ~HighScoreGameLink();
    HighScoreGameLink(const HighScoreGameLink&) = delete;
    HighScoreGameLink& operator=(const HighScoreGameLink&) = delete;

private:
    void SetGame(const GamesManager::GamePtr& game);

    HighScoreProvider& _provider;
    GamesManager::GamePtr _game;
    Quillfern::Core::Subscription _managerToken;
};

}  // namespace Harrowdeck::Session
