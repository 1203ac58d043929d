#pragma once
// GameScoring: the scoring of one game as the game scene wires it — the
// score type's configuration, the recycle policy, the keeper (the run's
// keeper for high-score games, an own keeper otherwise), the stage, time,
// moves and draw-three multipliers and the rules engine's score facade that
// the core game controller reports moves to.

#include <memory>

#include "game/rules/model/value_store.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/rules/scoring/score_facade.h"
#include "game/rules/scoring/score_provider.h"
#include "game/rules/scoring/waste_penalty_provider.h"
#include "game/session/harrowdeck_game.h"
#include "game/session/stages/config_wrapper.h"
#include "game/session/stages/configs_holder.h"
#include "game/session/stages/high_score_provider.h"
#include "game/session/stages/high_scores_game_session.h"
#include "game/session/stages/score_multipliers.h"

namespace Harrowdeck::Session {

// The session services a game's scoring is built over; each must outlive it.
struct GameScoringServices {
    HighScoresGameSession& Session;
    HighScoreProvider& HighScore;
    ConfigsHolder& Configs;
    ConfigWrapper& Config;
    Core::IValueStore& Values;  // the draw-three recycle count
    bool NewLoop = false;
    // The app's keeper of the Vegas total carried from game to game; set when cumulative Vegas is on,
    // it keeps the score of a Vegas game (not a high-score one).
    Core::Score::ScoreProvider* VegasCumulative = nullptr;
};

struct GameScoring {
    GameScoring(HarrowdeckGame& game, const GameScoringServices& services);
    // Starts the time and moves multipliers once the controller exists.
    void Init(Core::CoreGameController& controller, HarrowdeckGame& game);

    Core::Score::ScoringConfigs Configs;
    std::unique_ptr<Core::Score::IWastePenaltyScoreProvider> Policy;
    std::unique_ptr<Core::Score::ScoreProvider> OwnKeeper;
    Core::Score::ScoreProvider* Keeper = nullptr;
    std::unique_ptr<Core::Score::GameDurationProvider> Duration;
    std::unique_ptr<Core::Score::GameAdditionalScoreProvider> Bonus;
    std::unique_ptr<Core::Score::ScoreCalculatingStrategy> Strategy;
    std::unique_ptr<StageScoreMultiplier> Stage;
    std::unique_ptr<TimeScoreMultiplier> Time;
    std::unique_ptr<MovesScoreMultiplier> Moves;
    std::unique_ptr<Draw3ScoreMultiplier> Draw3;
    std::unique_ptr<Core::Score::ScoreFacade> Facade;
};

}  // namespace Harrowdeck::Session
