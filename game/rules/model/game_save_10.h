#pragma once
// The saved game of the older format, and its conversion from the 1.5.2 format.

#include <cstdint>
#include <string>
#include <vector>

#include "game/rules/model/game_stats.h"
#include "game/rules/model/value_store.h"
#include "game/rules/moves/move.h"

namespace Harrowdeck::Core {

enum class LegacyDifficulty : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Expert = 3, None = 4 };

// The counters and deal of a 1.5.2 save.
struct GameSave152 {
    int LevelNumber = 0;
    std::vector<SerializedMove> Moves;
    std::vector<std::int32_t> Cards;
    bool IsWin = false;
    bool IsAutoSolveStarted = false;
    int MovesCount = 0;
    int Score = 0;
    int TimeInSeconds = 0;
};

struct GameSave_10 {
    Core::GameType GameType = Core::GameType::Random;
    std::string GameName;
    int LevelNumber = 0;
    std::vector<SerializedMove> Moves;
    GameStats Stats;
    std::vector<std::int32_t> Cards;
    bool IsWin = false;
    bool IsAutoSolveStarted = false;
    float Progress = 0;
    Core::DrawMode DrawMode = Core::DrawMode::Draw1;
    ETypeScore ScoreMode = ETypeScore::Standard;
    std::vector<std::uint8_t> CardsIndexesWithScore;
    std::vector<std::int32_t> AppliedScores;
    std::string GameStartPlacement;
    bool StartEventSent = false;
    LegacyDifficulty Difficulty = LegacyDifficulty::None;

    // The draw and scoring modes come from "draw_mode" and "scoring_mode" of the main store.
    static GameSave_10 Clone(const GameSave152& save, bool isDaily, const IValueStore& store);
    [[nodiscard]] std::string ToString() const;
};

}  // namespace Harrowdeck::Core
