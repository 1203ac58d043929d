#pragma once
// Narrow views of the services around the games manager that live in other
// modules: the save validator, the daily challenge, the live-event levels,
// the tournaments, the scoring-mode setting and the game scene loader. The
// app binds its services behind them; any of them may be absent.

#include <cstdint>
#include <optional>
#include <string>

#include "game/session/core/game_save_key_provider.h"
#include "game/session/game_save.h"

namespace Harrowdeck::Session {

// A live-ops level to play.
struct PlayRequestData {
    std::int32_t LevelPackId = 0;
    std::string LevelId;
    std::int32_t LevelNum = 0;
};

// A level of the live-event framework to play (101 preparation event, 103
// story book, 106 quest event).
struct EventPlayRequest {
    std::uint32_t EventType = 0;
    std::uint32_t EventId = 0;
    std::string LevelId;
    std::uint32_t LevelNum = 0;
};

class ISaveValidator {
public:
    virtual ~ISaveValidator() = default;
    virtual void Validate() = 0;
    // Whether a won high-score stage waits for its next stage.
    [[nodiscard]] virtual bool IsNextStageHighscoreSaveExist() const = 0;
};

class IDailyChallenges {
public:
    virtual ~IDailyChallenges() = default;
    [[nodiscard]] virtual SaveDate LastSelectedDate() const = 0;
    // The daily level id of a date, when the date has one.
    [[nodiscard]] virtual std::optional<std::int32_t> DailyLevelId(const SaveDate& date) = 0;
    // The daily level of the last selected date exists and is another level
    // than the save's.
    [[nodiscard]] virtual bool NeedReplaceDailyLevel(const GameSave& save) = 0;
    virtual void ChangeLevelProgress(const SaveDate& date, float progress) = 0;
};

class IEventLevels {
public:
    virtual ~IEventLevels() = default;
    [[nodiscard]] virtual bool HasLevelsAdapter() const = 0;
    // Loads the quest event's win rates of the requested level.
    virtual void SetBramblerunWinrates(const EventPlayRequest& request) = 0;
    // A saved level of the events module has come this far.
    virtual void OnLevelProgressChanged(const GameSave& save, float progress) = 0;
};

class ILiveOpsProgress {
public:
    virtual ~ILiveOpsProgress() = default;
    virtual void HandleGameSaved(const GameSave& save, float progress) = 0;
    virtual void HandleGameDeleted(const GameSave& save) = 0;
};

class ITournaments {
public:
    virtual ~ITournaments() = default;
    virtual void LevelCompleted(std::int32_t score) = 0;
};

// Covers the screen with the fade, then leaves the running game scene and
// the menu and loads "GameScene".
class IGameSceneLoader {
public:
    virtual ~IGameSceneLoader() = default;
    virtual void LoadGameScene() = 0;
};

}  // namespace Harrowdeck::Session
