#pragma once
// The saved game: one record per save key ("Random", "Daily_...", ...), with
// its counters (the rules engine's `GameStats`) and its move history.
// Enumerations are stored as their 32-bit values; cards are 32-bit values in
// the card's saved form (suit, rank, column, place, face-up bit).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/model/game_stats.h"
#include "game/rules/moves/move.h"
#include "sdk/persistence/serializer/field_list.h"
#include "sdk/persistence/serializer/quill_serializer.h"

// The rules engine's counters as a save and the live-ops progress hold them.
namespace Harrowdeck::Core {
QUILL_RECORD_FIELDS(GameStats, QUILL_RECORD_FIELD_AT(0, MovesCount), QUILL_RECORD_FIELD_AT(1, TimeInSeconds),
                    QUILL_RECORD_FIELD_AT(2, WastePassesCount), QUILL_RECORD_FIELD_AT(3, UsedHintsCount),
                    QUILL_RECORD_FIELD_AT(4, UsedUndoCount), QUILL_RECORD_FIELD_AT(5, AutoSolveShowed),
                    QUILL_RECORD_FIELD_AT(6, NoMoreMovesShowCount), QUILL_RECORD_FIELD_AT(7, JokersCount),
                    QUILL_RECORD_FIELD_AT(8, FaceUpsCount), QUILL_RECORD_FIELD_AT(9, AcesBoosterCount),
                    QUILL_RECORD_FIELD_AT(10, Score), QUILL_RECORD_FIELD_AT(11, RewardedRerollPopupShowCount),
                    QUILL_RECORD_FIELD_AT(12, RerollCount), QUILL_RECORD_FIELD_AT(13, StartRerollCount),
                    QUILL_RECORD_FIELD_AT(14, MaxRewardedRerollStageCount),
                    QUILL_RECORD_FIELD_AT(15, IsSetPasslimitData))
QUILL_RECORD_FIELDS(LiveOpsStatsSave, QUILL_RECORD_FIELD_AT(0, UsedHintsCount), QUILL_RECORD_FIELD_AT(1, UsedUndoCount),
                    QUILL_RECORD_FIELD_AT(2, JokersCount), QUILL_RECORD_FIELD_AT(3, UsedAcesCount),
                    QUILL_RECORD_FIELD_AT(4, UsedFaceUpsCount))
}  // namespace Harrowdeck::Core

namespace Harrowdeck::Core::Data {

using CardArray = Quillfern::Serializer::Array<std::int32_t>;

// The stored form of one move of the history. Same fields as the rules
// engine's SerializedMove, with the moved cards as an array on the wire.
struct SerializedMove {
    std::int32_t SourceId = 0;
    std::int32_t TargetId = 0;       // -1: none
    std::int32_t MoveActionInt = 0;  // AdditionalMoveAction flags
    std::int32_t MoveTypeInt = 0;
    CardArray Cards;
    bool Score = false;
    std::int32_t OpenCardScoreValue = 0;
    std::int32_t ScoreValue = 0;

    SerializedMove() = default;
    explicit SerializedMove(const Core::SerializedMove& move)
        : SourceId(move.SourceId),
          TargetId(move.TargetId),
          MoveActionInt(move.MoveActionInt),
          MoveTypeInt(move.MoveTypeInt),
          Cards(move.Cards.begin(), move.Cards.end()),
          Score(move.Score),
          OpenCardScoreValue(move.OpenCardScoreValue),
          ScoreValue(move.ScoreValue) {}

    // The rules engine's form of the move.
    [[nodiscard]] Core::SerializedMove ToMove() const {
        Core::SerializedMove move;
        move.SourceId = SourceId;
        move.TargetId = TargetId;
        move.MoveActionInt = MoveActionInt;
        move.MoveTypeInt = MoveTypeInt;
        move.Cards.assign(Cards.begin(), Cards.end());
        move.Score = Score;
        move.OpenCardScoreValue = OpenCardScoreValue;
        move.ScoreValue = ScoreValue;
        return move;
    }

    bool operator==(const SerializedMove& o) const {
        return SourceId == o.SourceId && TargetId == o.TargetId && MoveActionInt == o.MoveActionInt &&
               MoveTypeInt == o.MoveTypeInt && Cards == o.Cards && Score == o.Score &&
               OpenCardScoreValue == o.OpenCardScoreValue && ScoreValue == o.ScoreValue;
    }
};
QUILL_RECORD_FIELDS(SerializedMove, QUILL_RECORD_FIELD_AT(0, SourceId), QUILL_RECORD_FIELD_AT(1, TargetId),
                    QUILL_RECORD_FIELD_AT(2, MoveActionInt), QUILL_RECORD_FIELD_AT(3, MoveTypeInt),
                    QUILL_RECORD_FIELD_AT(4, Cards), QUILL_RECORD_FIELD_AT(5, Score),
                    QUILL_RECORD_FIELD_AT(6, OpenCardScoreValue), QUILL_RECORD_FIELD_AT(7, ScoreValue))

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
    CardArray Cards;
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
        return SaveKey == other.SaveKey && ResultInt == other.ResultInt && LevelNumber == other.LevelNumber &&
               DrawModeInt == other.DrawModeInt && SuitsModeInt == other.SuitsModeInt &&
               ScoreModeInt == other.ScoreModeInt && GameModeInt == other.GameModeInt && Progress == other.Progress &&
               Stats == other.Stats && Cards == other.Cards && Moves == other.Moves &&
               CardsIndexesWithScore == other.CardsIndexesWithScore && AppliedScores == other.AppliedScores &&
               GameStartPlacement == other.GameStartPlacement && GameWasStarted == other.GameWasStarted &&
               StartEventSent == other.StartEventSent && DifficultyInt == other.DifficultyInt;
    }
};
QUILL_RECORD_FIELDS(GameSave, QUILL_RECORD_FIELD_AT(0, SaveKey), QUILL_RECORD_FIELD_AT(1, ResultInt),
                    QUILL_RECORD_FIELD_AT(2, LevelNumber), QUILL_RECORD_FIELD_AT(3, DrawModeInt),
                    QUILL_RECORD_FIELD_AT(4, SuitsModeInt), QUILL_RECORD_FIELD_AT(5, ScoreModeInt),
                    QUILL_RECORD_FIELD_AT(6, GameModeInt), QUILL_RECORD_FIELD_AT(7, Progress),
                    QUILL_RECORD_FIELD_AT(8, Stats), QUILL_RECORD_FIELD_AT(9, Cards), QUILL_RECORD_FIELD_AT(10, Moves),
                    QUILL_RECORD_FIELD_AT(11, CardsIndexesWithScore), QUILL_RECORD_FIELD_AT(12, AppliedScores),
                    QUILL_RECORD_FIELD_AT(13, GameStartPlacement), QUILL_RECORD_FIELD_AT(14, GameWasStarted),
                    QUILL_RECORD_FIELD_AT(15, StartEventSent), QUILL_RECORD_FIELD_AT(16, DifficultyInt),
                    QUILL_RECORD_FIELD(GameType))

}  // namespace Harrowdeck::Core::Data
