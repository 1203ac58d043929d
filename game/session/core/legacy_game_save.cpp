/*
 * Fills a current save record from an older one. Most fields are copied; the game mode is worked
 * out from the old game type and the new-loop flag, the suits mode from the serialized cards, and
 * a high-score game takes its score from the value store.
 */
#include "game/session/core/legacy_game_save.h"

#include <set>

#include "game/rules/model/card.h"

namespace Harrowdeck::Session {

SuitsMode SuitsModeFromSerializedCards(const std::vector<std::int32_t>& cards) {
    std::set<Core::CardSuit> suits;
    for (const auto saved : cards) suits.insert(Core::Card::GetCard(saved)->Suit());
    // Cards without a suit would otherwise count as one: None, Hearts and Spades make 3 before
    // this line and 2 after it.
    suits.erase(Core::CardSuit::None);
    if (suits.size() == 4) return SuitsMode::Suits4;
    if (suits.size() == 2) return SuitsMode::Suits2;
    return SuitsMode::Suits1;
}

GameSaveRecord CloneLegacyGameSave(const Core::GameSave_10& legacy, bool newLoopOn, const IValueStore& values) {
    GameSaveRecord record;
    auto& save = record.Save;
    save.GameStartPlacement = legacy.GameStartPlacement;
    save.GameMode = Core::GameTypeExtension::ToGameMode(legacy.GameType, newLoopOn);
    save.LevelNumber = legacy.LevelNumber;
    save.GameWasStarted = legacy.StartEventSent || legacy.Stats.MovesCount > 0;
    save.Moves = legacy.Moves;
    save.Cards = legacy.Cards;
    save.CardsIndexesWithScore = legacy.CardsIndexesWithScore;
    record.Progress = 0.0f;
    save.AppliedScores = legacy.AppliedScores;
    save.DrawMode = legacy.DrawMode;
    save.SuitsMode = SuitsModeFromSerializedCards(legacy.Cards);
    save.ScoreMode = newLoopOn ? ETypeScore::HighScore : legacy.ScoreMode;
    save.Stats = Core::GameStats::Clone(legacy.Stats);
    save.Difficulty = DifficultGame::None;
    save.Result = legacy.IsWin ? GameResult::Won : GameResult::NoResult;
    // Has to follow the clone of Stats, which would overwrite the score again.
    if (save.GameMode == GameMode::HighScore) save.Stats.Score = values.GetInt("current_level_score", 0);
    return record;
}

}  // namespace Harrowdeck::Session
