#pragma once
// What the analytics events read of a game, taken from the game object by
// the hub right before an event is built.

#include <cstdint>
#include <string>

#include "game/session/ports/rules_types.h"

namespace Harrowdeck::Events {

struct AnalyticsGameInfo {
    Session::GameMode Mode = Session::GameMode::Random;
    Session::DrawMode Draw = Session::DrawMode::Draw1;
    Session::ETypeScore ScoreMode = Session::ETypeScore::Standard;
    Session::GameResult Result = Session::GameResult::NoResult;
    Session::GameState State = Session::GameState::Prepare;
    Session::DifficultGame Difficulty = Session::DifficultGame::None;
    std::int32_t LevelNumber = -1;
    std::string Placement;
    bool GameWasStarted = false;
    // Statistics of the game.
    std::int32_t TimeInSeconds = 0;
    std::int32_t HintsUsed = 0;
    std::int32_t UndoUsed = 0;
    bool SolveShown = false;
    bool SolvePressed = false;
    std::int32_t NoMoreMovesShown = 0;
    std::int32_t JokersCount = 0;
    std::uint8_t AcesBoosters = 0;
    std::uint8_t FaceUpBoosters = 0;
    std::int32_t MovesCount = 0;
    std::int32_t Score = 0;
};

}  // namespace Harrowdeck::Events

namespace Harrowdeck::Session {
class HarrowdeckGame;
}

namespace Harrowdeck::Events {
// The analytics view of a game object.
[[nodiscard]] AnalyticsGameInfo DescribeGame(const Session::HarrowdeckGame& game);
}  // namespace Harrowdeck::Events
