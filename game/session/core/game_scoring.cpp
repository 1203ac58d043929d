/*
 * Assembles the scoring objects of one game from the bottom up, ending with the facade over them
 * all. Later objects are built from earlier ones, so the order of the steps matters. Init is a
 * separate step because the time and moves multipliers listen to a controller that the constructor
 * does not have.
 */
#include "game/session/core/game_scoring.h"

#include <vector>

namespace Harrowdeck::Session {

GameScoring::GameScoring(HarrowdeckGame& game, const GameScoringServices& services)
    : Configs(services.Configs.GetScoring(game.ScoreMode)) {
    using namespace Core::Score;
    // The new loop is tested first, so a draw-three game in the new loop gets the new-loop policy,
    // not the draw-three one.
    if (services.NewLoop) {
        Policy = std::make_unique<AbNewLoopWastePenaltyProvider>();
    } else if (game.DrawMode == Core::DrawMode::Draw3) {
        Policy = std::make_unique<DrawThreeCardWastePenaltyProvider>(services.Values, Configs);
    } else {
        Policy = std::make_unique<DrawOneCardWastePenaltyProvider>(Configs);
    }
    // The high-score mode wins over the score type. Its keeper is used as it stands, while the
    // other keepers are initialised and bound to the game here.
    if (game.Mode() == Core::GameMode::HighScore) {
        Keeper = &services.HighScore;
    } else if (game.ScoreMode == Core::ETypeScore::Vegas && services.VegasCumulative != nullptr) {
        Keeper = services.VegasCumulative;
        Keeper->Init();
        Keeper->OnCurrentGameChanged(&game);
    } else {
        OwnKeeper = game.ScoreMode == Core::ETypeScore::Vegas ? std::make_unique<VegasScoreProvider>(services.Session)
                                                              : std::make_unique<ScoreProvider>(services.Session);
        OwnKeeper->Init();
        OwnKeeper->OnCurrentGameChanged(&game);
        Keeper = OwnKeeper.get();
    }
    Duration = std::make_unique<GameDurationProvider>(static_cast<float>(game.Stats.TimeInSeconds), 3599.0f);
    Bonus = std::make_unique<GameAdditionalScoreProvider>(Configs, *Duration);
    Strategy = std::make_unique<ScoreCalculatingStrategy>(*Policy, *Bonus, Configs);
    std::vector<const Core::Score::IScoreMultiplier*> multipliers;
    if (game.Mode() == Core::GameMode::HighScore) {
        Stage = std::make_unique<StageScoreMultiplier>(services.Configs, services.HighScore.CurrentStage());
        Time = std::make_unique<TimeScoreMultiplier>(services.Config, services.HighScore);
        Moves = std::make_unique<MovesScoreMultiplier>(services.Config, services.HighScore);
        multipliers = {Stage.get(), Time.get(), Moves.get()};
    }
    // This holds in any mode: a new-loop draw-three game has four multipliers in high score and
    // one elsewhere.
    if (game.DrawMode == Core::DrawMode::Draw3 && services.NewLoop) {
        Draw3 = std::make_unique<Draw3ScoreMultiplier>(services.Config);
        multipliers.push_back(Draw3.get());
    }
    // The facade gets bare pointers. The unique_ptr members own the multipliers, and Facade,
    // declared last, is destroyed before them.
    Facade = std::make_unique<ScoreFacade>(*Keeper, *Strategy, *Policy, std::move(multipliers), game,
                                           ScoreFacadeOptions{services.NewLoop, false});
}

void GameScoring::Init(Core::CoreGameController& controller, HarrowdeckGame& game) {
    if (Time) Time->Bind(controller.OnSecondsChanged, game.Stats.TimeInSeconds);
    if (Moves) Moves->Bind(controller.MoveExecutor().OnMovesCountChanged, game.Stats.MovesCount);
}

}  // namespace Harrowdeck::Session
