#pragma once
// GameSceneSession: the game scene's side of the session services. It picks
// the game the scene plays (the games manager's current game, or a chosen
// deal when the scene's settings name a seed, which then becomes the games
// manager's current game), prepares it on the rule data
// with its level source, and, once the rules engine's controller exists,
// runs the game's life cycle (start, win check after every change of the move
// history, a save after each step, a finished game handed to the games
// manager, which deletes its save) and the saver that keeps a game in
// progress on storage. It also counts the player's time on the game screen,
// stored when the game finishes and when the scene goes. Without session
// services (a table alone) the scene's own deal is played and nothing is saved.

#include <cstdint>
#include <memory>
#include <string>

#include "game/app/root/game_end_pipeline.h"
#include "game/rules/deals/level_data_provider.h"
#include "game/rules/model/rules_random.h"
#include "game/rules/moves/core_game_controller.h"
#include "game/session/core/game_life_cycle_controller.h"
#include "game/session/core/game_scoring.h"
#include "game/session/core/in_game_saver.h"
#include "game/session/harrowdeck_game.h"
#include "sdk/core/subscription.h"

namespace Harrowdeck::Session {
class GamesManager;
class GameSaveProvider;
class GameSaveKeyProvider;
class GameModeProvider;
class HighScoreProvider;
}  // namespace Harrowdeck::Session
namespace Harrowdeck::Core::Data {
class DataProviderWrapper;
}

namespace Harrowdeck::App {

struct GameSceneSettings;
class GameScreenTime;

class GameSceneSession {
public:
    GameSceneSession();
    ~GameSceneSession();
    GameSceneSession(const GameSceneSession&) = delete;
    GameSceneSession& operator=(const GameSceneSession&) = delete;

    // The game to play, prepared on `rules` (whose first waste draws as the game's draw mode says).
    // `seed` receives the chosen deal's seed, or 0 for the games manager's game.
    std::shared_ptr<Session::HarrowdeckGame> PrepareGame(const GameSceneSettings& settings, Core::GameRules rules,
                                                         std::uint64_t& seed);
    // The score keeping of the prepared game (its keeper, policy, multipliers and the facade the
    // rules engine's controller reports moves to); null without session services.
    Session::GameScoring* PrepareScoring();
    // Drops the score keeping; called before the controller it listens to goes.
    void ReleaseScoring();
    // Starts the score multipliers, the life cycle and the saver of the game over the rules engine's controller.
    void Start(Core::CoreGameController& controller);
    // A lost focus saves the game in progress.
    void OnFocusChanged(bool hasFocus);
    // Writes what the data provider holds (the game's last save) to storage.
    void ForceSave();
    // Stops following the game; the game stays as it is. The time on the game screen is stored.
    void Dispose();

    [[nodiscard]] bool HasSessionServices() const { return _manager != nullptr; }
    // The scripted tutorial runs on Klondike tables only.
    [[nodiscard]] static bool IsKlondikeTutorial(const Session::HarrowdeckGame& game);
    [[nodiscard]] Session::GameLifeCycleController* LifeCycle() const { return _lifeCycle.get(); }

private:
    std::shared_ptr<Session::HarrowdeckGame> BuildChosenDeal(const GameSceneSettings& settings, std::uint64_t seed);
    // Whether the scene plays the games manager's current game: without a seed, a game not yet
    // finished or played out; with one, the manager's fresh start (a restart) of that seed's deal.
    static bool PlaysManagersGame(const Session::HarrowdeckGame& current, std::uint64_t seed);
    // The level source of a Spider rule set: the Spider selection over the settings' Spider deals.
    std::unique_ptr<Core::ILevelDataProvider> SpiderLevelSource(const GameSceneSettings& settings,
                                                                const Session::HarrowdeckGame& game);
    // Counts the time on the game screen from the game's clock until the game finishes or the scene goes.
    void StartScreenTime(Core::CoreGameController& controller);
    // A new tutorial game's cards in the tutorial's layout.
    void LayOutTutorialDeal(const Core::GameRules& rules);

    std::shared_ptr<Session::GamesManager> _manager;
    std::shared_ptr<Session::GameSaveProvider> _saves;
    std::shared_ptr<Session::GameSaveKeyProvider> _keys;
    std::shared_ptr<Session::GameModeProvider> _modes;
    std::shared_ptr<Session::HighScoreProvider> _highScore;
    std::shared_ptr<Core::GameDataProvider::DebugLevelData> _debug;
    std::shared_ptr<Core::Data::DataProviderWrapper> _dataProvider;
    std::shared_ptr<Session::HarrowdeckGame> _game;
    std::unique_ptr<Core::ILevelDB> _levels;
    Core::RulesRandom _random;
    std::unique_ptr<Core::ILevelDataProvider> _levelSource;
    std::unique_ptr<Session::GameScoring> _scoring;
    // The app's Vegas keeper carried from game to game, while this game's score runs on it.
    std::shared_ptr<Core::Score::ScoreProvider> _vegasCumulative;
    std::unique_ptr<Session::GameLifeCycleController> _lifeCycle;
    std::unique_ptr<Session::InGameSaver> _saver;
    std::unique_ptr<GameScreenTime> _screenTime;
    Quillfern::Core::Subscription _secondsToken, _stateToken;
    std::weak_ptr<GameEndPipeline> _gameEnd;
    std::uint64_t _screenTimeStep = 0;
};

}  // namespace Harrowdeck::App
