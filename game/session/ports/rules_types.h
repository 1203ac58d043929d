#pragma once
// Enumerations shared with the rules engine and the game object, with the
// numeric values that saves and analytics carry.
// FIXME: take these from game/rules and the game object once they are on
// main; the values are fixed by the saves and must stay as they are.

#include <cstdint>
#include <string_view>

namespace Harrowdeck::Session {

enum class DrawMode : std::int32_t { Draw1 = 0, Draw3 = 1, None = 2 };
enum class SuitsMode : std::int32_t { Suits1 = 1, Suits2 = 2, Suits4 = 4 };
enum class ETypeScore : std::int32_t { Standard = 0, Vegas = 1, Prank = 2, HighScore = 3, Spider = 4, SpiderHighScore = 5 };
enum class DifficultGame : std::int32_t { Easy = 0, Medium = 1, Hard = 2, Expert = 3, None = 4 };
enum class GameState : std::int32_t { Prepare = 0, Ready = 1, Start = 2, InProgress = 3, Finished = 4 };
enum class GameResult : std::int32_t { NoResult = 0, Won = 1, Lost = 2 };
enum class GameMode : std::int32_t {
    Random = 0,
    Tutorial = 1,
    HighScore = 2,
    DailyChallenge = 3,
    LiveOps = 4,
    PreparationEvent = 5,
    Bramble = 6,
    StoryBook = 7
};
enum class ColumnType : std::uint8_t { None = 0, Foundation = 1, Tableau = 2, Waste = 4, FreeCell = 8 };

// The legacy kind of game; its value names are the analytics mode strings.
enum class GameType : std::int32_t {
    Random = 0,
    Daily = 1,
    Event = 2,
    Tutorial = 3,
    event_preparation = 4,
    bramble_run = 5,
    storybook = 6
};

[[nodiscard]] constexpr std::string_view ToString(DrawMode mode) {
    switch (mode) {
        case DrawMode::Draw1: return "Draw1";
        case DrawMode::Draw3: return "Draw3";
        case DrawMode::None: return "None";
    }
    return "None";
}

[[nodiscard]] constexpr GameType ToGameType(GameMode mode) {
    switch (mode) {
        case GameMode::Tutorial: return GameType::Tutorial;
        case GameMode::DailyChallenge: return GameType::Daily;
        case GameMode::LiveOps: return GameType::Event;
        case GameMode::PreparationEvent: return GameType::event_preparation;
        case GameMode::Bramble: return GameType::bramble_run;
        case GameMode::StoryBook: return GameType::storybook;
        default: return GameType::Random;
    }
}

[[nodiscard]] constexpr std::string_view ToString(GameType type) {
    switch (type) {
        case GameType::Random: return "Random";
        case GameType::Daily: return "Daily";
        case GameType::Event: return "Event";
        case GameType::Tutorial: return "Tutorial";
        case GameType::event_preparation: return "event_preparation";
        case GameType::bramble_run: return "bramble_run";
        case GameType::storybook: return "storybook";
    }
    return "Random";
}

}  // namespace Harrowdeck::Session
