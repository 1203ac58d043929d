/*
 * Copies the figures the events need from a live game into a plain struct, so the send methods
 * work on a snapshot that later moves don't change. The snapshot is only as fresh as the call, so
 * take it after the result and statistics are updated.
 */
#include "game/session/events/analytics_game_info.h"

#include "game/session/harrowdeck_game.h"

namespace Harrowdeck::Events {

AnalyticsGameInfo DescribeGame(const Session::HarrowdeckGame& game) {
    AnalyticsGameInfo info;
    info.Mode = game.Mode();
    info.Draw = game.DrawMode;
    info.ScoreMode = game.ScoreMode;
    info.Result = game.Result;
    info.State = game.State();
    info.Difficulty = game.Difficulty;
    info.LevelNumber = game.LevelNumber();
    info.Placement = game.GameStartPlacement;
    info.GameWasStarted = game.GameWasStarted;
    info.TimeInSeconds = game.Stats.TimeInSeconds;
    info.HintsUsed = game.Stats.UsedHintsCount;
    info.UndoUsed = game.Stats.UsedUndoCount;
    info.SolveShown = game.Stats.AutoSolveShowed;
    // Read from the game itself, not from Stats like the fields around it.
    info.SolvePressed = game.IsAutoSolveStarted;
    info.NoMoreMovesShown = game.Stats.NoMoreMovesShowCount;
    info.JokersCount = game.Stats.JokersCount;
    info.AcesBoosters = game.Stats.AcesBoosterCount;
    info.FaceUpBoosters = game.Stats.FaceUpsCount;
    info.MovesCount = game.Stats.MovesCount;
    info.Score = game.Stats.Score;
    return info;
}

}  // namespace Harrowdeck::Events
