/*
 * Converts a 1.5.2 save into the next format and prints a short summary of it. Fields with no
 * source in the old save, such as the scoring memory, keep their empty defaults.
 */
#include "game/rules/model/game_save_10.h"

namespace Harrowdeck::Core {

GameSave_10 GameSave_10::Clone(const GameSave152& save, bool isDaily, const IValueStore& store) {
    GameSave_10 result;
    result.GameType = isDaily ? Core::GameType::Daily : Core::GameType::Random;
    result.GameName = Core::ToString(result.GameType);
    result.LevelNumber = save.LevelNumber;
    result.Moves = save.Moves;
    result.Cards = save.Cards;
    result.IsWin = save.IsWin;
    result.IsAutoSolveStarted = save.IsAutoSolveStarted;
    result.Progress = 0;
    // The old save holds neither mode, so both reflect the settings stored at the time of
    // conversion, with Draw1 and 0 as fallbacks.
    result.DrawMode = static_cast<Core::DrawMode>(store.GetInt("draw_mode", static_cast<int>(Core::DrawMode::Draw1)));
    result.ScoreMode = static_cast<ETypeScore>(store.GetInt("scoring_mode", 0));
    result.Stats = GameStats::Clone(save.MovesCount, save.Score, save.TimeInSeconds);
    result.Difficulty = LegacyDifficulty::None;
    return result;
}

std::string GameSave_10::ToString() const {
    return GameName + " level " + std::to_string(LevelNumber) + " moves " + std::to_string(Moves.size()) + " cards " +
           std::to_string(Cards.size()) + " win " + (IsWin ? "true" : "false") + " " + Stats.ToString();
}

}  // namespace Harrowdeck::Core
