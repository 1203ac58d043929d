#pragma once
// The saved game: one record per save key ("Random", "Daily_...", ...), with
// its counters (`GameStats`) and its move history (`SerializedMove`).
// Enumerations are stored as their 32-bit values; cards are 32-bit values in
// the card's saved form (suit, rank, column, place, face-up bit).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Harrowdeck::Core::Data {

struct GameStats {
    std::int32_t MovesCount = 0;
    std::int32_t TimeInSeconds = 0;
    std::int32_t WastePassesCount = 0;
    std::int32_t UsedHintsCount = 0;
    std::int32_t UsedUndoCount = 0;
    bool AutoSolveShowed = false;
    std::int32_t NoMoreMovesShowCount = 0;
    std::int32_t JokersCount = 0;
    std::uint8_t FaceUpsCount = 0;
    std::uint8_t AcesBoosterCount = 0;
    std::int32_t Score = 0;
    std::int32_t RewardedRerollPopupShowCount = 0;
    std::int32_t RerollCount = 0;
    std::int32_t StartRerollCount = 0;
    std::int32_t MaxRewardedRerollStageCount = 0;
    bool IsSetPasslimitData = false;

    bool operator==(const GameStats&) const = default;
};

struct SerializedMove {
    std::int32_t SourceId = 0;
    std::int32_t TargetId = 0;  // -1: none
    std::int32_t MoveActionInt = 0;  // AdditionalMoveAction flags
    std::int32_t MoveTypeInt = 0;
    std::vector<std::int32_t> Cards;
    bool Score = false;
    std::int32_t OpenCardScoreValue = 0;
    std::int32_t ScoreValue = 0;

    bool operator==(const SerializedMove&) const = default;
};

struct GameSave {
    std::string SaveKey;
    std::int32_t ResultInt = 0;  // GameResult
    std::int32_t LevelNumber = 0;
    std::int32_t DrawModeInt = 0;
    std::int32_t SuitsModeInt = 0;
    std::int32_t ScoreModeInt = 0;  // ETypeScore
    std::int32_t GameModeInt = 0;
    float Progress = 0.0f;
    // Required when written: a save without statistics is refused.
    std::optional<GameStats> Stats;
    std::vector<std::int32_t> Cards;
    std::vector<SerializedMove> Moves;
    std::vector<std::uint8_t> CardsIndexesWithScore;
    std::vector<std::int32_t> AppliedScores;
    std::string GameStartPlacement;
    bool GameWasStarted = false;
    bool StartEventSent = false;
    std::int32_t DifficultyInt = 0;  // DifficultGame

    // Not stored: the legacy game type (GameType), kept for the debug tools.
    std::int32_t GameType = 0;

    bool operator==(const GameSave& other) const {
        return SaveKey == other.SaveKey && ResultInt == other.ResultInt &&
               LevelNumber == other.LevelNumber && DrawModeInt == other.DrawModeInt &&
               SuitsModeInt == other.SuitsModeInt && ScoreModeInt == other.ScoreModeInt &&
               GameModeInt == other.GameModeInt && Progress == other.Progress &&
               Stats == other.Stats && Cards == other.Cards && Moves == other.Moves &&
               CardsIndexesWithScore == other.CardsIndexesWithScore &&
               AppliedScores == other.AppliedScores &&
               GameStartPlacement == other.GameStartPlacement &&
               GameWasStarted == other.GameWasStarted && StartEventSent == other.StartEventSent &&
               DifficultyInt == other.DifficultyInt;
    }
};

}  // namespace Harrowdeck::Core::Data
