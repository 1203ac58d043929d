/*
 * Converts an older save record into today's form, deriving the game mode, suits and result from
 * the older fields and copying the rest.
 */
#include "game/session/game_save.h"

#include "game/save/level_constants.h"
#include "game/save/migrations/legacy_records.h"
#include "game/session/ports/value_store.h"

namespace Harrowdeck::Session {

GameSave GameSave::Clone(const Core::GameSave_10& legacy, bool newLoopOn, const IValueStore& values) {
    const Core::GameStats stats = legacy.Stats.value_or(Core::GameStats{});
    GameSave save;
    save.GameStartPlacement = legacy.GameStartPlacement;
    save.GameMode = Core::GameTypeExtension::ToGameMode(legacy.GameType, newLoopOn);
    save.LevelNumber = legacy.LevelNumber;
    // Moves alone prove a start, so an older save with 3 moves counts as started even without its
    // flag.
    save.GameWasStarted = legacy.StartEventSent || stats.MovesCount > 0;
    save.Moves = legacy.Moves;
    save.Cards = legacy.Cards;
    save.CardsIndexesWithScore = legacy.CardsIndexesWithScore;
    save.Progress = 0.0f;
    save.AppliedScores = legacy.AppliedScores;
    save.DrawMode = legacy.DrawMode;
    // The older save's suits are worked out from the cards themselves.
    save.SuitsMode = Core::Data::SpiderLevelsConstants::GetSuitsModeFromSerializedCards(legacy.Cards);
    save.ScoreMode = newLoopOn ? ETypeScore::HighScore : legacy.ScoreMode;
    save.Stats = Core::GameStats::Clone(stats);
    save.Difficulty = DifficultGame::None;
    save.Result = legacy.IsWin ? GameResult::Won : GameResult::NoResult;
    // Has to follow the copy of the stats, which would overwrite it. Without a stored value the
    // score becomes 0.
    if (save.GameMode == GameMode::HighScore) save.Stats.Score = values.GetInt("current_level_score", 0);
    return save;
}

}  // namespace Harrowdeck::Session
