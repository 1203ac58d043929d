#pragma once
// The rules engine's enumerations as the session uses them, and the deal
// difficulty, with the numeric values that saves and analytics carry.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/rules/model/card_enums.h"
#include "game/rules/model/game_stats.h"

namespace Harrowdeck::Session {

using Core::ColumnType;
using Core::DrawMode;
using Core::ETypeScore;
using Core::GameMode;
using Core::GameResult;
using Core::GameState;
using Core::SuitsMode;

enum class DifficultGame : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Expert = 3, None = 4 };

// The name of a draw mode as analytics sends it ("Draw1", "Draw3", "None").
[[nodiscard]] inline std::string DrawModeName(DrawMode mode) {
    return Core::ToString(mode);
}

// The mode string of analytics and of the quit time-stamp keys: the name of
// the saved game type of the mode (Random and HighScore share "Random").
[[nodiscard]] constexpr std::string_view ModeString(GameMode mode) {
    switch (mode) {
        case GameMode::Tutorial:
            return "Tutorial";
        case GameMode::DailyChallenge:
            return "Daily";
        case GameMode::LiveOps:
            return "Event";
        case GameMode::PreparationEvent:
            return "event_preparation";
        case GameMode::Bramble:
            return "bramble_run";
        case GameMode::StoryBook:
            return "storybook";
        default:
            return "Random";
    }
}

}  // namespace Harrowdeck::Session
