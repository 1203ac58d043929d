#pragma once
// The saved form of a game that the builder rebuilds a game from. The game's
// save store keeps it as the save module's record (Core::Data::GameSave).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/rules/model/card_enums.h"
#include "game/rules/model/game_stats.h"
#include "game/rules/moves/move.h"
#include "game/session/ports/rules_types.h"

namespace Harrowdeck::Core {
struct GameSave_10;
}  // namespace Harrowdeck::Core

namespace Harrowdeck::Session {

class IValueStore;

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
    float Progress = 0.0f;  // the share of the cards on the foundations at the save, 0..1
    bool GameWasStarted = false;
    bool StartEventSent = false;  // legacy start flag
    std::optional<std::vector<std::int32_t>> AppliedScores;
    std::optional<std::vector<std::uint8_t>> CardsIndexesWithScore;
    std::optional<std::vector<Core::SerializedMove>> Moves;
    std::optional<std::vector<std::int32_t>> Cards;

    // Today's save of an older one. With the new-loop group on, a random
    // game becomes a high-score game whose score is the one kept under
    // "current_level_score". The key is left empty.
    [[nodiscard]] static GameSave Clone(const Core::GameSave_10& legacy, bool newLoopOn, const IValueStore& values);
};

}  // namespace Harrowdeck::Session
