/*
 * Turns events into state changes of one shared game: its own state changes, changes of the move
 * history and, in high-score mode, the no-more-moves signal. A win or a loss sets Result and moves
 * the game to Finished. That change comes back through OnGameStateChanged, which gives the game to
 * the manager and disposes the controller, all before ChangeState returns. Once disposed, the
 * controller holds no subscriptions and its guarded methods return at once.
 */
#include "game/session/core/game_life_cycle_controller.h"

#include <utility>

#include "game/session/core/game_save_provider.h"
#include "game/session/core/games_manager.h"
#include "game/session/stages/high_score_provider.h"

namespace Harrowdeck::Session {

using Core::GameMode;
using Core::GameResult;
using Core::GameState;

bool GameWinCondition::CheckWin(const HarrowdeckGame& game) {
    // Without a card provider there is no total to compare with, so the game counts as not won.
    if (!game.CardProvider) return false;
    int onFoundations = 0;
    for (const auto* foundation : game.Foundations()) onFoundations += foundation->CardsCount();
    // With 53 cards of which 1 is a joker, the foundations must hold exactly 52.
    return onFoundations == game.CardProvider->CardsCount() - game.Stats.JokersCount;
}

GameLifeCycleController::GameLifeCycleController(std::shared_ptr<HarrowdeckGame> game, LifeCycleGameHooks hooks,
                                                 GameSaveProvider& saves, GamesManager& manager,
                                                 HighScoreProvider* highScore)
    : _game(std::move(game)), _hooks(std::move(hooks)), _saves(saves), _manager(manager), _highScore(highScore) {
    // In the other modes OnGameLost is reached through ForceLost alone.
    if (_game->Mode() == GameMode::HighScore && _hooks.NoMoreMovesStage != nullptr) {
        _noMovesToken = _hooks.NoMoreMovesStage->Subscribe([this] { OnGameLost(); });
    }
    _stateToken = _game->SubscribeGameStateChanged([this](GameState state) { OnGameStateChanged(state); });
    if (_hooks.MovesChanged != nullptr) _movesToken = _hooks.MovesChanged->Subscribe([this] { OnMovesChanged(); });
}

GameLifeCycleController::~GameLifeCycleController() {
    Dispose();
}

void GameLifeCycleController::StartGame() {
    if (_disposed) return;
    // A change to Start already saves by way of OnMovesChanged; the Save below covers a game that
    // was in Start before the call, where no change is made here.
    if (_game->State() != GameState::Start) _game->ChangeState(GameState::Start);
    Save();
}

void GameLifeCycleController::OnGameStateChanged(GameState state) {
    if (state == GameState::Finished) {
        OnGameFinished();
    } else if (state == GameState::Start) {
        // A game that enters Start with moves already counted goes on to InProgress at once and is
        // tested for a win.
        OnMovesChanged();
    }
}

void GameLifeCycleController::OnMovesChanged() {
    if (_disposed) return;
    if (_game->Stats.MovesCount >= 1 && _game->State() == GameState::Start) _game->ChangeState(GameState::InProgress);
    if (GameWinCondition::CheckWin(*_game)) OnGameWon();
    Save();
}

void GameLifeCycleController::OnGameWon() {
    // The handlers that run inside ChangeState dispose this controller, so
    // everything needed afterwards is held locally.
    auto game = _game;
    auto* highScore = _highScore;
    // Result has to be set before the state change, since the finish handling runs inside it and
    // GameSaveProvider::DeleteSave treats a won live-ops level differently.
    game->Result = GameResult::Won;
    if (_hooks.OnGameWin) _hooks.OnGameWin();
    game->ChangeState(GameState::Finished);
    if (game->Mode() == GameMode::HighScore && highScore != nullptr) highScore->OnStageFinished(true);
}

void GameLifeCycleController::OnGameLost() {
    if (_disposed) return;
    auto game = _game;
    auto* highScore = _highScore;
    // An unset hook counts as no joker. While a joker can still come, the game keeps its state and
    // is saved with NoResult, so a later signal can lead here again.
    const bool jokerPossible = _hooks.CanSpawnJoker && _hooks.CanSpawnJoker();
    if (jokerPossible) {
        game->Result = GameResult::NoResult;
        Save();
        return;
    }
    game->Result = GameResult::Lost;
    game->ChangeState(GameState::Finished);
    if (game->Mode() == GameMode::HighScore && highScore != nullptr) highScore->OnStageFinished(false);
}

void GameLifeCycleController::OnGameFinished() {
    // The local pointer keeps the game alive while the manager works on it.
    auto game = _game;
    _manager.OnGameFinish(game);
    Dispose();
}

void GameLifeCycleController::OnGameQuit() {
    if (_game->Mode() != GameMode::Tutorial) Save();
}

void GameLifeCycleController::OnJokerUsed() {
    Save();
}

void GameLifeCycleController::ForceWin() {
    if (_disposed) return;
    OnGameWon();
    Save();
}

void GameLifeCycleController::ForceLost() {
    if (_disposed) return;
    auto game = _game;
    // Forced (the no-moves popup, a game given up): lost whatever joker could still come.
    auto canSpawnJoker = std::exchange(_hooks.CanSpawnJoker, nullptr);
    // With the hook emptied, jokerPossible comes out false and the game goes straight to Finished.
    OnGameLost();
    _hooks.CanSpawnJoker = std::move(canSpawnJoker);
    // The save provider refuses a finished game.
    _saves.SaveGame(*game);
}

void GameLifeCycleController::Save() {
    _saves.SaveGame(*_game);
}

void GameLifeCycleController::Dispose() {
    // Makes a second call harmless: finishing a game disposes the controller, and the destructor
    // calls this again.
    if (_disposed) return;
    _disposed = true;
    _movesToken.Reset();
    _noMovesToken.Reset();
    _stateToken.Reset();
}

}  // namespace Harrowdeck::Session
