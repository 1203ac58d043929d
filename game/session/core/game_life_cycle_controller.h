#pragma once
// Watches the game the game scene runs: starts it, marks it in progress on
// the first move, checks for a win after every change of the move history,
// ends a high-score stage that has no moves left, saves the game after each
// of these steps and hands a finished game to the games manager (which
// deletes its save).

#include <functional>
#include <memory>

#include "game/session/harrowdeck_game.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Session {

class GameSaveProvider;
class GamesManager;
class HighScoreProvider;

// The win test: every card but the jokers lies on a foundation.
class GameWinCondition {
public:
    [[nodiscard]] static bool CheckWin(const HarrowdeckGame& game);
};

// The rules engine's side of one running game.
struct LifeCycleGameHooks {
    // Raised after every applied move, undo and history clear.
    Quillfern::Core::Event<>* MovesChanged = nullptr;
    // The core game controller's own win handling.
    std::function<void()> OnGameWin;
    // The app-wide "no more moves" signal of the hint search.
    Quillfern::Core::Event<>* NoMoreMovesStage = nullptr;
    // Whether a joker can still be offered in the running game.
    std::function<bool()> CanSpawnJoker;
};

class GameLifeCycleController {
public:
    GameLifeCycleController(std::shared_ptr<HarrowdeckGame> game, LifeCycleGameHooks hooks, GameSaveProvider& saves,
                            GamesManager& manager, HighScoreProvider* highScore);
    ~GameLifeCycleController();
    GameLifeCycleController(const GameLifeCycleController&) = delete;
    GameLifeCycleController& operator=(const GameLifeCycleController&) = delete;

    // Moves the game to Start (unless it is there) and saves it.
    void StartGame();
    // The player leaves for the menu: saved, except the tutorial.
    void OnGameQuit();
    void OnJokerUsed();
    void ForceWin();
    void ForceLost();
    void Dispose();
    [[nodiscard]] bool Disposed() const { return _disposed; }

private:
    void OnGameStateChanged(Core::GameState state);
    void OnMovesChanged();
    void OnGameWon();
    void OnGameLost();
    void OnGameFinished();
    void Save();

    std::shared_ptr<HarrowdeckGame> _game;
    LifeCycleGameHooks _hooks;
    GameSaveProvider& _saves;
    GamesManager& _manager;
    HighScoreProvider* _highScore;
    Quillfern::Core::Subscription _stateToken;
    Quillfern::Core::Subscription _movesToken;
    Quillfern::Core::Subscription _noMovesToken;
    bool _disposed = false;
};

}  // namespace Harrowdeck::Session
