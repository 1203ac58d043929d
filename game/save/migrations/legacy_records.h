#pragma once
// Saved-game shapes of older app versions, kept as JSON text in the legacy
// preference store (member names are the field names, enumerations their
// numbers):
//  - GameSave_v1_5_2 with GameStats_v1_5_2, the 1.5.2 save under "klondike";
//  - GameSave_10, the saved game of later versions before saves became
//    record files, kept under the same key as today's save.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/rules/model/card_enums.h"
#include "game/rules/model/game_stats.h"
#include "game/save/records/game_save.h"

namespace Harrowdeck::Migration {

struct GameStats_v1_5_2 {
    std::int32_t MovesCount = 0;
    std::int32_t Score = 0;
    std::int32_t TimeInSeconds = 0;
};

struct GameSave_v1_5_2 {
    std::string GameName;
    std::int32_t LevelNumber = 0;
    std::vector<Core::Data::SerializedMove> Moves;
    GameStats_v1_5_2 Stats;
    std::vector<std::int32_t> Cards;
    bool IsWin = false;
    bool IsAutoSolveStarted = false;
};

}  // namespace Harrowdeck::Migration

namespace Harrowdeck::Core::Data {

struct GameSave_10 {
    Core::GameType GameType = Core::GameType::Random;
    std::string GameName;
    std::int32_t LevelNumber = 0;
    std::vector<Core::Data::SerializedMove> Moves;
    std::optional<Core::GameStats> Stats;
    std::vector<std::int32_t> Cards;
    bool IsWin = false;
    bool IsAutoSolveStarted = false;
    float Progress = 0.0f;
    Core::DrawMode DrawMode = Core::DrawMode::Draw1;
    Core::ETypeScore ScoreMode = Core::ETypeScore::Standard;
    std::vector<std::uint8_t> CardsIndexesWithScore;
    std::vector<std::int32_t> AppliedScores;
    std::string GameStartPlacement;
    bool StartEventSent = false;
    std::int32_t Difficulty = 0;  // DifficultGame

    // The 1.5.2 save as a GameSave_10: game type Daily or Random (and its
    // name), the deal, moves, cards and flags, progress 0, the given draw and
    // score modes, the three 1.5.2 counters (StartRerollCount -1) and
    // difficulty 4 (none).
    static GameSave_10 Clone(const Migration::GameSave_v1_5_2& save, bool isDaily, Core::DrawMode drawMode,
                             Core::ETypeScore scoreMode);
};

void to_json(nlohmann::json& j, const GameSave_10& value);
void from_json(const nlohmann::json& j, GameSave_10& value);

}  // namespace Harrowdeck::Core::Data

namespace Harrowdeck::Migration {
void to_json(nlohmann::json& j, const GameSave_v1_5_2& value);
void from_json(const nlohmann::json& j, GameSave_v1_5_2& value);
}  // namespace Harrowdeck::Migration
