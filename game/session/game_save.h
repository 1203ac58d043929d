#pragma once
// The saved form of a game that the builder rebuilds a game from.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/model/card_enums.h"
#include "game/rules/model/game_stats.h"
#include "game/rules/moves/move.h"
#include "game/session/ports/rules_types.h"

namespace Harrowdeck::Session {

struct GameSave {
    Core::GameType GameType = Core::GameType::Random;  // legacy game kind
    Core::GameMode GameMode = Core::GameMode::Random;
    Core::DrawMode DrawMode = Core::DrawMode::Draw1;
    Core::SuitsMode SuitsMode = Core::SuitsMode::Suits1;
    Core::ETypeScore ScoreMode = Core::ETypeScore::Standard;
    Core::GameResult Result = Core::GameResult::NoResult;
    DifficultGame Difficulty = DifficultGame::None;
    Core::GameStats Stats;
    std::string GameStartPlacement;
    std::string SaveKey;
    int LevelNumber = -1;
    bool GameWasStarted = false;
    bool StartEventSent = false;  // legacy start flag
    std::optional<std::vector<std::int32_t>> AppliedScores;
    std::optional<std::vector<std::uint8_t>> CardsIndexesWithScore;
    std::optional<std::vector<Core::SerializedMove>> Moves;
    std::optional<std::vector<std::int32_t>> Cards;
};

}  // namespace Harrowdeck::Session
