/*
 * Turns a request to start, continue or restart a game into a built game and makes it the current
 * one. A typical start sets the mode, looks up the save under the game's key, continues or
 * finishes it, then fills the builder and passes the result through StartGame to MakeCurrent. One
 * builder serves both new games and games rebuilt from saves. An old save must therefore be
 * finished before the builder is filled for the new game, or the rebuild would disturb the new
 * settings. Most collaborators may be null, and the step that needs one is then skipped or given a
 * default.
 */
#include "game/session/core/games_manager.h"

#include <charconv>

#include "game/session/core/new_level_attempts_provider.h"
#include "game/session/events/event_manager_harrowdeck.h"
#include "game/session/stages/high_score_provider.h"

namespace Harrowdeck::Session {

using Core::DrawMode;
using Core::ETypeScore;
using Core::GameMode;
using Core::GameState;

namespace {

// True only when the whole text is one number in range: "12a", "" and "99999999999" all fail.
// After a failure the value must not be used, since "12a" still leaves 12 in it.
bool ParseInt32(const std::string& text, std::int32_t& value) {
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    return ec == std::errc() && ptr == last && !text.empty();
}

}  // namespace

GamesManager::GamesManager(GamesManagerServices services) : _services(std::move(services)) {
    // The hub is copied once, so one set later through Services() does not reach the builder,
    // while the new-loop test is asked afresh on each call. The callback holds this, so the
    // manager must stay at the same address.
    _builder.EventManager = _services.EventManager;
    _builder.NewLoopOn = [this] { return AbNewLoopOn(); };
}

bool GamesManager::AbNewLoopOn() const {
    return _services.AbTests != nullptr && _services.AbTests->NewLoopOn();
}

Quillfern::Core::Subscription GamesManager::SubscribeManagedGameChange(std::function<void(const GamePtr&)> handler) {
    if (!handler) return {};
    auto token = _onManagedGameChange.Subscribe(handler);
    // This first call runs before the caller has received its subscription, so the handler cannot
    // rely on holding it yet.
    if (_game) handler(_game);
    return token;
}

DrawMode GamesManager::PlayerDrawMode() const {
    return _services.Settings != nullptr ? _services.Settings->CurrentDrawMode() : DrawMode::Draw1;
}

Core::SuitsMode GamesManager::PlayerSuitsMode() const {
    return _services.Settings != nullptr ? _services.Settings->CurrentSuitsMode() : Core::SuitsMode::Suits1;
}

void GamesManager::SetCurrentMode(GameMode mode) {
    if (_services.Modes != nullptr) _services.Modes->SetGameMode(mode);
}

GamesManager::GamePtr GamesManager::Build() {
    return GamePtr(_builder.Create());
}

// The game must not be null, as MakeCurrent dereferences it. The scene is loaded last, when the
// game is already current and has been moved to Prepare.
void GamesManager::StartGame(GamePtr game) {
    MakeCurrent(std::move(game));
    if (_services.SceneLoader != nullptr) _services.SceneLoader->LoadGameScene();
}

void GamesManager::PlayInOpenScene(GamePtr game) {
    if (!game) return;
    // A save under its key belongs to the game it replaces: finished first, as a new start does.
    if (_services.Saves != nullptr) FinishGame(_services.Saves->GetSave(game->SaveKey));
    MakeCurrent(std::move(game));
}

void GamesManager::MakeCurrent(GamePtr game) {
    // The pointer is set before the event, so a handler that asks for Game() gets the new game.
    // The event goes out before Prepare, so handlers can attach to the game in time to see that
    // change.
    _game = std::move(game);
    _onManagedGameChange.Raise(_game);
    _game->ChangeState(GameState::Prepare);
    if (_services.LevelAttempts != nullptr) _services.LevelAttempts->OnNewLevelAttempt(*_game);
}

// Finishing works on a game, not on a record, so one is rebuilt just to go through Finished. This
// overwrites what the builder holds.
void GamesManager::FinishGame(const std::optional<GameSave>& save) {
    if (!save) return;
    OnGameFinish(GamePtr(_builder.FromSave(*save).Create()));
}

void GamesManager::OnGameFinish(const GamePtr& game) {
    if (!game) return;
    // A game rebuilt from a save is announced first, so that subscribers can follow it to
    // Finished, but _game stays as it was. The state changes before the delete because a finished
    // game is not written again, so the deleted record does not come back.
    if (game != _game) _onManagedGameChange.Raise(game);
    game->ChangeState(GameState::Finished);
    if (_services.Saves != nullptr) _services.Saves->DeleteSave(*game);
}

bool GamesManager::CheckIsPossibleToStartGameFromSave(const std::optional<GameSave>& save) {
    return save.has_value() && save->Cards.has_value() && !save->Cards->empty();
}

bool GamesManager::ContinueGameFromSaveIfPossible(const std::optional<GameSave>& save,
                                                  std::optional<GameSessionSettings> settings) {
    // Tested before anything is changed, so a refusal leaves the mode and the current game alone.
    if (!CheckIsPossibleToStartGameFromSave(save)) return false;
    SetCurrentMode(save->GameMode);
    auto game = GamePtr(_builder.FromSave(*save).Create());
    game->SessionSettings = std::move(settings);
    // Only the scoring changes: a saved random game with Vegas scoring goes on as a random game
    // with high-score scoring.
    if (AbNewLoopOn() && game->ScoreMode != ETypeScore::HighScore) game->ScoreMode = ETypeScore::HighScore;
    StartGame(std::move(game));
    return true;
}

// On true the game is already running and the caller must return. On false there was no save, or
// it held no cards and has been finished, and the caller builds a new game.
bool GamesManager::ContinueElseFinish(const std::string& key) {
    if (_services.Saves == nullptr) return false;
    const auto save = _services.Saves->GetSave(key);
    if (ContinueGameFromSaveIfPossible(save)) return true;
    FinishGame(save);
    return false;
}

void GamesManager::StartNewRandom(const std::string& placement, DifficultGame difficulty) {
    SetCurrentMode(GameMode::Random);
    const std::string key = _services.Keys->GetRandomSaveKey();
    if (_services.Saves != nullptr) FinishGame(_services.Saves->GetSave(key));
    _builder.For(GameMode::Random)
        .With(PlayerDrawMode())
        .With(PlayerSuitsMode())
        .With(_services.SelectedScoringMode ? _services.SelectedScoringMode() : ETypeScore::Standard)
        .With(difficulty)
        .WithGameStartPlacement(placement)
        .WithSaveKey(key);
    StartGame(Build());
}

void GamesManager::StartNewHighScoreGame(const std::string& placement, DifficultGame difficulty) {
    SetCurrentMode(GameMode::HighScore);
    const std::string key = _services.Keys->GetHighScoreSaveKey();
    const auto save = _services.Saves != nullptr ? _services.Saves->GetSave(key) : std::nullopt;
    bool nextStagePending = false;
    if (_services.Validator != nullptr) {
        _services.Validator->Validate();
        nextStagePending = _services.Validator->IsNextStageHighscoreSaveExist();
    }
    auto* highScore = _services.HighScore;
    // With a save, finishing it closes the old game and the record update is skipped. Only a
    // pending stage without a save needs that update.
    if (save) {
        FinishGame(save);
    } else if (nextStagePending && highScore != nullptr) {
        highScore->UpdateHighScoreValuesOnGameFinished();
    }
    // The total has to be read before the reset below starts a new run. A pending stage is
    // reported for a start from "main_screen_new_game", for example, but not from
    // "no_highscore_screen".
    if (placement != "new_highscore_screen" && placement != "no_highscore_screen" && nextStagePending &&
        _services.Tournaments != nullptr && highScore != nullptr) {
        _services.Tournaments->LevelCompleted(highScore->TotalScore());
    }
    if (highScore != nullptr) {
        // The flag is set before the reset, which keeps it and stores the new run: a run that
        // shows the multipliers still shows them when its game is continued after a restart.
        if (highScore->Record().GetHighScoreForPeriod(HighScorePeriod::AllTime) > 0) {
            highScore->SetHideVariables2Multipliers(false);
        }
        highScore->Reset();
        // Set after the reset, so that the choice belongs to the new run; BuildNextStage reads it
        // back for later stages.
        highScore->SetDifficulty(PlayerDrawMode(), difficulty);
    }
    _builder.For(GameMode::HighScore)
        .With(PlayerDrawMode())
        .With(PlayerSuitsMode())
        .With(difficulty)
        .With(ETypeScore::HighScore)
        .WithGameStartPlacement(placement)
        .WithSaveKey(key);
    StartGame(Build());
}

GamesManager::GamePtr GamesManager::BuildNextStage(bool startedFromMainMenu) {
    const auto* highScore = _services.HighScore;
    // Draw mode and difficulty come from the run, so changing the draw setting between stages has
    // no effect on it. The suits mode does follow the player's current setting.
    _builder.For(GameMode::HighScore)
        .With(highScore != nullptr ? highScore->CurrentDrawMode() : PlayerDrawMode())
        .With(highScore != nullptr ? highScore->CurrentDifficultGame() : DifficultGame::None)
        .With(PlayerSuitsMode())
        .With(ETypeScore::HighScore)
        .WithGameStartPlacement("previous_stage")
        .WithSaveKey(_services.Keys->GetHighScoreSaveKey());
    auto game = Build();
    game->NewHighscoreStageStartedFromMainMenu = startedFromMainMenu;
    return game;
}

void GamesManager::StartHighScoreNextStage(bool startedFromMainMenu) {
    SetCurrentMode(GameMode::HighScore);
    StartGame(BuildNextStage(startedFromMainMenu));
}

void GamesManager::TryCreateContinueHighscoreGame() {
    if (!AbNewLoopOn() || _services.HighScore == nullptr || _services.HighScore->CurrentStage() < 2) return;
    if (_services.Saves != nullptr && _services.Saves->GetSave(_services.Keys->GetHighScoreSaveKey())) return;
    // Set directly, past MakeCurrent, so present subscribers hear nothing, but a later subscriber
    // is handed this game at once.
    _game = BuildNextStage(false);
}

bool GamesManager::ContinueLastHighScoreGame() {
    if (_services.Validator == nullptr) return false;
    _services.Validator->Validate();
    if (!_services.Validator->IsNextStageHighscoreSaveExist()) return false;
    SetCurrentMode(GameMode::HighScore);
    const auto save =
        _services.Saves != nullptr ? _services.Saves->GetSave(_services.Keys->GetHighScoreSaveKey()) : std::nullopt;
    auto* highScore = _services.HighScore;
    if (save) {
        // The run takes its draw mode and difficulty from the save, so that the stages after this
        // one match it.
        if (highScore != nullptr) highScore->SetDifficulty(save->DrawMode, save->Difficulty);
        return ContinueGameFromSaveIfPossible(save);
    }
    // Must come before the start, because BuildNextStage reads the difficulty from the run. The
    // draw mode is kept.
    if (highScore != nullptr) highScore->SetDifficulty(highScore->CurrentDrawMode(), DifficultGame::Easy);
    StartHighScoreNextStage(true);
    return true;
}

void GamesManager::StartDaily(const SaveDate& date, const std::string& placement) {
    SetCurrentMode(GameMode::DailyChallenge);
    const std::string key = _services.Keys->GetDailySaveKey(date);
    const auto save = _services.Saves != nullptr ? _services.Saves->GetSave(key) : std::nullopt;
    if (save) {
        // A save that could be continued is still finished when the daily service wants its level
        // replaced.
        const bool replace = _services.Daily != nullptr && _services.Daily->NeedReplaceDailyLevel(*save);
        if (CheckIsPossibleToStartGameFromSave(save) && !replace && ContinueGameFromSaveIfPossible(save)) return;
        FinishGame(save);
    }
    _builder.For(GameMode::DailyChallenge)
        .With(PlayerDrawMode())
        .With(AbNewLoopOn() ? ETypeScore::HighScore : ETypeScore::Standard)
        .WithGameStartPlacement(placement)
        .WithSaveKey(key);
    // Without a daily level of the date the daily deal source chooses.
    if (_services.Daily != nullptr) {
        if (const auto level = _services.Daily->DailyLevelId(_services.Daily->LastSelectedDate()))
            _builder.With(*level);
    }
    StartGame(Build());
}

// Returns a number from 1 to 27334 whatever the text. "500" is used as it is; "0", "27335" and
// "abc" are reported and replaced by a random level, or by 1 when there is no random source.
std::int32_t GamesManager::CheckedLevelNumber(const std::string& levelId, const std::string& source, bool liveOps) {
    std::int32_t parsed = 0;
    const bool isNumber = ParseInt32(levelId, parsed);
    if (isNumber && parsed >= MinLevelNumber && parsed <= MaxLevelNumber) return parsed;
    if (_services.EventManager != nullptr) {
        if (liveOps) {
            _services.EventManager->SendGameHandledException(source, Events::ExceptionReason::invalid_value, "level_id",
                                                             "invalid value for level id = " + levelId);
        } else {
            // Text that is not a number is reported as 0, since the parsed value means nothing
            // then.
            _services.EventManager->SendGameHandledException(
                source, Events::ExceptionReason::invalid_value, "level_number",
                "invalid value for level number = " + std::to_string(isNumber ? parsed : 0));
        }
    }
    return _services.RandomInclusive ? _services.RandomInclusive(MinLevelNumber, MaxLevelNumber) : MinLevelNumber;
}

void GamesManager::StartLiveOpsGame(const PlayRequestData& request, const std::string& placement) {
    SetCurrentMode(GameMode::LiveOps);
    // Checked before the save is looked up, so a bad id is reported even when a save is continued.
    // The key uses the id as received, so a replaced level is still found under the same key next
    // time.
    const std::int32_t level = CheckedLevelNumber(request.LevelId, std::to_string(request.LevelPackId), true);
    const std::string key = _services.Keys->GetLiveOpsSaveKey(request.LevelPackId, request.LevelId, request.LevelNum);
    if (ContinueElseFinish(key)) return;
    _builder.For(GameMode::LiveOps)
        .With(PlayerDrawMode())
        .With(AbNewLoopOn() ? ETypeScore::HighScore : ETypeScore::Standard)
        .With(level)
        .WithGameStartPlacement(placement)
        .WithSaveKey(key);
    StartGame(Build());
}

void GamesManager::StartEvent(const std::optional<EventPlayRequest>& request, const std::string& placement) {
    if (_services.Events == nullptr || !request || !_services.Events->HasLevelsAdapter()) return;
    GameMode mode = GameMode::HighScore;
    switch (request->EventType) {
        case 101:
            mode = GameMode::PreparationEvent;
            break;
        case 103:
            mode = GameMode::StoryBook;
            break;
        case 106:
            mode = GameMode::Bramble;
            break;
        default:
            break;
    }
    SetCurrentMode(mode);
    const std::string key = _services.Keys->GetEventCoreSaveKey(request->EventId, request->LevelId, request->LevelNum);
    if (ContinueElseFinish(key)) return;
    _builder.For(mode).With(ETypeScore::HighScore).WithGameStartPlacement(placement).WithSaveKey(key);
    if (request->EventType == 106) {
        // Reached only for a new game, not for a continued one. This event type takes no level
        // number, so its level id is not checked.
        _services.Events->SetBramblerunWinrates(*request);
        _builder.With(DrawMode::Draw1);
    } else {
        _builder.With(PlayerDrawMode())
            .With(CheckedLevelNumber(request->LevelId, std::to_string(request->EventId), false));
    }
    StartGame(Build());
}

void GamesManager::StartTutorial(const std::string& placement, std::optional<GameSessionSettings> settings) {
    SetCurrentMode(GameMode::Tutorial);
    _builder.For(GameMode::Tutorial)
        .With(DrawMode::Draw1)
        .With(ETypeScore::Standard)
        .WithGameStartPlacement(placement)
        .WithSaveKey(GameSaveKeyProvider::TutorialKey);
    auto game = Build();
    // Attached before the start, so that handlers of the current-game change already see the
    // settings.
    game->SessionSettings = std::move(settings);
    StartGame(std::move(game));
}

void GamesManager::StartDifficultyGame(GameMode mode, DifficultGame difficulty, const std::string& placement) {
    if (mode == GameMode::Random) {
        StartNewRandom(placement, difficulty);
    } else if (mode == GameMode::HighScore) {
        StartNewHighScoreGame(placement, difficulty);
    }
}

void GamesManager::Restart(const GamePtr& game, const std::string& placement) {
    if (!game) return;
    // The level, suits, scoring and difficulty are taken from the old game, but the draw mode is
    // the player's present one: a draw-one game restarts as draw three if the setting has changed.
    _builder.For(game->Mode())
        .With(game->SuitsMode)
        .With(game->ScoreMode)
        .With(game->LevelNumber())
        .With(game->Difficulty)
        .With(PlayerDrawMode())
        .WithGameStartPlacement(placement)
        .WithSaveKey(game->SaveKey);
    auto restarted = Build();
    SetCurrentMode(game->Mode());
    // Both games share a save key, so the old one must be finished and its save deleted before the
    // new one starts; the other way round, the delete could remove the new game's save.
    OnGameFinish(game);
    StartGame(std::move(restarted));
}

void GamesManager::RestartCurrentGame(const std::string& placement) {
    // This passes the member itself by reference, and StartGame replaces it, so Restart must not
    // use its game argument after that call.
    Restart(_game, placement);
}

void GamesManager::RestartGame(const std::optional<GameSave>& save, const std::string& placement) {
    if (!save) {
        if (_services.EventManager != nullptr) {
            _services.EventManager->SendGameHandledException(placement, Events::ExceptionReason::invalid_usage,
                                                             "restart", "game save is null");
        }
        return;
    }
    // The rebuilt game is a separate object from the current one, so finishing it announces it
    // first, and the restarted game is announced after it.
    Restart(GamePtr(_builder.FromSave(*save).Create()), placement);
}

}  // namespace Harrowdeck::Session
