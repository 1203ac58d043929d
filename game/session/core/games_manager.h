#pragma once
// The one service through which every game of every mode is started,
// continued, restarted and finished. It holds the current game, raises the
// current-game event, finishes a save that a new start replaces (its
// Finished goes out and its save is deleted), builds the game with its one
// builder, records the current mode and loads the game scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/session/core/game_mode_provider.h"
#include "game/session/core/game_save_key_provider.h"
#include "game/session/core/game_save_provider.h"
#include "game/session/core/session_services.h"
#include "game/session/harrowdeck_game.h"
#include "game/session/ports/app_services.h"
#include "game/session/ports/player_profile.h"
#include "sdk/core/event.h"

namespace Harrowdeck::Events {
class EventManagerHarrowdeck;
}

namespace Harrowdeck::Session {

class HighScoreProvider;
class NewLevelAttemptsProvider;

struct GamesManagerServices {
    GameSaveProvider* Saves = nullptr;
    GameSaveKeyProvider* Keys = nullptr;
    const IPlayerSettings* Settings = nullptr;
    // The scoring mode of the player's settings.
    std::function<Core::ETypeScore()> SelectedScoringMode;
    GameModeProvider* Modes = nullptr;
    HighScoreProvider* HighScore = nullptr;
    const IAbTests* AbTests = nullptr;
    IEventLevels* Events = nullptr;
    NewLevelAttemptsProvider* LevelAttempts = nullptr;
    IDailyChallenges* Daily = nullptr;
    Events::EventManagerHarrowdeck* EventManager = nullptr;
    ISaveValidator* Validator = nullptr;
    ITournaments* Tournaments = nullptr;
    IGameSceneLoader* SceneLoader = nullptr;
    // A uniform integer in [min, max], for replacement level numbers.
    std::function<std::int32_t(std::int32_t, std::int32_t)> RandomInclusive;
};

class GamesManager {
public:
    static constexpr std::int32_t MinLevelNumber = 1;
    static constexpr std::int32_t MaxLevelNumber = 27334;
    using GamePtr = std::shared_ptr<HarrowdeckGame>;

    explicit GamesManager(GamesManagerServices services);

    // The current game, or null before the first start.
    [[nodiscard]] const GamePtr& Game() const { return _game; }

    // Adds a handler of current-game changes and calls it at once with the
    // current game when there is one; a null handler is ignored.
    [[nodiscard]] Quillfern::Core::Subscription SubscribeManagedGameChange(std::function<void(const GamePtr&)> handler);

    // A start or continue below that goes ahead sets the current mode and
    // ends in StartGame, which makes the game current, raises the
    // current-game change, moves it to Prepare, counts a level attempt and
    // loads the game scene. A save that a new start replaces is finished
    // first (Finished raised, save deleted). `placement` is the analytics
    // name of where the start came from.

    // A new random-mode game with the player's draw, suits and scoring
    // modes; a random-mode save is finished, never continued.
    void StartNewRandom(const std::string& placement, DifficultGame difficulty);
    // A new high-score run from stage 1: finishes a high-score save (or,
    // without one, closes a pending next stage into the records), reports a
    // pending next stage's score to tournaments unless the start comes from
    // a high-score result screen, and resets the run to `difficulty`.
    void StartNewHighScoreGame(const std::string& placement, DifficultGame difficulty);
    // The next stage of the running high-score run, with the run's draw mode
    // and difficulty (placement "previous_stage"); nothing is finished.
    void StartHighScoreNextStage(bool startedFromMainMenu = false);
    // With the new loop on, a run at stage 2 or later and no high-score save:
    // makes the run's next stage the current game without starting it (no
    // event, no scene load), so that a menu can show it. Else does nothing.
    void TryCreateContinueHighscoreGame();
    // Continues the high-score run: from its save when there is one, else by
    // starting its next stage. False, with nothing started, when there is no
    // save validator, no pending next stage, or the save cannot be continued
    // (see ContinueGameFromSaveIfPossible).
    bool ContinueLastHighScoreGame();
    // Rebuilds the game of `save` and starts it with `settings` (with the new
    // loop on, in high-score scoring). False, with nothing started or
    // finished, when CheckIsPossibleToStartGameFromSave says no.
    bool ContinueGameFromSaveIfPossible(const std::optional<GameSave>& save,
                                        std::optional<GameSessionSettings> settings = std::nullopt);
    // True when `save` exists and holds at least one card.
    [[nodiscard]] static bool CheckIsPossibleToStartGameFromSave(const std::optional<GameSave>& save);
    // The daily game of `date`: continues its save unless the daily service
    // asks for the level to be replaced or the save cannot be continued, in
    // which case the save is finished and a new game of the date's level
    // starts.
    void StartDaily(const SaveDate& date, const std::string& placement);
    // A live-ops level: continues its save, else finishes it and starts the
    // level. A level id outside 1..27334 is reported and replaced by a
    // random level number.
    void StartLiveOpsGame(const PlayRequestData& request, const std::string& placement);
    // An event level (mode from the event type: 101 preparation, 103 story
    // book, 106 bramble run, else high score): continues its save, else
    // finishes it and starts the level. Does nothing without a request or an
    // events service with a levels adapter.
    void StartEvent(const std::optional<EventPlayRequest>& request, const std::string& placement);
    // The tutorial game (draw 1, standard scoring) with `settings`.
    void StartTutorial(const std::string& placement, std::optional<GameSessionSettings> settings);
    // StartNewRandom or StartNewHighScoreGame by `mode`; other modes do
    // nothing.
    void StartDifficultyGame(Core::GameMode mode, DifficultGame difficulty, const std::string& placement);
    void RestartCurrentGame(const std::string& placement);
    void RestartGame(const std::optional<GameSave>& save, const std::string& placement);
    void Restart(const GamePtr& game, const std::string& placement);
    void FinishGame(const std::optional<GameSave>& save);
    void OnGameFinish(const GamePtr& game);
    void StartGame(GamePtr game);
    // A game that the open game scene deals itself (a chosen deal) becomes
    // the current game as StartGame makes it (current-game change, Prepare,
    // a level attempt), without loading a scene; a save under its key is
    // finished first. The current mode stays what the scene was opened in.
    // Restarts and the next starts then follow the game.
    void PlayInOpenScene(GamePtr game);
    [[nodiscard]] bool AbNewLoopOn() const;

    // The builder every start uses; its analytics hub and new-loop test are
    // set by the manager.
    [[nodiscard]] GameBuilder& Builder() { return _builder; }
    // The collaborators; modules that start later (events, daily challenge,
    // tournaments) are bound here when they are ready.
    [[nodiscard]] GamesManagerServices& Services() { return _services; }

private:
    [[nodiscard]] Core::DrawMode PlayerDrawMode() const;
    [[nodiscard]] Core::SuitsMode PlayerSuitsMode() const;
    void SetCurrentMode(Core::GameMode mode);
    void MakeCurrent(GamePtr game);
    [[nodiscard]] GamePtr Build();
    [[nodiscard]] GamePtr BuildNextStage(bool startedFromMainMenu);
    // Continue, else finish, the save under `key`; true when continued.
    bool ContinueElseFinish(const std::string& key);
    [[nodiscard]] std::int32_t CheckedLevelNumber(const std::string& levelId, const std::string& source, bool liveOps);

    GamesManagerServices _services;
    GameBuilder _builder;
    GamePtr _game;
    Quillfern::Core::Event<const GamePtr&> _onManagedGameChange;
};

}  // namespace Harrowdeck::Session
