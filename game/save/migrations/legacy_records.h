#pragma once
// Saved-game shapes of older app versions, kept as JSON text in the legacy
// preference store (member names are the field names, enumerations their
// numbers):
//  - GameSave_v1_5_2 with GameStats_v1_5_2, the 1.5.2 save under "klondike";
//  - GameSave_10, the saved game of later versions before saves became
//    record files, kept under the same key as today's save.
// Today's saved game (Session::GameSave) is made from a GameSave_10 by
// GameSave::Clone.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/rules/model/card_enums.h"
#include "game/rules/model/game_stats.h"
#include "game/rules/moves/move.h"

namespace Harrowdeck::Migration {

struct GameStats_v1_5_2 {
    std::int32_t MovesCount = 0;
    std::int32_t Score = 0;
    std::int32_t TimeInSeconds = 0;
};

struct GameSave_v1_5_2 {
    std::string GameName;
    std::int32_t LevelNumber = 0;
    std::vector<Core::SerializedMove> Moves;
    GameStats_v1_5_2 Stats;
    std::vector<std::int32_t> Cards;
    bool IsWin = false;
    bool IsAutoSolveStarted = false;
};

}  // namespace Harrowdeck::Migration

namespace Harrowdeck::Core {

// The deal difficulty as the 1.0 save numbers it.
enum class LegacyDifficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Expert = 3, None = 4 };

struct GameSave_10 {
    Core::GameType GameType = Core::GameType::Random;
    std::string GameName;
    std::int32_t LevelNumber = 0;
    std::vector<SerializedMove> Moves;
    // Absent when the stored member is null or missing.
    std::optional<GameStats> Stats;
    std::vector<std::int32_t> Cards;
    bool IsWin = false;
    bool IsAutoSolveStarted = false;
    float Progress = 0.0f;
    Core::DrawMode DrawMode = Core::DrawMode::Draw1;
    ETypeScore ScoreMode = ETypeScore::Standard;
    std::vector<std::uint8_t> CardsIndexesWithScore;
    std::vector<std::int32_t> AppliedScores;
    std::string GameStartPlacement;
    bool StartEventSent = false;
    LegacyDifficulty Difficulty = LegacyDifficulty::Easy;

    // The 1.5.2 save as a GameSave_10: game type Daily or Random and its
    // name, the level, moves, cards and flags copied, progress 0, the draw
    // and score modes the store holds under "draw_mode" and "scoring_mode"
    // (given by the caller), the three 1.5.2 counters (StartRerollCount -1)
    // and difficulty None.
    static GameSave_10 Clone(const Migration::GameSave_v1_5_2& save, bool isDaily, Core::DrawMode drawMode,
                             ETypeScore scoreMode);
    // A debugging text of the main fields.
    [[nodiscard]] std::string ToString() const;
};

void to_json(nlohmann::json& j, const GameSave_10& value);
void from_json(const nlohmann::json& j, GameSave_10& value);

}  // namespace Harrowdeck::Core

namespace Harrowdeck::Migration {
void to_json(nlohmann::json& j, const GameSave_v1_5_2& value);
void from_json(const nlohmann::json& j, GameSave_v1_5_2& value);
}  // namespace Harrowdeck::Migration
